// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// Returns the kind of a failed result's error. A success adds a test failure and returns
// Conversion so that the caller's comparison can still run; when Conversion is the expected kind,
// that comparison passes, so the ADD_FAILURE is what catches the unexpected success.
template <class T>
ErrorKind KindOf(const Result<T>& result) {
    if (!result.ok()) return result.error().kind;
    ADD_FAILURE() << "no error reported";
    return ErrorKind::Conversion;
}

// The report's parameter block reads a typed text and writes it with NumberText.
std::string NumberTextOf(std::string_view text, const Locale& locale) {
    // The text is read with the locale's separator, as a typed box would be.
    const Result<double> value = TryNumberFromText(text, locale);
    EXPECT_TRUE(value.ok()) << text;
    // A read that fails has already been recorded as a failure above; the empty text also makes
    // the caller's comparison fail.
    return value.ok() ? NumberText(value.value()) : std::string();
}

}  // namespace

// Expected texts: a value that is not negative starts with a blank where a negative one has its
// minus, -0.0 counts as not negative, and 0.1 + 0.2 and 44.49999999999999 come out as fifteen
// significant digits would give them.
TEST(NumberText, WritesPointAndSignBlank) {
    struct Case {
        double value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {35, " 35"},         {0, " 0"},
        {-2, "-2"},          {7408.5, " 7408.5"},
        {19.4, " 19.4"},     {44.49999999999999, " 44.5"},
        {-3, "-3"},          {0.5, " 0.5"},
        {-0.0, " 0"},        {2300.25, " 2300.25"},
        {0.1 + 0.2, " 0.3"}, {123456789012345.0, " 123456789012345"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    // The 16-bit overload keeps the same sign column: -32768, the smallest int16_t, takes its
    // minus and a positive value takes a blank.
    EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(NumberText(std::int16_t{7786}), " 7786");
}

TEST(NumberText, ReadsTextsInTheUsersLocale) {
    EXPECT_EQ(NumberTextOf("623", GermanComma()), " 623");
    // The comma text is read in the comma locale but written with a point: NumberText itself takes
    // no locale.
    EXPECT_EQ(NumberTextOf("12,5", GermanComma()), " 12.5");
    EXPECT_EQ(NumberTextOf("12.5", GermanPoint()), " 12.5");
    // With the comma as separator a point is not read as a thousands mark; the whole text is a
    // conversion error.
    EXPECT_EQ(KindOf(TryNumberFromText("12.5", GermanComma())), ErrorKind::Conversion);
}

TEST(DisplayText, BothSeparators) {
    struct Case {
        double value;
        const char* comma;
        const char* point;
    };
    const std::vector<Case> cases = {
        {76.2, "76,2", "76.2"},
        {7.408, "7,408", "7.408"},
        {2678, "2678", "2678"},
        {0, "0", "0"},
        {-0.5, "-0,5", "-0.5"},
        {1.401, "1,401", "1.401"},
        {8842622030.58956, "8842622030,58956", "8842622030.58956"},
    };
    // Each value is checked in both locales; unlike NumberText, DisplayText writes no blank before
    // a value that is not negative.
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayText(c.value, GermanComma()), c.comma) << c.value;
        EXPECT_EQ(DisplayText(c.value, GermanPoint()), c.point) << c.value;
    }
    // 0.523f widened to a double is about 0.5230000019, yet the text is "0,523", so a float is
    // shown by its own shortest digits and not by those of its double value.
    EXPECT_EQ(DisplayText(0.523f, GermanComma()), "0,523");
    EXPECT_EQ(DisplayText(0.523f, GermanPoint()), "0.523");
    // The quotient is computed in float, so the result is the float nearest 1.401 and prints as
    // such.
    EXPECT_EQ(DisplayText(1401.0f / 1000, GermanComma()), "1,401");
    EXPECT_EQ(DisplayText(static_cast<float>(76.2), GermanComma()), "76,2");
    EXPECT_EQ(DisplayText(std::int16_t{-12}), "-12");
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 7176.5 gives 7176 and 6713.5 gives
// 6714. -32768.5 ties to -32768, which still fits in 16 bits.
TEST(RoundInt, TiesToEvenAndSixteenBitRange) {
    struct Case {
        double value;
        int expected;
    };
    const std::vector<Case> cases = {
        {0.5, 0},         {1.5, 2},           {2.5, 2},       {3.5, 4},
        {-2.5, -2},       {-0.5, 0},          {7176.5, 7176}, {6713.5, 6714},
        {32767.4, 32767}, {-32768.5, -32768}, {2.4999999, 2}, {-1.6, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(TryRoundInt(c.value).value(), c.expected) << c.value;
    // 32767.5 ties to the even 32768 and -32768.6 rounds to -32769, both outside the int16_t
    // range; infinity and NaN are also reported as Overflow, not as a conversion error.
    for (double bad : {32767.5, -32768.6, 1e300, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(KindOf(TryRoundInt(bad)), ErrorKind::Overflow) << bad;
    }
}

TEST(PadLeft, PrefixesBlanksAndNeverCuts) {
    // The width counts the blank NumberText puts before a positive value: " 7408" gets one more
    // blank to reach six.
    EXPECT_EQ(PadLeft(" 7408", 6), "  7408");
    // A text already longer than the width comes back whole, never cut.
    EXPECT_EQ(PadLeft(" 123456", 6), " 123456");
    EXPECT_EQ(PadLeft("", 6), "      ");
    // "Mär" is four bytes in UTF-8 but three characters, so two blanks make five characters.
    EXPECT_EQ(PadLeft("Mär", 5), "  Mär");  // counts characters, not bytes
}

// "###.00" writes no leading zero, so 0.5 gives ",50" and 0 gives ",00"; "00.0" always has two
// integer digits, so 0.5 gives "00,5". 0.125 and 0.25 are exact binary halves and go up (",13",
// "00,3"), not to even; -0.547 gives "-,55". A carry widens the integer part: 9.96 gives "10,0"
// and 99.999 gives "100,00".
TEST(FormatPattern, TwoAndOneDecimalsHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* twoDecimals;  // "###.00", decimal comma
        const char* oneDecimal;   // "00.0", decimal comma
    };
    const std::vector<Case> cases = {
        {1234.567, "1234,57", "1234,6"},
        {86.0306, "86,03", "86,0"},
        {0.5, ",50", "00,5"},
        {0, ",00", "00,0"},
        {0.125, ",13", "00,1"},
        {2.5, "2,50", "02,5"},
        {5.26, "5,26", "05,3"},
        {123.44, "123,44", "123,4"},
        {0.25, ",25", "00,3"},
        {-0.547, "-,55", "-00,5"},
        {-620.2, "-620,20", "-620,2"},
        {9.96, "9,96", "10,0"},
        {99.999, "100,00", "100,0"},
        {5.16, "5,16", "05,2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTwoDecimals(c.value, GermanComma()), c.twoDecimals) << c.value;
        EXPECT_EQ(FormatOneDecimal(c.value, GermanComma()), c.oneDecimal) << c.value;
    }
    // Only the separator changes with the locale; the rounding is the same.
    EXPECT_EQ(FormatTwoDecimals(86.0306, GermanPoint()), "86.03");
    EXPECT_EQ(FormatOneDecimal(15.152, GermanPoint()), "15.2");
}

// Fixed places with a leading zero; halves away from zero on the exact binary value; a value
// that rounds to zero has no sign.
TEST(FixedText, PlacesLeadingZeroAndSign) {
    // Each case gives a value, its number of decimals and the expected comma text.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0824, 3, "0,082"},  {14.16251, 3, "14,163"}, {-0.0092, 3, "-0,009"},
        {-0.0004, 3, "0,000"}, {8.356, 2, "8,36"},      {1.005, 2, "1,00"},  // 1.00499…
        {0.125, 2, "0,13"},    {2.5, 0, "3"},           {-0.4, 0, "0"},
        {-2.5, 0, "-3"},       {100.26, 2, "100,26"},   {7, 1, "7,0"},
    };
    // 1.005 is stored as 1.00499… and so gives "1,00", while 0.125 is exact and gives "0,13";
    // -0.0004 rounds to 0,000 and -0.4 to 0, both written without a minus; -2.5 at no decimals
    // goes away from zero to "-3".
    for (const auto& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.decimals, GermanComma()), c.text) << c.value;
    }
    EXPECT_EQ(FixedText(0.0824, 3, GermanPoint()), "0.082");
}

TEST(FormatPattern, DateWithAbbreviatedNames) {
    // The date reads weekday name, comma, two-digit day, point, month name, point, four-digit
    // year; the day 3 gets its leading zero and March takes the locale's "Mär".
    EXPECT_EQ(FormatDate({2023, 12, 11}, GermanComma()), "Mo,11.Dez.2023");
    EXPECT_EQ(FormatDate({2024, 3, 3}, GermanComma()), "So,03.Mär.2024");
    // The point locale has the same names, so the date does not change with the decimal separator.
    EXPECT_EQ(FormatDate({2026, 12, 13}, GermanPoint()), "So,13.Dez.2026");
}

// Each text is tried in both locales: blanks and tabs around the number are allowed, a blank
// inside is not; exponents, hexadecimal, grouping, a lone sign and a second separator are errors;
// a leading "+" is read, and ",5" is 0.5 only where the comma is the separator.
TEST(NumberFromText, AcceptsOnlyPlainDecimalsInTheUsersLocale) {
    struct Case {
        const char* text;
        double comma;  // NaN: conversion error
        double point;
    };
    // NaN marks the locales in which the text must give a conversion error.
    const double bad = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"12,5", 12.5, bad},   {" 623 ", 623, 623}, {"12.5", bad, 12.5}, {"378.5", bad, 378.5},
        {"378,5", 378.5, bad}, {"-3", -3, -3},      {"+4", 4, 4},        {"", bad, bad},
        {"   ", bad, bad},     {"abc", bad, bad},   {"1e3", bad, bad},   {"1.000,5", bad, bad},
        {"0x10", bad, bad},    {"1 2", bad, bad},   {",5", 0.5, bad},    {"-", bad, bad},
        {"12,5,1", bad, bad},  {"\t7\t", 7, 7},
    };
    for (const auto& c : cases) {
        for (auto [locale, expected] :
             {std::pair{GermanComma(), c.comma}, std::pair{GermanPoint(), c.point}}) {
            // isnan is the only test for the marker, since NaN never compares equal to itself.
            if (std::isnan(expected)) {
                EXPECT_EQ(KindOf(TryNumberFromText(c.text, locale)), ErrorKind::Conversion)
                    << '"' << c.text << "\" with " << locale.decimalSeparator;
            } else {
                EXPECT_EQ(TryNumberFromText(c.text, locale).value(), expected) << c.text;
            }
        }
    }
}

TEST(NumberFromText, ErrorNamesTextAndField) {
    // The optional third argument names the box; the error carries it together with the text
    // exactly as given.
    const Result<double> result = TryNumberFromText("abc", GermanComma(), InputField::Alpha);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().text, "abc");
    EXPECT_EQ(result.error().field, InputField::Alpha);
}

// Numbers a double cannot hold: too large is an overflow naming the box, too close to 0 is 0.
TEST(NumberFromText, BeyondTheRangeOfADouble) {
    // Both separators are checked, so neither an overflow nor an underflow depends on the
    // separator.
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        const std::string separator(1, locale.decimalSeparator);
        // Every text here has about 400 digits before any separator, far above the largest double,
        // about 1.8e308; the negative one overflows too.
        for (const std::string& huge :
             {"1" + std::string(400, '0'), std::string(400, '9'), "-1" + std::string(400, '0'),
              "1" + std::string(400, '0') + separator + "5"}) {
            const Result<double> result = TryNumberFromText(huge, locale, InputField::SphereRadius);
            ASSERT_FALSE(result.ok()) << huge.size();
            EXPECT_EQ(result.error().kind, ErrorKind::Overflow);
            EXPECT_EQ(result.error().field, InputField::SphereRadius);
            EXPECT_EQ(result.error().text, huge);
        }
        const std::string tiny = "0" + separator + std::string(400, '0') + "1";
        // A number too close to zero reads as 0, not as an error.
        EXPECT_EQ(TryNumberFromText(tiny, locale).value(), 0.0);
        EXPECT_EQ(TryNumberFromText("-" + tiny, locale).value(), 0.0);
        // The negative tiny text gives +0, not -0, so no minus can show up later when the value is
        // written.
        EXPECT_FALSE(std::signbit(TryNumberFromText("-" + tiny, locale).value()));
        // The largest double still reads.
        EXPECT_EQ(TryNumberFromText("17976931348623157" + std::string(292, '0'), locale).value(),
                  std::numeric_limits<double>::max());
    }
}

// LeadingNumber always reads a point and reads up to the first character that cannot continue the
// number: "12,5" gives 12, "7x" gives 7, "1e3" gives 1, "0x10" gives 0. Blanks, tabs and newlines
// inside are skipped ("2 0" gives 20, "\t3\n0" gives 30), and text without a leading number gives
// 0.
TEST(LeadingNumber, ReadsThePrefixPointAlways) {
    struct Case {
        const char* text;
        double value;
    };
    const std::vector<Case> cases = {
        {"20", 20},  {"2 0", 20},  {" 1.5", 1.5},  {"12,5", 12}, {"-5", -5},   {"abc", 0},
        {"", 0},     {"999", 999}, {"7x", 7},      {"   ", 0},   {"1e3", 1},   {"0x10", 0},
        {".5", 0.5}, {"-", 0},     {"\t3\n0", 30}, {"+8", 8},    {"0.5", 0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
    // 400 nines must still give a finite value; the test checks only that, not which value.
    EXPECT_TRUE(std::isfinite(LeadingNumber(std::string(400, '9'))));
}

// Qt sets the C library's locale from the environment; on a German desktop printf and strtod
// then use ",". The conversions must not notice.
TEST(CLibraryLocale, GermanCLocaleChangesNothing) {
    // setlocale may overwrite the text it returned on a later call, so the name is copied before
    // the locale changes.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // setlocale returns null when the named locale is not available, and the test is then skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not generated on this machine";
    }
    EXPECT_EQ(NumberText(7408.5), " 7408.5");
    EXPECT_EQ(DisplayText(76.2, GermanPoint()), "76.2");
    EXPECT_EQ(TryNumberFromText("2.5", GermanPoint()).value(), 2.5);
    EXPECT_EQ(LeadingNumber("1.5"), 1.5);
    EXPECT_EQ(FormatTwoDecimals(86.0306, GermanPoint()), "86.03");
    // The C locale is set for the whole process, so it is reset here for the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
}
