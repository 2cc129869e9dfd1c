// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language chosen in the windows' menu, kept in the user's settings, so that the program
// starts in it next time. Without a choice the program follows the system's languages. The
// command line never reads it: it follows its environment only. Qt Core only.

#include <optional>

#include "io/language.h"

namespace io {

// The kept choice; none where the program follows the system, or where the settings hold a
// value that names no language the program speaks.
std::optional<Language> ChosenLanguage();
// Keeps `choice`; none removes the choice, so that the system's languages decide again.
void KeepLanguageChoice(std::optional<Language> choice);
// The windows' language at start: the kept choice over the system's languages.
Language StartLanguage();

}  // namespace io
