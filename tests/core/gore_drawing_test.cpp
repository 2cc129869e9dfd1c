// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// The picture's inner size in the gore window: 2775 × 6615 less a 2-pixel border.
constexpr double kW = 2715;
constexpr double kH = 6555;
// The outline runs between one eighteenth of the height below the top and above the bottom.
constexpr double kTopY = kH / 18;          // ≈ 364.17
constexpr double kBottomY = kH - kH / 18;  // ≈ 6190.83
// At 20 steps each step is 5826.67 / 20 ≈ 291.33 high, so step 1 ends at 364.17 + 291.33 = 655.5.
constexpr double kDrawingHeight = kBottomY - kTopY;

// On failure an empty drawing is returned, so the checks that follow fail instead of reading a
// missing value.
GoreDrawing Drawn(const std::string& steps, const Locale& locale = GermanComma()) {
    const auto result = DrawGore(kW, kH, DefaultDesign(), steps, locale);
    EXPECT_TRUE(result.ok()) << steps;
    return result.ok() ? result.value() : GoreDrawing{};
}

// The reference values carry two decimals; a pixel is 15 twips.
void ExpectSegment(const GoreSegment& s, double x1, double y1, double x2, double y2,
                   const char* what) {
    EXPECT_NEAR(s.x1, x1, 1e-2) << what;
    EXPECT_NEAR(s.y1, y1, 1e-2) << what;
    EXPECT_NEAR(s.x2, x2, 1e-2) << what;
    EXPECT_NEAR(s.y2, y2, 1e-2) << what;
}

}  // namespace

TEST(GoreDrawing, DefaultDesignAtTwentySteps) {
    const GoreDrawing d = Drawn("20");
    // Axis, two halves of the top edge, two edges per step, the closing line.
    ASSERT_EQ(d.segments.size(), 1u + 2u + 2u * 20u + 1u);
    // 1401 is the largest width among the twenty-step cutting rows.
    EXPECT_EQ(d.MaxGoreWidth, 1401);

    // The axis stands at kW / 2 = 1357.5. The numbers fit one scale of 5826.67 / 7408 ≈ 0.7865
    // pixels per millimetre: the 198 mm top edge spans 155.74 pixels, 77.87 on each side.
    ExpectSegment(d.segments[0], 1357.5, 6190.83, 1357.5, 364.17, "axis");
    ExpectSegment(d.segments[1], 1357.5, 364.17, 1279.63, 364.17, "top edge, left half");
    ExpectSegment(d.segments[2], 1357.5, 364.17, 1435.37, 364.17, "top edge, right half");
    ExpectSegment(d.segments[3], 1279.63, 364.17, 1203.73, 655.5, "step 1, left edge");
    EXPECT_EQ(d.segments[4].y2, 655.5f);
    EXPECT_NEAR(d.segments[4].x2 - 1357.5, 1357.5 - d.segments[3].x2, 1e-3);  // symmetric
    // The closing line runs from the right end back to the left end at the bottom. It is 256.42
    // pixels wide, 326 mm at that scale.
    ExpectSegment(d.segments.back(), 1485.71, 6190.83, 1229.29, 6190.83, "closing line");

    // Each edge starts where the previous one on its side ended.
    for (std::size_t i = 3; i + 1 < d.segments.size(); ++i) {
        // Left and right edges alternate from index 1, so i − 2 is the previous edge on the same
        // side. The closing line is left out of this loop.
        EXPECT_EQ(d.segments[i].x1, d.segments[i - 2].x2) << i;
        EXPECT_EQ(d.segments[i].y1, d.segments[i - 2].y2) << i;
    }

    ASSERT_EQ(d.captions.size(), 3u);
    EXPECT_EQ(d.captions[0].text, "     Toprand ");
    EXPECT_EQ(d.captions[0].x, 1.0f);
    EXPECT_EQ(d.captions[0].y, 200.0f);
    // The widest width is shown in metres with three decimals and the locale's separator.
    EXPECT_EQ(d.captions[1].text, "       Stoffbreite = 1,401 m.");
    EXPECT_EQ(d.captions[1].x, 778.75f);
    EXPECT_NEAR(d.captions[1].y, 2913.33, 1e-2);
    EXPECT_EQ(d.captions[2].text, "       Maße ohne Nahtzugabe ");
    EXPECT_EQ(d.captions[2].x, 0.0f);
    EXPECT_NEAR(d.captions[2].y, 6226.67, 1e-2);

    EXPECT_EQ(Drawn("20", GermanPoint()).captions[1].text, "       Stoffbreite = 1.401 m.");
}

TEST(GoreDrawing, FractionalCountEndsTheOutlineAboveTheLowerEnd) {
    // A count of 2.5 makes each step 5826.67 / 2.5 ≈ 2330.67 high. Only two whole steps are drawn,
    // ending at 364.17 + 4661.33 ≈ 5025.5.
    const GoreDrawing d = Drawn("2.5");
    ASSERT_EQ(d.segments.size(), 1u + 2u + 2u * 2u + 1u);
    const double lastEdgeY = kTopY + 2 * (kDrawingHeight / 2.5);
    const GoreSegment& lastRight = d.segments[d.segments.size() - 2];
    const GoreSegment& lastLeft = d.segments[d.segments.size() - 3];
    EXPECT_NEAR(lastRight.y2, lastEdgeY, 1e-2);
    // The closing line slants from the last right edge's end down to the bottom, below the last
    // left edge.
    ExpectSegment(d.segments.back(), lastRight.x2, lastEdgeY, lastLeft.x2, kBottomY,
                  "slanted closing line");
}

TEST(GoreDrawing, CountBelowOneDrawsOnlyTheTopEdgeAndTheClosingLine) {
    // With no whole step, the widest width falls to the 198 mm top edge.
    for (const char* steps : {"0.5", "-5"}) {
        const GoreDrawing d = Drawn(steps);
        ASSERT_EQ(d.segments.size(), 4u) << steps;
        EXPECT_EQ(d.MaxGoreWidth, 198) << steps;
        // The closing line runs from the top edge's right end down to the bottom at the top edge's
        // left x.
        ExpectSegment(d.segments[3], 1435.37, kTopY, 1279.63, kBottomY, steps);
        EXPECT_EQ(d.captions[1].text, "       Stoffbreite = 0,198 m.");
    }
}

// The gore count is checked where the profile reads it, after the step count.
TEST(GoreDrawing, RefusedGoreCountsDrawNothing) {
    // Design builds each state through ComputeEnvelope, which accepts these gore counts because it
    // never reads them.
    struct Case {
        const char* goreCount;
        const char* steps;
        ErrorKind kind;
        InputField field;
    };
    // A fractional count 2,5 is refused as out of range, not as unreadable. With steps "0" the
    // step error wins over the bad gore count.
    for (const Case& c : {Case{"-12", "20", ErrorKind::OutOfRange, InputField::GoreCount},
                          Case{"2,5", "20", ErrorKind::OutOfRange, InputField::GoreCount},
                          Case{"-12", "0", ErrorKind::DivisionByZero, InputField::Steps}}) {
        const auto result =
            DrawGore(kW, kH, gore_designs::Design(GermanComma(), "378", c.goreCount), c.steps,
                     GermanComma());
        ASSERT_FALSE(result.ok()) << c.goreCount << "/" << c.steps;
        EXPECT_EQ(result.error().kind, c.kind) << c.goreCount << "/" << c.steps;
        EXPECT_EQ(result.error().field, c.field) << c.goreCount << "/" << c.steps;
    }
}

TEST(GoreDrawing, RefusedStepCountsDrawNothing) {
    // An empty or unreadable step text gets the same division error as "0".
    for (const char* steps : {"0", "", "abc"}) {
        const auto result = DrawGore(kW, kH, DefaultDesign(), steps, GermanComma());
        ASSERT_FALSE(result.ok()) << steps;
        EXPECT_EQ(result.error().kind, ErrorKind::DivisionByZero) << steps;
        EXPECT_EQ(result.error().field, InputField::Steps) << steps;
    }
}
