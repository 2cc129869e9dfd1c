// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Sprache / Language" of the geometry window and the pattern window: as the
// system, German or English, one of them checked. A choice is kept for the next start and
// switches the words of every open window at once; the numbers keep their decimal separator
// until the next start, and a line in the menu says so.

#include <optional>

#include "io/language.h"

class QMenu;
class QMenuBar;

namespace ui {

QMenu* AddLanguageMenu(QMenuBar* bar);

// What a choice in the menu does: keeps it (none: as the system) and installs the catalogues
// of the language it means.
void ChooseLanguage(std::optional<io::Language> choice);

}  // namespace ui
