// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plain_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number_format.h"
#include "tests/core/test_locales.h"

namespace {

using testing_locales::GermanComma;
using testing_locales::GermanPoint;

// Every text is plain digits and reads back through the designed reader as exactly the
// value, in both separators: this is what a box filled from a design file relies on.
TEST(PlainNumberText, PlainDigitsThatReadBackExactly) {
    // Only the comma text is listed; the point text is derived from it below.
    struct Case {
        double value;
        const char* comma;
    } cases[] = {
        {0.00001, "0,00001"},
        {-0.00001, "-0,00001"},
        {1e21, "1000000000000000000000"},
        {378.5, "378,5"},
        {12.0, "12"},
        {0.1 + 0.2, "0,30000000000000004"},  // the shortest digits, not 15 of them
        {123456.789e-3, "123,456789"},
        {-0.0, "0"},
        {0.0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comma);
        const auto comma = core::PlainNumberText(c.value, GermanComma());
        ASSERT_TRUE(comma.ok());
        EXPECT_EQ(comma.value(), c.comma);
        // Replacing each comma with a point gives the text expected in the point locale.
        std::string point = c.comma;
        for (char& ch : point) {
            if (ch == ',') ch = '.';
        }
        EXPECT_EQ(core::PlainNumberText(c.value, GermanPoint()).value(), point);
        // Each text must read back through TryNumberFromText in its own locale as the value it
        // came from.
        for (const auto& [text, locale] :
             {std::pair{comma.value(), GermanComma()}, std::pair{point, GermanPoint()}}) {
            const auto back = core::TryNumberFromText(text, locale);
            ASSERT_TRUE(back.ok()) << text;
            EXPECT_EQ(back.value(), c.value == 0.0 ? 0.0 : c.value);
        }
    }
}

TEST(PlainNumberText, ExtremesStayPlainAndExact) {
    // The largest double, the smallest subnormal 5e-324 and the smallest normal double: texts of
    // hundreds of digits that must still read back as the same double.
    const double extremes[] = {1e300, std::numeric_limits<double>::max(), 5e-324,
                               2.2250738585072014e-308};
    for (const double value : extremes) {
        const std::string text = core::PlainNumberText(value, GermanComma()).value();
        // Only digits and the comma are allowed here: no exponent and no sign, as none of these
        // values is negative.
        EXPECT_EQ(text.find_first_not_of("0123456789,"), std::string::npos) << text;
        const auto back = core::TryNumberFromText(text, GermanComma());
        ASSERT_TRUE(back.ok()) << text;
        EXPECT_EQ(back.value(), value);
    }
    // 1e300 is written as an integer of 301 digits, with no separator and no exponent.
    EXPECT_EQ(core::PlainNumberText(1e300, GermanPoint()).value().size(), 301u);
}

// Infinities and NaN have no plain digits; the result is an Overflow error, not a text.
TEST(PlainNumberText, NotFiniteIsAnError) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        const auto text = core::PlainNumberText(value, GermanComma());
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.error().kind, core::ErrorKind::Overflow);
    }
}

}  // namespace
