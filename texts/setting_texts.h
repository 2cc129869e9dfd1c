// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German side of the settings table: what each setting is called, its unit, the names of
// its choices and why a value is refused. The core reports kinds and values; the window, the
// command line and the design files all say them with these words.

#include <QString>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/setting_table.h"

namespace texts {

// "Zugabe links [mm]": the window's caption, and the setting's name in every message.
QString SettingCaption(core::InputField id);

// "mm", "g/m²", "°C"; empty for a count.
QString UnitText(core::pattern::Unit unit);

// What the window shows for a choice: "Rolle", "Letter", "Bogen".
QString ChoiceCaption(core::InputField id, int value);

// Why a value is refused, short enough to stand beside the field: "keine Zahl",
// "höchstens 500 mm", "ganze Zahl von 1 bis 999". Numbers in `locale`.
QString ProblemReason(const core::CalcError& problem, const core::Locale& locale);

// The refused value as the user wrote it, or the number read from a file.
QString ProblemValue(const core::CalcError& problem, const core::Locale& locale);

// A whole sentence for a message box: "„Rand [mm]“ 60: höchstens 50 mm."
QString SettingMessage(const core::CalcError& problem, const core::Locale& locale);

// The row's bounds for a help text: "0 bis 500 mm", "ganze Zahl von 1 bis 999".
QString BoundsText(const core::pattern::SettingRow& row, const core::Locale& locale);

// The row's default as --help names it: "20", "A4", "keins".
QString DefaultText(const core::pattern::SettingRow& row, const core::Locale& locale);

// The help line of the row's option: its caption without the unit, bounds and default.
QString OptionHelp(const core::pattern::SettingRow& row, const core::Locale& locale);

}  // namespace texts
