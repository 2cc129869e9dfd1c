// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/fabric_texts.h"

#include <algorithm>

#include "texts/detail/words.h"

namespace texts {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Stoffe)
};

using detail::Fixed;

QString Pieces(int count) {
    //: Pieces of a fabric in the shopping list: one, or many.
    return count == 1 ? Words::tr("%1 Stück").arg(count) : Words::tr("%1 Stücke").arg(count);
}

QString Sheets(int count) {
    return count == 1 ? Words::tr(", %1 Bogen").arg(count) : Words::tr(", %1 Bögen").arg(count);
}

// "24 Stücke, 1,23 m², Rolle 4,56 m, 0,049 kg" (pieces and area only without material).
QString Figures(const core::pattern::FabricLayout& f, core::pattern::MaterialKind kind,
                const core::Locale& loc) {
    using core::pattern::MaterialKind;
    QString text = Words::tr("%1, %2 m²").arg(Pieces(f.pieces), Fixed(f.pieceArea, 2, loc));
    if (kind == MaterialKind::None) return text;
    if (kind == MaterialKind::Roll) {
        text += Words::tr(", Rolle %1 m").arg(Fixed(f.layout.rollLength / 1000, 2, loc));
    } else {
        text += Sheets(f.layout.sheets);
    }
    return text + Words::tr(", %1 kg").arg(Fixed(f.mass, 3, loc));
}

}  // namespace

QString FabricCount(int count, const QString& name) {
    //: How many copies of a piece are cut of one fabric, then the fabric's name.
    return Words::tr("%1× %2", "zweisprachig").arg(count).arg(name);
}

QString PieceCountsLabel(const QString& id, const QStringList& counts) {
    const QString list = counts.join(Words::tr(", ", "zweisprachig"));
    if (id.isEmpty()) return list;
    //: A piece's id, then how many copies of it are cut of each fabric.
    return Words::tr("%1: %2", "zweisprachig").arg(id, list);
}

QString ShoppingListHeading() { return Words::tr("Einkaufsliste der Stoffe"); }

QStringList ShoppingListLines(const std::vector<core::pattern::Fabric>& fabrics,
                              const std::vector<core::pattern::FabricLayout>& layouts,
                              core::pattern::MaterialKind kind, const core::Locale& locale) {
    QStringList lines;
    core::pattern::FabricLayout total;
    const std::size_t count = std::min(fabrics.size(), layouts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const core::pattern::FabricLayout& f = layouts[i];
        lines << Words::tr("%1: %2", "zweisprachig")
                     .arg(QString::fromStdString(fabrics[i].name), Figures(f, kind, locale));
        total.pieces += f.pieces;
        total.pieceArea += f.pieceArea;
        total.mass += f.mass;
        total.layout.rollLength += f.layout.rollLength;
        total.layout.sheets += f.layout.sheets;
    }
    //: The shopping list's last line: the sums over every fabric.
    lines << Words::tr("Zusammen: %1").arg(Figures(total, kind, locale));
    return lines;
}

QString ColourPlanHeading(int firstGore, int lastGore, int gores) {
    if (firstGore <= 1 && lastGore >= gores) return Words::tr("Farbplan");
    return Words::tr("Farbplan, Bahnen %1–%2 von %3").arg(firstGore).arg(lastGore).arg(gores);
}

QString ColourPlanLegend() {
    return Words::tr(
        "Spalten: die Bahnen; Zeilen: die Reihen der Stücke, Reihe 1 an der Öffnung unten; "
        "jedes Feld in der Farbe seines Stoffs mit der Nummer seines Stücks");
}

}  // namespace texts
