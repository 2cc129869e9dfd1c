// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks, chosen once at start from the user's languages. German is
// the designed language; English is the one translation. The language also decides how
// numbers are written: in English always with the decimal point and without grouping, in
// German with the separator of the user's locale, as designed. Qt Core only.

#include <QLocale>
#include <QStringList>

#include "core/locale.h"

namespace io {

enum class Language { German, English };

// The first of the user's languages (QLocale::uiLanguages(), "de-DE", "en", …) that the
// program speaks decides; "C", which Qt reports where LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// name no language or only the C locale, means German as designed; a list that names
// neither German nor English means English.
Language LanguageOf(const QStringList& uiLanguages);

// LanguageOf(QLocale::system().uiLanguages()).
Language SystemLanguage();

// The language of this run's numbers and calendar names: German until the program chooses.
Language UsedLanguage();
void UseLanguage(Language language);

// The locale whose decimal separator and short day and month names the windows show: the
// user's own in German, the English one (point, "Dec") in English.
core::Locale WindowLocale();

}  // namespace io
