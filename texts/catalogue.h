// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own catalogue of translations, built from texts/translations/ into the
// resources. German is the source language and needs none: its texts show as written.

#include <QString>

#include "io/language.h"

namespace texts {

// Installs the catalogue of `language` for the life of the application and names it ("en");
// empty for German, and where it could not be installed.
QString InstallCatalogue(io::Language language);

// The windows' catalogues of `language` in place of those installed before: the program's own
// and, in German, Qt's German for its own dialogs (file dialog, message box buttons), which are
// English by themselves. Every window then receives QEvent::LanguageChange. Names the
// program's catalogue as InstallCatalogue does.
QString UseWindowCatalogues(io::Language language);

}  // namespace texts
