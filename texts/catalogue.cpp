// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace texts {
namespace {

// The installed catalogues are children of the application under these names, so that a
// change of language finds and removes them.
const char* const kOwnCatalogue = "catalogue_ballonschnitt";
// Both names are used as object names of the installed translators, which is how Remove finds them
// again.
const char* const kQtCatalogue = "catalogue_qtbase";

// Loops until no translator of that name is left. Each one is uninstalled before it is deleted.
// Only direct children of the application are searched.
void Remove(const char* name) {
    QCoreApplication* app = QCoreApplication::instance();
    while (auto* catalogue = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(catalogue);
        delete catalogue;
    }
}

// The translator is parented to the application, so it lives as long as the application does. If
// loading fails, it is deleted at once and never installed.
bool Install(const char* name, const QString& file, const QString& directory = QString()) {
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    catalogue->setObjectName(name);
    if (!catalogue->load(file, directory)) {
        delete catalogue;
        return false;
    }
    QCoreApplication::installTranslator(catalogue);
    return true;
}

}  // namespace

QString InstallCatalogue(io::Language language) {
    // Only English has a catalogue of its own. German texts are the source and show as written.
    if (language != io::Language::English) return {};
    if (!Install(kOwnCatalogue, QStringLiteral(":/i18n/ballonschnitt_en.qm"))) return {};
    return QStringLiteral("en");
}

QString UseWindowCatalogues(io::Language language) {
    // Both catalogues are removed first, so that a change of language does not stack translators.
    Remove(kOwnCatalogue);
    Remove(kQtCatalogue);
    if (language == io::Language::German) {
        // The result of loading Qt's German catalogue is ignored. If it is missing, Qt's dialogs
        // stay in English.
        Install(kQtCatalogue, QStringLiteral("qtbase_de"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return InstallCatalogue(language);
}

}  // namespace texts
