// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lift.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

const std::vector<std::string> kDefaultList = {
    " Gewicht   Volumen",     "  10,2 kg      51,1 m³", "  11,2 kg      56,1 m³",
    "  12,2 kg      61,1 m³", "  13,2 kg      66,1 m³", "  14,2 kg      71,2 m³",
    "  15,2 kg      76,2 m³", "  16,2 kg      81,2 m³", "  17,2 kg      86,3 m³",
    "  18,2 kg      91,3 m³", "  19,2 kg      96,3 m³", "  20,2 kg     101,3 m³",
};

std::string WithPoint(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

}  // namespace

TEST(LiftPerCubicMetre, AirDensityDifference) {
    const auto warm = LiftPerCubicMetre(20, 80);
    ASSERT_TRUE(warm.ok());
    EXPECT_NEAR(warm.value(), 0.198847, 5e-7);
    // Equal temperatures: the inside gas constant is smaller, so the inside air is denser.
    const auto equal = LiftPerCubicMetre(20, 20);
    ASSERT_TRUE(equal.ok());
    EXPECT_NEAR(equal.value(), -0.00718, 5e-6);
    // 12.3 + 273 is the double 285.3, so both densities are the same double.
    const auto balanced = LiftPerCubicMetre(12.3, 14);
    ASSERT_TRUE(balanced.ok());
    EXPECT_EQ(balanced.value(), 0.0);
}

TEST(ComputeLift, DefaultTemperaturesWithBothSeparators) {
    const auto comma = ComputeLift(76.2, "20", "80", GermanComma());
    ASSERT_TRUE(comma.ok());
    EXPECT_EQ(comma.value().labelLines,
              (std::array<std::string, 3>{"Das Volumen von 76,2 m³", "hält ein Gewicht von 15,2 kg",
                                          "        in der Schwebe"}));
    EXPECT_EQ(comma.value().listLines, kDefaultList);

    const auto point = ComputeLift(76.2, "20", "80", GermanPoint());
    ASSERT_TRUE(point.ok());
    EXPECT_EQ(point.value().labelLines[0], "Das Volumen von 76.2 m³");
    EXPECT_EQ(point.value().labelLines[1], "hält ein Gewicht von 15.2 kg");
    std::vector<std::string> expected;
    for (const auto& line : kDefaultList) expected.push_back(WithPoint(line));
    EXPECT_EQ(point.value().listLines, expected);
}

TEST(ComputeLift, NegativeLiftRunsAsUsual) {
    const auto result = ComputeLift(76.2, "20", "20", GermanComma());
    ASSERT_TRUE(result.ok());
    const LiftTable& t = result.value();
    EXPECT_EQ(t.labelLines[0], "Das Volumen von 76,2 m³");
    EXPECT_EQ(t.labelLines[1], "hält ein Gewicht von -00,5 kg");
    ASSERT_EQ(t.listLines.size(), 12u);
    EXPECT_EQ(t.listLines[1], " -05,5 kg     772,6 m³");
    EXPECT_EQ(t.listLines[6], " -00,5 kg      76,2 m³");
    EXPECT_EQ(t.listLines[7], "  00,5 kg     -63,1 m³");
    EXPECT_EQ(t.listLines[11], "  04,5 kg     -620,2 m³");
}

TEST(ComputeLift, FreezingOutsideNearBoilingInside) {
    const auto result = ComputeLift(19.4, "0", "99", GermanComma());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().labelLines[0], "Das Volumen von 19,4 m³");
    EXPECT_EQ(result.value().labelLines[1], "hält ein Gewicht von 06,6 kg");
    ASSERT_EQ(result.value().listLines.size(), 12u);
    EXPECT_EQ(result.value().listLines[1], "  01,6 kg      04,6 m³");
}

TEST(ComputeLift, Failures) {
    struct Case {
        double volume;
        const char* outside;
        const char* inside;
        bool comma;
        ErrorKind kind;
        InputField field;
        std::string text;
    };
    const Case cases[] = {
        {76.2, "abc", "80", true, ErrorKind::Conversion, InputField::OutsideTemperature, "abc"},
        {76.2, "20", "", true, ErrorKind::Conversion, InputField::InsideTemperature, ""},
        {76.2, "x", "y", true, ErrorKind::Conversion, InputField::OutsideTemperature, "x"},
        // The comma is no separator where the point is.
        {76.2, "20", "8,5", false, ErrorKind::Conversion, InputField::InsideTemperature, "8,5"},
        // Both air densities equal: the row volumes have no value.
        {76.2, "12,3", "14", true, ErrorKind::DivisionByZero, InputField::None, ""},
        {76.2, "12.3", "14", false, ErrorKind::DivisionByZero, InputField::None, ""},
        // Beyond the single range.
        {1e300, "20", "80", true, ErrorKind::Overflow, InputField::None, ""},
        // A load so large that adding 1 does not move it: the rows would never end.
        {1e30, "20", "80", true, ErrorKind::Overflow, InputField::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outside) + " / " + c.inside);
        const auto result =
            ComputeLift(c.volume, c.outside, c.inside, c.comma ? GermanComma() : GermanPoint());
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_EQ(result.error().field, c.field);
        EXPECT_EQ(result.error().text, c.text);
    }
}

// Over the whole range a three-character box allows, every line is a table line with finite
// numbers, including the temperature pairs with the smallest lift per cubic metre.
TEST(ComputeLift, EveryLineWellFormedOverTheTemperatureRange) {
    const std::regex row(R"( +-?\d{2,},\d kg     +-?\d{2,},\d m³)");
    const std::regex load(R"(hält ein Gewicht von -?\d{2,},\d kg)");
    const std::vector<std::string> temperatures = {"-99", "-50", "0",   "0,5", "20",  "80",
                                                   "99",  "566", "571", "734", "740", "999"};
    for (double volume : {0.0, 0.1, 19.4, 76.2, 3276.7}) {
        for (const auto& outside : temperatures) {
            for (const auto& inside : temperatures) {
                SCOPED_TRACE(std::to_string(volume) + " " + outside + " / " + inside);
                const auto result = ComputeLift(volume, outside, inside, GermanComma());
                ASSERT_TRUE(result.ok());
                const LiftTable& t = result.value();
                EXPECT_TRUE(std::regex_match(t.labelLines[1], load)) << t.labelLines[1];
                ASSERT_GE(t.listLines.size(), 11u);
                ASSERT_LE(t.listLines.size(), 12u);
                for (std::size_t i = 1; i < t.listLines.size(); ++i) {
                    EXPECT_TRUE(std::regex_match(t.listLines[i], row)) << t.listLines[i];
                }
            }
        }
    }
}

// The row volume is formatted at the single's exact value: 62.349998… and 90.049995… have
// the seven-digit texts "62.35" and "90.05", which would round up to 62,4 and 90,1.
TEST(ComputeLift, RowVolumeRoundsTheExactSingle) {
    const auto result = ComputeLift(76.2, "-18", "74", GermanComma());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.value().listLines.size(), 12u);
    EXPECT_EQ(result.value().listLines[1], "  22,5 kg      62,3 m³");
    EXPECT_EQ(result.value().listLines[11], "  32,5 kg      90,0 m³");
}

// The label shows the volume as a single: seven significant digits at most.
TEST(ComputeLift, LabelShowsTheVolumeAsSingle) {
    const auto result = ComputeLift(0.123456789, "20", "80", GermanComma());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().labelLines[0], "Das Volumen von 0,1234568 m³");
}
