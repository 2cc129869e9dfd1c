// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/pattern/setting_table.h"
#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

// The table's defaults are the structs' defaults, and each lies within its own bounds.
TEST(SettingTable, DefaultsAreTheStructsAndWithinBounds) {
    // Default-constructed values: every row's fallback must equal what is stored here, and
    // `CheckSetting` must report nothing for it.
    const pattern::SettingValues defaults;
    for (const pattern::SettingRow& row : pattern::SettingRows()) {
        EXPECT_EQ(pattern::ValueOf(defaults, row.id), row.fallback) << row.key;
        EXPECT_FALSE(pattern::CheckSetting(row.id, row.fallback)) << row.key;
        // The natural shape's three sizes share one key, read by its size kind.
        if (row.key != "shape.size") {
            EXPECT_EQ(pattern::RowOfKey(row.key), &row);
        }
        // Rows with no option name have no lookup by option to check.
        if (!row.option.empty()) {
            EXPECT_EQ(pattern::RowOfOption(row.option), &row);
        }
        // Every row writes and reads back the same value at its own place only.
        pattern::SettingValues values;
        // A value other than the default: a choice row takes its last choice, a flag flips between
        // 0 and 1, and any other row takes its upper bound (a flag with fallback 0 is set to 1).
        const double changed =
            row.kind == pattern::ValueKind::Choice
                ? row.choices.back().value
                : (row.kind == pattern::ValueKind::Flag ? 1 - row.fallback : row.upper);
        pattern::SetValue(values, row.id, changed);
        // Every other row must still read its fallback, which shows that no two rows write to the
        // same place.
        for (const pattern::SettingRow& other : pattern::SettingRows()) {
            EXPECT_EQ(pattern::ValueOf(values, other.id),
                      other.id == row.id ? changed : other.fallback)
                << row.key << " changed " << other.key;
        }
    }
}

// Each row: one field spoiled; exactly that field is named, with the broken bound.
TEST(PatternForm, EachBadFieldIsNamedWithItsBound) {
    // One field's text, and the kind, bound and limit the single problem must report.
    struct Row {
        InputField field;
        std::string text;
        ErrorKind kind;
        RangeBound bound;
        double limit;
    };
    // Read with the comma locale, so "1.5" fails conversion rather than range. "20,5" breaks the
    // whole-number bound with limit 0, and "0" steps breaks the minimum of 1.
    const Row rows[] = {
        {InputField::Steps, "abc", ErrorKind::Conversion, RangeBound::None, 0},
        {InputField::Steps, "0", ErrorKind::OutOfRange, RangeBound::Minimum, 1},
        {InputField::Steps, "20,5", ErrorKind::OutOfRange, RangeBound::Whole, 0},
        {InputField::Steps, "1000", ErrorKind::OutOfRange, RangeBound::Maximum, 999},
        {InputField::AllowanceLeft, "-1", ErrorKind::OutOfRange, RangeBound::Minimum, 0},
        {InputField::AllowanceRight, "", ErrorKind::Conversion, RangeBound::None, 0},
        {InputField::AllowanceBottom, "600", ErrorKind::OutOfRange, RangeBound::Maximum, 500},
        {InputField::AllowanceTop, "1.5", ErrorKind::Conversion, RangeBound::None, 0},
        {InputField::MassPerSquareMetre, "0", ErrorKind::OutOfRange, RangeBound::Minimum, 1},
        {InputField::Margin, "51", ErrorKind::OutOfRange, RangeBound::Maximum, 50},
        {InputField::TileOverlap, "a", ErrorKind::Conversion, RangeBound::None, 0},
        {InputField::OutsideTemperature, "-273", ErrorKind::OutOfRange, RangeBound::Minimum, -100},
        {InputField::InsideTemperature, "80 °C", ErrorKind::Conversion, RangeBound::None, 0},
    };
    for (const Row& row : rows) {
        // The texts start from the default values, so the one overwritten field is the only one
        // that can fail.
        PatternFormTexts texts = PatternFormTextsOf({}, GermanComma());
        texts.numbers[row.field] = row.text;
        const PatternFormReading reading = ReadPatternForm(texts, GermanComma());
        ASSERT_EQ(reading.problems.size(), 1u) << row.text;
        const CalcError& problem = reading.problems[0];
        EXPECT_EQ(problem.field, row.field) << row.text;
        EXPECT_EQ(problem.kind, row.kind) << row.text;
        EXPECT_EQ(problem.bound, row.bound) << row.text;
        EXPECT_EQ(problem.limit, row.limit) << row.text;
        // The refused field keeps the value it had before.
        EXPECT_EQ(pattern::ValueOf(reading.values, row.field),
                  pattern::ValueOf(texts.base, row.field));
    }
}

// A material or paper that is not chosen does not have its fields read.
TEST(PatternForm, FieldsOfAnotherChoiceAreNotRead) {
    // All four texts are spoiled. With A3 paper and the default material, none of them is read.
    PatternFormTexts texts = PatternFormTextsOf({}, GermanPoint());
    texts.numbers[InputField::SheetWidth] = texts.numbers[InputField::RollWidth] =
        texts.numbers[InputField::Overlap] = texts.numbers[InputField::PaperRollWidth] = "x";
    texts.base.paper.kind = pattern::PaperKind::A3;
    EXPECT_TRUE(ReadPatternForm(texts, GermanPoint()).problems.empty());
    // Choosing a roll makes its width and the overlap read, in that order. The sheet width and the
    // paper roll width are still skipped.
    texts.base.pattern.material.kind = pattern::MaterialKind::Roll;
    const auto problems = ReadPatternForm(texts, GermanPoint()).problems;
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].field, InputField::RollWidth);
    EXPECT_EQ(problems[1].field, InputField::Overlap);
}

// Each number is written with the locale's separator and must parse to the exact decimal value.
TEST(PatternForm, NumbersInTheUsersLocaleAndBack) {
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        const std::string sep(1, locale.decimalSeparator);
        PatternFormTexts texts = PatternFormTextsOf({}, locale);
        texts.numbers[InputField::AllowanceLeft] = "0";
        texts.numbers[InputField::AllowanceRight] = "12" + sep + "5";
        texts.base.pattern.material.kind = pattern::MaterialKind::Sheet;
        texts.base.paper.kind = pattern::PaperKind::Roll;
        texts.numbers[InputField::PaperRollWidth] = "914" + sep + "4";
        texts.numbers[InputField::InsideTemperature] = "95" + sep + "5";
        texts.base.pattern.withTip = false;
        texts.base.pattern.halfGore = true;
        const PatternFormReading reading = ReadPatternForm(texts, locale);
        ASSERT_TRUE(reading.problems.empty());
        const PatternFormValues& v = reading.values;
        EXPECT_EQ(v.pattern.allowances.left, 0);
        EXPECT_EQ(v.pattern.allowances.right, 12.5);
        EXPECT_EQ(v.pattern.material.kind, pattern::MaterialKind::Sheet);
        // An exact comparison: the parsed text must give the same double as the literal 914.4.
        EXPECT_EQ(v.paper.rollWidth, 914.4);
        EXPECT_EQ(v.lift.inside, 95.5);
        EXPECT_FALSE(v.pattern.withTip);
        EXPECT_TRUE(v.pattern.halfGore);

        // Turning the values back into texts must reproduce the typed strings exactly, "0" and
        // "12,5" included, and keep the chosen material, paper and both flags.
        const PatternFormTexts back = PatternFormTextsOf(v, locale);
        EXPECT_EQ(back.numbers, texts.numbers);
        EXPECT_EQ(back.base.pattern.material.kind, pattern::MaterialKind::Sheet);
        EXPECT_EQ(back.base.paper.kind, pattern::PaperKind::Roll);
        EXPECT_FALSE(back.base.pattern.withTip);
        EXPECT_TRUE(back.base.pattern.halfGore);
    }
}
