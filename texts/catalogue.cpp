// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

namespace texts {

QString InstallCatalogue(io::Language language) {
    if (language != io::Language::English) return {};
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(QStringLiteral(":/i18n/ballonschnitt_en.qm"))) {
        delete catalogue;
        return {};
    }
    QCoreApplication::installTranslator(catalogue);
    return QStringLiteral("en");
}

}  // namespace texts
