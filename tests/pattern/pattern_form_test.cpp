// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

TEST(PatternForm, DefaultsReadWithoutProblems) {
    const PatternFormReading reading = ReadPatternForm({}, GermanComma());
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.values.pattern.steps, 20);
    EXPECT_EQ(reading.values.pattern.allowances.left, 10);
    EXPECT_EQ(reading.values.temperatures.outside, 20);
    EXPECT_EQ(reading.values.temperatures.inside, 80);
    EXPECT_EQ(reading.values.paper.kind, pattern::PaperKind::A4);
}

// Each row: one field spoiled; exactly that field is named, with its reason.
TEST(PatternForm, EachBadFieldIsNamedWithItsReason) {
    struct Row {
        std::function<void(PatternFormTexts&)> spoil;
        PatternField field;
        std::string reason;
    };
    const Row rows[] = {
        {[](auto& t) { t.steps = "abc"; }, PatternField::Steps, "keine Zahl"},
        {[](auto& t) { t.steps = "0"; }, PatternField::Steps, "ganze Zahl von 1 bis 999"},
        {[](auto& t) { t.steps = "20,5"; }, PatternField::Steps, "ganze Zahl von 1 bis 999"},
        {[](auto& t) { t.steps = "1000"; }, PatternField::Steps, "ganze Zahl von 1 bis 999"},
        {[](auto& t) { t.allowanceLeft = "-1"; }, PatternField::AllowanceLeft,
         "darf nicht negativ sein"},
        {[](auto& t) { t.allowanceRight = ""; }, PatternField::AllowanceRight, "keine Zahl"},
        {[](auto& t) { t.allowanceBottom = "600"; }, PatternField::AllowanceBottom,
         "höchstens 500 mm"},
        {[](auto& t) { t.allowanceTop = "1.5"; }, PatternField::AllowanceTop, "keine Zahl"},
        {[](auto& t) {
             t.material = pattern::MaterialKind::Sheet;
             t.sheetWidth = "0";
         },
         PatternField::SheetWidth, "muss größer als 0 sein"},
        {[](auto& t) {
             t.material = pattern::MaterialKind::Sheet;
             t.sheetHeight = "x";
         },
         PatternField::SheetHeight, "keine Zahl"},
        {[](auto& t) {
             t.material = pattern::MaterialKind::Roll;
             t.rollWidth = "-5";
         },
         PatternField::RollWidth, "darf nicht negativ sein"},
        {[](auto& t) {
             t.material = pattern::MaterialKind::Roll;
             t.overlap = "-1";
         },
         PatternField::Overlap, "darf nicht negativ sein"},
        {[](auto& t) { t.massPerSquareMetre = "0"; }, PatternField::MassPerSquareMetre,
         "muss größer als 0 sein"},
        {[](auto& t) { t.massPerSquareMetre = "20000"; }, PatternField::MassPerSquareMetre,
         "höchstens 10000 g/m²"},
        {[](auto& t) {
             t.paper = pattern::PaperKind::Roll;
             t.paperRollWidth = "15";
         },
         PatternField::PaperRollWidth, "schmaler als die zwei Ränder"},
        {[](auto& t) { t.margin = "-2"; }, PatternField::Margin, "darf nicht negativ sein"},
        {[](auto& t) { t.tileOverlap = "a"; }, PatternField::TileOverlap, "keine Zahl"},
        {[](auto& t) { t.outsideTemperature = "-273"; }, PatternField::OutsideTemperature,
         "muss über -273 °C liegen"},
        {[](auto& t) { t.insideTemperature = "80 °C"; }, PatternField::InsideTemperature,
         "keine Zahl"},
    };
    for (const Row& row : rows) {
        PatternFormTexts texts;
        row.spoil(texts);
        const PatternFormReading reading = ReadPatternForm(texts, GermanComma());
        ASSERT_EQ(reading.problems.size(), 1u) << row.reason;
        EXPECT_EQ(reading.problems[0].field, row.field) << row.reason;
        EXPECT_EQ(reading.problems[0].reason, row.reason);
    }
}

// A material or paper that is not chosen does not have its fields read.
TEST(PatternForm, FieldsOfAnotherChoiceAreNotRead) {
    PatternFormTexts texts;
    texts.material = pattern::MaterialKind::None;
    texts.sheetWidth = texts.rollWidth = texts.overlap = "x";
    texts.paper = pattern::PaperKind::A3;
    texts.paperRollWidth = "x";
    EXPECT_TRUE(ReadPatternForm(texts, GermanPoint()).problems.empty());
}

TEST(PatternForm, NumbersInTheUsersLocaleAndBack) {
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        const std::string sep(1, locale.decimalSeparator);
        PatternFormTexts texts;
        texts.allowanceLeft = "0";
        texts.allowanceRight = "12" + sep + "5";
        texts.material = pattern::MaterialKind::Sheet;
        texts.sheetWidth = "500";
        texts.sheetHeight = "750";
        texts.overlap = "15";
        texts.massPerSquareMetre = "20";
        texts.paper = pattern::PaperKind::Roll;
        texts.paperRollWidth = "914" + sep + "4";
        texts.insideTemperature = "95" + sep + "5";
        texts.withTip = false;
        texts.halfGore = true;
        const PatternFormReading reading = ReadPatternForm(texts, locale);
        ASSERT_TRUE(reading.problems.empty());
        const PatternFormValues& v = reading.values;
        EXPECT_EQ(v.pattern.allowances.left, 0);
        EXPECT_EQ(v.pattern.allowances.right, 12.5);
        EXPECT_EQ(v.pattern.material.kind, pattern::MaterialKind::Sheet);
        EXPECT_EQ(v.paper.rollWidth, 914.4);
        EXPECT_EQ(v.temperatures.inside, 95.5);
        EXPECT_FALSE(v.pattern.withTip);
        EXPECT_TRUE(v.pattern.halfGore);

        const PatternFormTexts back = PatternFormTextsOf(v, locale);
        EXPECT_EQ(back.allowanceRight, texts.allowanceRight);
        EXPECT_EQ(back.paperRollWidth, texts.paperRollWidth);
        EXPECT_EQ(back.insideTemperature, texts.insideTemperature);
        EXPECT_EQ(back.material, texts.material);
        EXPECT_EQ(back.paper, texts.paper);
        EXPECT_FALSE(back.withTip);
        EXPECT_TRUE(back.halfGore);
    }
}
