// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/surface_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/envelope.h"
#include "core/number_format.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using gore_designs::Design;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

TEST(SurfaceArea, DefaultDesign) {
    // The default design's area is about 86.0306 m², which both two-decimal formats round to
    // 86.03.
    const auto area = ComputeSurfaceArea(DefaultDesign(), GermanComma());
    ASSERT_TRUE(area.ok());
    EXPECT_NEAR(area.value(), 86.0306, 5e-5);
    EXPECT_EQ(FormatTwoDecimals(area.value(), GermanComma()), "86,03");
    EXPECT_EQ(FormatTwoDecimals(area.value(), GermanPoint()), "86.03");
    // Summing again starts from nothing.
    EXPECT_EQ(ComputeSurfaceArea(DefaultDesign(), GermanComma()).value(), area.value());
}

// A 4 m sphere on a 40° cone with a 0.60 m mouth in 6 gores, as published in a builders'
// table with 35.14 m³ and 52.32 m².
TEST(SurfaceArea, PublishedSolarBalloon) {
    // ComputeEnvelope must run first: it fills s from the five texts, and ComputeSurfaceArea then
    // reads s.
    OrvoPara s;
    const auto envelope = ComputeEnvelope({"40", "300", "2000", "0", "6"}, s, GermanComma());
    ASSERT_TRUE(envelope.ok());
    // The first text returned is the volume, shown to one decimal as "35,1".
    EXPECT_EQ(envelope.value()[0], "35,1");
    const auto area = ComputeSurfaceArea(s, GermanComma());
    ASSERT_TRUE(area.ok());
    EXPECT_EQ(FormatTwoDecimals(area.value(), GermanComma()), "52,32");
}

TEST(SurfaceArea, GoreCountScalesTheSumAndMustBeUsable) {
    // Each gore is 1/N of the circumference and N gores are counted: N cancels.
    const double twelve = ComputeSurfaceArea(DefaultDesign(), GermanComma()).value();
    // The gore count text " 6", with a leading blank, is read like "6".
    const auto six = ComputeSurfaceArea(Design(GermanComma(), "378", " 6"), GermanComma());
    ASSERT_TRUE(six.ok());
    EXPECT_NEAR(six.value(), twelve, 1e-9);

    struct Case {
        std::string goreCount;
        ErrorKind kind;
    };
    // Every failure names the gore count box: text that does not read is a conversion error, 0
    // gores would divide by zero, and a negative or fractional count is out of range.
    for (const Case& c : std::vector<Case>{{"abc", ErrorKind::Conversion},
                                           {"", ErrorKind::Conversion},
                                           {"0", ErrorKind::DivisionByZero},
                                           {"-12", ErrorKind::OutOfRange},
                                           {"2,5", ErrorKind::OutOfRange}}) {
        const auto result =
            ComputeSurfaceArea(Design(GermanComma(), "378", c.goreCount), GermanComma());
        ASSERT_FALSE(result.ok()) << c.goreCount;
        EXPECT_EQ(result.error().kind, c.kind) << c.goreCount;
        EXPECT_EQ(result.error().field, InputField::GoreCount) << c.goreCount;
    }
}
