// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace texts {

namespace {

bool Install(const QString& path) {
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(path)) {
        delete catalogue;
        return false;
    }
    // Qt installs a catalogue without any translation yet, but reports false for it.
    QCoreApplication::installTranslator(catalogue);
    return true;
}

}  // namespace

QString InstallCatalogue(const QLocale& locale) {
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The texts are written in German: a later language is only a fallback for it.
        if (language == QLatin1String("de") || language.startsWith(QLatin1String("de_"))) break;
        // "en_GB" falls back to "en".
        QString name = language;
        while (!name.isEmpty()) {
            const QString path = QStringLiteral(":/i18n/ballonschnitt_%1.qm").arg(name);
            if (QFile::exists(path)) return Install(path) ? name : QString();
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {};
}

}  // namespace texts
