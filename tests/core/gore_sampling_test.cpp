// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/number_format.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using gore_designs::Design;
using testing_locales::GermanComma;

namespace {

// Samples stations from step text in the comma locale, expecting success; a failure yields empty
// stations so that the later size checks fail.
GoreStations StationsOf(const OrvoPara& state, const std::string& stepText) {
    const auto result = SampleGoreStations(state, stepText, GermanComma());
    EXPECT_TRUE(result.ok()) << stepText;
    return result.ok() ? result.value() : GoreStations{};
}

// Samples the profile at one position through the list form of SampleGoreProfile and returns its
// only point.
ProfilePoint At(const OrvoPara& state, double position) {
    const auto result = SampleGoreProfile(state, {position}, GermanComma());
    EXPECT_TRUE(result.ok()) << position;
    return result.ok() ? result.value().at(0) : ProfilePoint{};
}

// ((GoreSpan - StepIndex * StepLength) + RopeLength), the designed station position.
double StepPosition(const OrvoPara& state, const GoreStations& s, double stepIndex) {
    return (s.GoreSpan - stepIndex * s.StepLength) + state.RopeLength;
}

}  // namespace

TEST(GoreProfile, StepsOfTheDefaultDesignAtTwentySteps) {
    const OrvoPara state = DefaultDesign();
    // 7408 / 20 = 370.4. Stations are stored from step 1, nearest the top, down to step 20 at the
    // lower end.
    const GoreStations s = StationsOf(state, "20");
    EXPECT_EQ(s.GoreSpan, 7408.0);
    EXPECT_EQ(s.Steps, 20.0);
    EXPECT_DOUBLE_EQ(s.StepLength, 370.4);
    ASSERT_EQ(s.stations.size(), 20u);

    struct Case {
        double stepIndex;
        double position, sectionRadius, goreWidth;  // to the digits given, ± half a unit
        int lowerEndDistance;
    };
    const std::vector<Case> cases = {
        {1, 7934.444, 746.934, 391.093, 7038},     // on the arc
        {10, 4600.844, 2676.188, 1401.248, 3704},  // near the widest point
        {20, 896.8443, 623.0, 326.202, 0},         // the lower end, on the cone
    };
    for (const auto& c : cases) {
        // The station index is the step index minus one. Step 10, for example, lies at 7408 - 3704
        // + 896.8443 = 4600.844 with a lower-end distance of 3704.
        const GoreStation& station = s.stations.at(static_cast<std::size_t>(c.stepIndex) - 1);
        const ProfilePoint& point = station.point;
        EXPECT_EQ(point.Position, StepPosition(state, s, c.stepIndex)) << c.stepIndex;
        EXPECT_NEAR(point.Position, c.position, 5e-4) << c.stepIndex;
        EXPECT_NEAR(point.SectionRadius, c.sectionRadius, 5e-4) << c.stepIndex;
        EXPECT_NEAR(point.GoreWidth, c.goreWidth, 5e-4) << c.stepIndex;
        EXPECT_EQ(station.lowerEndDistance, c.lowerEndDistance) << c.stepIndex;
        // The profile at any position is the same function the stations use.
        const ProfilePoint same = At(state, point.Position);
        EXPECT_EQ(same.SectionRadius, point.SectionRadius) << c.stepIndex;
        EXPECT_EQ(same.GoreWidth, point.GoreWidth) << c.stepIndex;
    }
    // Step 20 removes the whole span and leaves RopeLength.
    EXPECT_NEAR(s.stations.back().point.Position, state.RopeLength, 1e-9);
}

TEST(GoreProfile, TopEdgeUsesTheArcAtTheUnroundedGoreLength) {
    const OrvoPara state = DefaultDesign();
    const auto top = SampleTopEdge(state, GermanComma());
    ASSERT_TRUE(top.ok());
    // The top edge takes the unrounded MaxGoreLength less the 378 top radius, plus RopeLength:
    // 7408.129 + 896.8443 = 8304.973.
    EXPECT_EQ(top.value().Position, (state.MaxGoreLength - 378) + state.RopeLength);
    EXPECT_NEAR(top.value().Position, 8304.973, 5e-4);
    EXPECT_NEAR(top.value().SectionRadius, 378.006, 5e-4);
    EXPECT_NEAR(top.value().GoreWidth, 197.923, 5e-4);
    // The stations carry the same top edge.
    EXPECT_EQ(StationsOf(state, "20").topEdge.GoreWidth, top.value().GoreWidth);
}

TEST(GoreProfile, ConeAndArcMeetAtConeSlantWhereTheConeCounts) {
    const OrvoPara p = DefaultDesign();
    const double t = p.TanAlpha;
    // The default design's sphere and top radii, as its parameter block prints them.
    const double sphereRadius = 2300;
    const double topRadius = 378;
    const double cone = p.ConeSlant * (t / std::sqrt(1 + t * t));
    const double arc = topRadius + sphereRadius * std::sin(p.TangentAngle + (0.0 / sphereRadius));
    EXPECT_NEAR(cone, 2032.483, 5e-4);
    EXPECT_NEAR(arc, cone, 1e-6);

    // One call samples three positions and returns their points in the given order: the tangent
    // point, one unit below and one unit above.
    const auto points =
        SampleGoreProfile(p, {p.ConeSlant, p.ConeSlant - 1, p.ConeSlant + 1}, GermanComma());
    ASSERT_TRUE(points.ok());
    ASSERT_EQ(points.value().size(), 3u);
    EXPECT_EQ(points.value()[0].SectionRadius, cone);

    // Either side of the tangent point the branch changes and the radius stays continuous.
    const double below = points.value()[1].SectionRadius;
    const double above = points.value()[2].SectionRadius;
    // Below the tangent point the cone formula holds; above it the arc angle grows by 1 / 2300
    // radian per unit of position.
    EXPECT_EQ(below, (p.ConeSlant - 1) * (t / std::sqrt(1 + t * t)));
    EXPECT_EQ(above, topRadius + sphereRadius * std::sin(p.TangentAngle + 1.0 / sphereRadius));
    EXPECT_NEAR(above - cone, cone - below, 1e-3);
    // Width of one of 12 gores, with the design's Pi.
    EXPECT_EQ(points.value()[0].GoreWidth, (2 * p.Pi) * cone / 12);
}

TEST(GoreProfile, ThirtyTwoStepsRoundDistancesToTheEvenNeighbour) {
    // 7408 / 32 = 231.5, so stations 0 and 2 are steps 1 and 3, at 7176.5 and 6713.5, each rounded
    // to the even neighbour.
    const GoreStations s = StationsOf(DefaultDesign(), "32");
    EXPECT_EQ(s.StepLength, 231.5);
    EXPECT_EQ(s.stations.at(0).lowerEndDistance, 7176);  // 7176.5
    EXPECT_EQ(s.stations.at(2).lowerEndDistance, 6714);  // 6713.5
}

TEST(GoreProfile, FractionalTopRadiusKeepsItsFractionInTheSpan) {
    const OrvoPara s = Design(GermanComma(), "378,5");
    // The rounded MaxGoreLength is 7787, and less 378,5 it leaves a span of 7408.5.
    EXPECT_EQ(TryRoundInt(s.MaxGoreLength).value(), 7787);
    EXPECT_EQ(StationsOf(s, "20").GoreSpan, 7408.5);
}

TEST(GoreProfile, GoreCountThatIsNoNumberOrZeroFails) {
    struct Case {
        const char* goreCount;
        ErrorKind kind;
    };
    for (const Case& c : {Case{"abc", ErrorKind::Conversion}, Case{"", ErrorKind::Conversion},
                          Case{"0", ErrorKind::DivisionByZero}}) {
        const OrvoPara s = Design(GermanComma(), "378", c.goreCount);
        // The top edge, the profile and the stations all read the gore count and must report the
        // same kind, field and typed text; error() is read directly because every call is expected
        // to fail.
        const CalcError errors[] = {
            SampleTopEdge(s, GermanComma()).error(),
            SampleGoreProfile(s, {s.RopeLength}, GermanComma()).error(),
            SampleGoreStations(s, "20", GermanComma()).error(),
        };
        for (const CalcError& error : errors) {
            EXPECT_EQ(error.kind, c.kind) << c.goreCount;
            EXPECT_EQ(error.field, InputField::GoreCount) << c.goreCount;
            EXPECT_EQ(error.text, c.goreCount);
        }
    }
}

// A gore count below 0 or with a fraction is refused where it is read; a whole count written
// with a fraction of zeros is that count.
TEST(GoreProfile, GoreCountBelowZeroOrNotWholeIsOutOfRange) {
    struct Case {
        const char* goreCount;
        RangeBound bound;
        double value;
    };
    // Negative values report the Minimum bound and fractions the Whole bound, with limit 0; even
    // 12,000001 is not whole.
    for (const Case& c :
         {Case{"-12", RangeBound::Minimum, -12}, Case{"-0,5", RangeBound::Minimum, -0.5},
          Case{"2,5", RangeBound::Whole, 2.5}, Case{"0,5", RangeBound::Whole, 0.5},
          Case{"12,000001", RangeBound::Whole, 12.000001}}) {
        const OrvoPara s = Design(GermanComma(), "378", c.goreCount);
        const auto result = SampleTopEdge(s, GermanComma());
        ASSERT_FALSE(result.ok()) << c.goreCount;
        EXPECT_EQ(result.error().kind, ErrorKind::OutOfRange) << c.goreCount;
        EXPECT_EQ(result.error().field, InputField::GoreCount) << c.goreCount;
        EXPECT_EQ(result.error().bound, c.bound) << c.goreCount;
        EXPECT_EQ(result.error().value, c.value) << c.goreCount;
        EXPECT_EQ(result.error().limit, 0.0) << c.goreCount;
        EXPECT_EQ(result.error().text, c.goreCount);
    }
    const double width = SampleTopEdge(DefaultDesign(), GermanComma()).value().GoreWidth;
    for (const Locale& locale : {GermanComma(), testing_locales::GermanPoint()}) {
        // 12 with the locale's separator and a zero fraction reads as 12 and gives the default
        // top-edge width.
        const std::string twelve = std::string("12") + locale.decimalSeparator + "0";
        const auto edge = SampleTopEdge(Design(locale, "378", twelve), locale);
        ASSERT_TRUE(edge.ok()) << twelve;
        EXPECT_EQ(edge.value().GoreWidth, width) << twelve;
    }
    // -0 is 0: the division by zero it always was.
    const auto zero = SampleTopEdge(Design(GermanComma(), "378", "-0"), GermanComma());
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error().kind, ErrorKind::DivisionByZero);
}

TEST(StepLayout, StepTextsAndTheStepsTheyMake) {
    const OrvoPara state = DefaultDesign();
    struct Case {
        const char* text;
        double steps;
        std::size_t points;
    };
    // Step text skips spaces and reads a point as a fraction, while "12,5" gives 12. There is one
    // station per whole step and none for 0.5 or -5, and StepLength is GoreSpan / Steps even when
    // negative.
    const std::vector<Case> cases = {
        {"20", 20, 20},  {"999", 999, 999}, {"1", 1, 1},     {"2 0", 20, 20}, {"1.5", 1.5, 1},
        {"2.5", 2.5, 2}, {"12,5", 12, 12},  {"0.5", 0.5, 0}, {"-5", -5, 0},
    };
    for (const auto& c : cases) {
        const GoreStations s = StationsOf(state, c.text);
        EXPECT_EQ(s.Steps, c.steps) << c.text;
        EXPECT_EQ(s.StepLength, s.GoreSpan / c.steps) << c.text;
        ASSERT_EQ(s.stations.size(), c.points) << c.text;
        for (std::size_t i = 0; i < s.stations.size(); ++i) {
            EXPECT_EQ(s.stations[i].point.Position,
                      StepPosition(state, s, static_cast<double>(i + 1)))
                << c.text;
        }
        // A count given as a number makes the same stations.
        const auto byCount = SampleGoreStations(state, c.steps, GermanComma());
        ASSERT_TRUE(byCount.ok()) << c.text;
        EXPECT_EQ(byCount.value().stations.size(), c.points) << c.text;
    }
    // 1.5 steps: one step, a third of the span above the lower end.
    const GoreStations one = StationsOf(state, "1.5");
    EXPECT_NEAR(one.stations.at(0).point.Position, state.RopeLength + one.GoreSpan / 3, 1e-9);
}

TEST(StepLayout, CountsThatLeaveNoLayoutAreRefused) {
    // The step count is refused before the gore count is read.
    const OrvoPara state = Design(GermanComma(), "378", "abc");
    struct Case {
        std::string text;
        ErrorKind kind;
    };
    // Zero, empty, non-numeric and negative-zero texts all count as zero steps and fail as a
    // division by zero; 32768 and longer numbers overflow.
    const std::vector<Case> cases = {
        {"0", ErrorKind::DivisionByZero},   {"", ErrorKind::DivisionByZero},
        {"abc", ErrorKind::DivisionByZero}, {" -0.0", ErrorKind::DivisionByZero},
        {"32768", ErrorKind::Overflow},     {std::string(400, '9'), ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        const auto result = SampleGoreStations(state, c.text, GermanComma());
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(result.error().kind, c.kind) << c.text;
        EXPECT_EQ(result.error().field, InputField::Steps) << c.text;
        EXPECT_EQ(result.error().text, c.text);
    }
    // The numeric form refuses zero steps the same way and names the steps field.
    const auto zero = SampleGoreStations(DefaultDesign(), 0.0, GermanComma());
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error().kind, ErrorKind::DivisionByZero);
    EXPECT_EQ(zero.error().field, InputField::Steps);
    // 32767 steps is the upper limit and succeeds.
    const auto most = SampleGoreStations(DefaultDesign(), "32767", GermanComma());
    ASSERT_TRUE(most.ok());
    EXPECT_EQ(most.value().Steps, 32767.0);
}
