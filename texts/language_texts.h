// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language menu's words. Its caption and its choices read the same in every language:
// they are how a user who cannot read the words shown finds the way back.

#include <QString>

namespace texts {

// Its access key is the one letter that no window with a menu uses in either language.
QString LanguageMenu();
QString LanguageOfSystem();
QString LanguageGerman();
QString LanguageEnglish();
// Numbers keep the decimal separator of the language the program started in.
QString NumberFormatAtNextStart();

}  // namespace texts
