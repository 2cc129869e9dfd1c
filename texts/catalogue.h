// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own catalogue of translations, built from texts/translations/ into the
// resources. German is the source language: where the user's languages reach German before
// any language with a catalogue, or a text has no translation yet, the German text shows as
// written.

#include <QLocale>

namespace texts {

// Installs the catalogue of the first of `locale`'s languages that has one, for the life of
// the application, and names it ("en"); empty where none was installed.
QString InstallCatalogue(const QLocale& locale = QLocale::system());

}  // namespace texts
