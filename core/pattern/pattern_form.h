// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's settings as typed, read row by row through the settings table. Every
// field that cannot be used comes back as an error naming its row, so that the window can
// mark it while the user types; its value stays what it was before.

#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/setting_table.h"

namespace core {

using PatternFormValues = pattern::SettingValues;

struct PatternFormTexts {
    // The flags and choices, and the values kept for every field that cannot be used.
    PatternFormValues base;
    // The number rows' texts, in the user's locale; a row without a text keeps its base.
    std::map<InputField, std::string> numbers;
};

struct PatternFormReading {
    PatternFormValues values;  // the base with every good field's value
    std::vector<CalcError> problems;
};

// Fields that do not apply (a sheet's sizes with a roll chosen) are not read.
PatternFormReading ReadPatternForm(const PatternFormTexts& texts, const Locale& locale);

// The texts that show `values` (the user's separator), for a window taking a saved design.
PatternFormTexts PatternFormTextsOf(const PatternFormValues& values, const Locale& locale);

}  // namespace core
