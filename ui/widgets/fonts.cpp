// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace ui {
namespace {

struct Substitute {
    QString design;
    QStringList candidates;  // first installed one wins
};

// Liberation Sans has Arial's metrics; DejaVu Sans, fontconfig's pick for "MS Sans Serif", is
// about 15% wider. For "Fixedsys" fontconfig picks a font that Qt does not report as fixed pitch.
const QHash<QString, QString>& Substitutes() {
    static const QHash<QString, QString> table = [] {
        const Substitute rows[] = {
            {"MS Sans Serif", {"Liberation Sans", "Arimo"}},
            {"Arial", {"Liberation Sans", "Arimo"}},
            {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
            {"Fixedsys", {"DejaVu Sans Mono", "Liberation Mono"}},
        };
        const QStringList installed = QFontDatabase::families();
        QHash<QString, QString> resolved;
        for (const Substitute& row : rows) {
            QString pick = row.candidates.front();
            for (const QString& candidate : row.candidates) {
                if (installed.contains(candidate, Qt::CaseInsensitive)) {
                    pick = candidate;
                    break;
                }
            }
            resolved.insert(row.design, pick);
        }
        return resolved;
    }();
    return table;
}

}  // namespace

QString InstalledFamily(const QString& family) { return Substitutes().value(family, family); }

QFont DesignFont(const QString& family, double points, bool bold) {
    const bool fixedsys = family == QLatin1String("Fixedsys");
    QFont font(InstalledFamily(family));
    font.setPointSizeF(fixedsys ? 9.0 : points);
    font.setBold(bold);
    if (fixedsys || family == QLatin1String("Courier New")) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

}  // namespace ui
