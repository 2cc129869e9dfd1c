// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting of the full-size pattern, its paper and the lift estimate, one row each: the
// design-file key, the command-line option, the unit, the default and the bounds. The window's
// form, BuildPattern, the paper check, the command line and the design files all read this
// table, so a value is accepted or refused alike wherever it is given. A new setting is one
// new id in core::InputField, one row here and its use.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/lift.h"
#include "core/pattern/paper_settings.h"
#include "core/pattern/pattern_settings.h"
#include "core/pattern/shape_settings.h"

namespace core::pattern {

// All the values the rows describe.
struct SettingValues {
    PatternSettings pattern;
    PaperSettings paper;
    LiftTemperatures lift;
    ShapeSettings shape;
    LiftSite site;
};

enum class ValueKind {
    Number,  // a finite number within [lower, upper]
    Flag,    // 0 or 1
    Choice,  // one of `choices`, stored as the enum's value
};

enum class Unit { None, Millimetre, GramPerSquareMetre, DegreeCelsius, CubicMetre, Metre, Percent };

struct SettingChoice {
    std::string_view name;  // in files and on the command line (compared without case there)
    int value;              // the enum's value
};

struct SettingRow {
    InputField id;
    std::string_view key;     // JSON path in a design file: "pattern.material.roll_width"
    std::string_view option;  // long option without the dashes; empty: set by aliases only
    ValueKind kind;
    Unit unit;
    double fallback;  // the default
    double lower;     // Number only, both bounds included
    double upper;
    bool whole;                              // Number only: no fraction allowed
    std::span<const SettingChoice> choices;  // Choice only, in the order shown
};

// In the order the window shows them and --help lists them.
std::span<const SettingRow> SettingRows();
const SettingRow& RowOf(InputField id);  // `id` must have a row
const SettingRow* RowOfKey(std::string_view key);
const SettingRow* RowOfOption(std::string_view option);
const SettingChoice* ChoiceNamed(const SettingRow& row, std::string_view name);  // any case
std::string_view ChoiceName(const SettingRow& row, int value);

double ValueOf(const SettingValues& values, InputField id);
void SetValue(SettingValues& values, InputField id, double value);

// Whether a row counts with the other values: the sheet's sizes only for sheets, the roll's
// width only for a roll, the overlap only with a material, the paper roll only for a roll;
// a shape's inputs only for that shape, the natural shape's size only in the chosen kind.
bool Applies(const SettingValues& values, InputField id);

// The row's bounds alone: OutOfRange with the broken bound and its limit, Conversion for a
// value that is no finite number. Never throws.
std::optional<CalcError> CheckSetting(InputField id, double value);

// Every row that applies, in the table's order.
std::vector<CalcError> CheckSettings(const SettingValues& values);

}  // namespace core::pattern
