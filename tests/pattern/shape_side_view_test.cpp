// SPDX-License-Identifier: GPL-3.0-or-later
// The side view of a shape other than the design: a sphere cut at its mouth and top ring, to
// scale, with the seams facing the viewer and dimensions that name the shape's own sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_format.h"
#include "core/pattern/shape_side_view.h"
#include "core/pattern/shapes.h"
#include "tests/core/test_locales.h"

namespace {

using core::pattern::BuildShapeSideView;
using core::pattern::MakeSphere;

TEST(ShapeSideView, SphereStandsOnItsMouthUpToItsTopRing) {
    const auto made = MakeSphere(1500, {600, 300, 12}, testing_locales::GermanComma());
    ASSERT_TRUE(made.ok());
    const core::pattern::Shape& sphere = *made.value();
    const core::EnvelopeSideView view = BuildShapeSideView(sphere, testing_locales::GermanComma());

    // The mouth at height 0 with radius r, the top ring with radius E, the greatest radius R.
    ASSERT_FALSE(view.outline.empty());
    EXPECT_NEAR(view.outline.front().x, 600, 0.01);
    EXPECT_NEAR(view.outline.front().y, 0, 0.01);
    const core::SidePoint top = view.topRing.back();
    EXPECT_NEAR(top.x, 300, 0.01);
    const double mouthDepth = std::sqrt(1500.0 * 1500 - 600.0 * 600);
    const double topHeight = mouthDepth + std::sqrt(1500.0 * 1500 - 300.0 * 300);
    EXPECT_NEAR(top.y, topHeight, 0.01);
    EXPECT_NEAR(view.widest, 1500, 0.5);
    EXPECT_NEAR(view.top, sphere.Height(), 1e-9);
    // The outline is closed over both sides: the left side mirrors the right.
    EXPECT_NEAR(view.outline.back().x, -600, 0.01);

    // Seams at k·30° facing the viewer: k = 1 … 5.
    EXPECT_EQ(view.seams.size(), 5u);
    EXPECT_TRUE(view.ropes.empty());
    EXPECT_EQ(view.greatestRadius.valueText, "1500");
    EXPECT_EQ(view.mouthRadius.valueText, "600");
    EXPECT_EQ(view.height.valueText,
              core::DisplayText(std::round(sphere.Height()), testing_locales::GermanComma()));
}

}  // namespace
