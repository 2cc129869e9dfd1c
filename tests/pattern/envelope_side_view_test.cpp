// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/envelope_side_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/envelope.h"
#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

struct SideCase {
    EnvelopeInputs inputs;
    double volume;
    int height;
    int radius;
};

EnvelopeSideView ViewOf(const EnvelopeInputs& inputs, const Locale& locale, OrvoPara& state) {
    EXPECT_TRUE(ComputeEnvelope(inputs, state, locale).ok());
    const auto view = BuildEnvelopeSideView(state, locale);
    EXPECT_TRUE(view.ok());
    return view.ok() ? view.value() : EnvelopeSideView{};
}

double Highest(const SidePolyline& line) {
    double y = 0;
    for (const SidePoint& p : line) y = std::max(y, p.y);
    return y;
}

double Widest(const SidePolyline& line) {
    double x = 0;
    for (const SidePoint& p : line) x = std::max(x, std::fabs(p.x));
    return x;
}

}  // namespace

// The drawing is to scale: its height and widest section are the computed ones, for the
// default design and for a 1.5 m tissue-paper balloon.
TEST(EnvelopeSideView, HeightAndRadiusAreTheComputedOnes) {
    const SideCase cases[] = {
        {{"44", "623", "2300", "378", "12"}, 76.2, 6002, 2678},
        {{"40", "150", "550", "80", "8"}, 1.0, 1501, 630},
    };
    for (const SideCase& c : cases) {
        OrvoPara state;
        const EnvelopeSideView view = ViewOf(c.inputs, GermanComma(), state);
        EXPECT_EQ(state.Volume, c.volume);
        EXPECT_EQ(std::lround(Highest(view.outline)), c.height);
        EXPECT_NEAR(Highest(view.outline), view.top, 1e-6);
        EXPECT_EQ(std::lround(Widest(view.outline)), c.radius);
        EXPECT_EQ(std::lround(view.widest), c.radius);
        // Dimension lines measure what they name.
        EXPECT_EQ(std::lround(view.height.to.y - view.height.from.y), c.height);
        EXPECT_EQ(std::lround(view.greatestRadius.to.x - view.greatestRadius.from.x), c.radius);
        EXPECT_EQ(view.height.valueText, std::to_string(c.height));
        EXPECT_EQ(view.greatestRadius.valueText, std::to_string(c.radius));
        // The height dimension stands outside the envelope.
        EXPECT_LT(view.height.from.x, -Widest(view.outline));
    }
}

// The mouth lies on the cone at radius r, the ropes run from the apex to its edges, and the
// top ring has radius E at the full height.
TEST(EnvelopeSideView, MouthRopesAndTopRing) {
    OrvoPara state;
    const EnvelopeSideView view = ViewOf({"44", "623", "2300", "378", "12"}, GermanComma(), state);
    ASSERT_EQ(view.mouth.size(), 2u);
    EXPECT_NEAR(view.mouth[1].x, 623, 1e-6);
    EXPECT_NEAR(view.mouth[0].x, -623, 1e-6);
    EXPECT_NEAR(view.mouth[1].y, 623 / state.TanAlpha, 1e-6);
    ASSERT_EQ(view.ropes.size(), 2u);
    for (const SidePolyline& rope : view.ropes) {
        EXPECT_EQ(rope.front().x, 0);
        EXPECT_EQ(rope.front().y, 0);
        EXPECT_NEAR(std::hypot(rope.back().x, rope.back().y), state.RopeLength, 1e-6);
    }
    ASSERT_EQ(view.topRing.size(), 2u);
    EXPECT_NEAR(view.topRing[1].x, 378, 0.01);
    EXPECT_NEAR(view.topRing[1].y, view.top, 1e-6);
    EXPECT_NEAR(view.top, state.CenterHeight + 2300, 1e-9);
    // The meridian is continuous: no jump between neighbouring points larger than the step.
    for (std::size_t i = 1; i < view.outline.size(); ++i) {
        const double step = std::hypot(view.outline[i].x - view.outline[i - 1].x,
                                       view.outline[i].y - view.outline[i - 1].y);
        EXPECT_LT(step, 2 * 378 + 1) << "at point " << i;  // the top ring is the longest
    }
    EXPECT_EQ(view.axis.back().y, view.top);
}

// Seams of the front half: N = 12 shows five inside the outline, N = 8 three; each lies
// between the axis and the outline.
TEST(EnvelopeSideView, SeamsOfTheFrontHalf) {
    for (const auto& [gores, seams] : {std::pair{"12", 5u}, std::pair{"8", 3u}}) {
        OrvoPara state;
        const EnvelopeSideView view =
            ViewOf({"44", "623", "2300", "378", gores}, GermanPoint(), state);
        ASSERT_EQ(view.seams.size(), seams) << gores;
        for (const SidePolyline& seam : view.seams) {
            EXPECT_LT(Widest(seam), view.widest);
            EXPECT_NEAR(Highest(seam), view.top, 1e-6);
        }
    }
}

TEST(EnvelopeSideView, MouthLabelUsesTheUsersSeparator) {
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        const std::string r = std::string("623") + locale.decimalSeparator + "5";
        OrvoPara state;
        const EnvelopeSideView view = ViewOf({"44", r, "2300", "378", "12"}, locale, state);
        EXPECT_EQ(view.mouthRadius.valueText, r);
        EXPECT_NEAR(view.mouthRadius.to.x, 623.5, 1e-6);
    }
}

TEST(EnvelopeSideView, ZeroGoresIsAnErrorNamingTheBox) {
    OrvoPara state;
    ASSERT_TRUE(ComputeEnvelope({"44", "623", "2300", "378", "0"}, state, GermanComma()).ok());
    const auto view = BuildEnvelopeSideView(state, GermanComma());
    ASSERT_FALSE(view.ok());
    EXPECT_EQ(view.error().kind, ErrorKind::DivisionByZero);
    EXPECT_EQ(view.error().field, InputField::GoreCount);
}
