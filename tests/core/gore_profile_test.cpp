/*
 * Checks the gore profile read from a design in the decimal-comma locale: where each step falls,
 * the section radius and gore width there, and the rounded distance from the lower end. A
 * StepLayout built from the step text splits GoreSpan into StepLength pieces. The test gives that
 * length and the profile to StepPosition, and the position it returns goes to GoreProfileAt and
 * LowerEndDistance. Further tests pin the top edge, the join of cone and arc at ConeSlant, ties in
 * rounding that go to the even neighbour, and how bad gore counts and step texts are refused with
 * their kind, field and typed text.
 */
#include "core/gore_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/number_format.h"
#include "core/step_layout.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using gore_designs::Design;
using testing_locales::GermanComma;

namespace {

// Every profile test starts from the same default design read with the comma locale, so GoreSpan
// is 7408 and RopeLength about 896.8443.
GoreProfile DefaultProfile() { return ReadGoreProfile(DefaultDesign(), GermanComma()); }

}  // namespace

TEST(GoreProfile, StepsOfTheDefaultDesignAtTwentySteps) {
    const GoreProfile p = DefaultProfile();
    EXPECT_EQ(p.GoreSpan, 7408.0);
    // 20 steps over a span of 7408 give a StepLength of 7408 / 20 = 370.4.
    const StepLayout layout = LayoutFromText("20", p.GoreSpan);
    EXPECT_EQ(layout.Steps, 20.0);
    EXPECT_DOUBLE_EQ(layout.StepLength, 370.4);

    struct Case {
        double stepIndex;
        double position, sectionRadius, goreWidth;  // to the digits given, ± half a unit
        int lowerEndDistance;
    };
    // Positions follow (GoreSpan - index * StepLength) + RopeLength: step 1 lies 7408 - 370.4 =
    // 7037.6 above the lower end, plus 896.8443 gives 7934.444, and LowerEndDistance rounds 7037.6
    // to 7038. Each width is the radius times 2 Pi over 12 gores, so 623.0 gives about 326.2.
    const std::vector<Case> cases = {
        {1, 7934.444, 746.934, 391.093, 7038},     // on the arc
        {10, 4600.844, 2676.188, 1401.248, 3704},  // near the widest point
        {20, 896.8443, 623.0, 326.202, 0},         // the lower end, on the cone
    };
    for (const auto& c : cases) {
        const double position = StepPosition(p, c.stepIndex, layout.StepLength);
        const ProfilePoint point = GoreProfileAt(p, position);
        EXPECT_NEAR(position, c.position, 5e-4) << c.stepIndex;
        EXPECT_EQ(point.Position, position);
        EXPECT_NEAR(point.SectionRadius, c.sectionRadius, 5e-4) << c.stepIndex;
        EXPECT_NEAR(point.GoreWidth, c.goreWidth, 5e-4) << c.stepIndex;
        EXPECT_EQ(LowerEndDistance(p, position), c.lowerEndDistance) << c.stepIndex;
    }
    // Step 20 removes the whole span, 7408 - 20 * 370.4, so only RopeLength is left, up to
    // rounding error.
    EXPECT_NEAR(StepPosition(p, 20, layout.StepLength), p.RopeLength, 1e-9);
}

TEST(GoreProfile, TopEdgeUsesTheArcAtTheUnroundedGoreLength) {
    const GoreProfile p = DefaultProfile();
    // The top edge takes the unrounded MaxGoreLength less the top radius of 378, while GoreSpan
    // uses the rounded one; 8304.973 - 896.8443 = 7408.129, so MaxGoreLength is about 7786.129 and
    // rounds to the 7786 behind the span of 7408.
    EXPECT_EQ(TopEdgePosition(p), (p.MaxGoreLength - 378) + p.RopeLength);
    EXPECT_NEAR(TopEdgePosition(p), 8304.973, 5e-4);
    const ProfilePoint top = TopEdgeProfile(p);
    EXPECT_NEAR(top.SectionRadius, 378.006, 5e-4);
    EXPECT_NEAR(top.GoreWidth, 197.923, 5e-4);
}

TEST(GoreProfile, ConeAndArcMeetAtConeSlantWhereTheConeCounts) {
    const GoreProfile p = DefaultProfile();
    // t / sqrt(1 + t * t) is the sine of the angle whose tangent is TanAlpha, so on the cone the
    // radius grows linearly with the position.
    const double t = p.TanAlpha;
    const double cone = p.ConeSlant * (t / std::sqrt(1 + t * t));
    // On the arc the distance past ConeSlant is divided by SphereRadius to give an angle added to
    // TangentAngle; at the tangent point that distance is zero.
    const double arc =
        p.TopRadius + p.SphereRadius * std::sin(p.TangentAngle + (0.0 / p.SphereRadius));
    EXPECT_NEAR(cone, 2032.483, 5e-4);
    EXPECT_NEAR(arc, cone, 1e-6);
    // Exactly at ConeSlant the cone branch is taken, and both formulas agree there to 1e-6.
    EXPECT_EQ(GoreProfileAt(p, p.ConeSlant).SectionRadius, cone);

    // Either side of the tangent point the branch changes and the radius stays continuous.
    const double below = GoreProfileAt(p, p.ConeSlant - 1).SectionRadius;
    const double above = GoreProfileAt(p, p.ConeSlant + 1).SectionRadius;
    // One unit below uses the cone and one unit above the arc; equal changes either side of
    // 2032.483 show that the radius has no jump.
    EXPECT_EQ(below, (p.ConeSlant - 1) * (t / std::sqrt(1 + t * t)));
    EXPECT_EQ(above,
              p.TopRadius + p.SphereRadius * std::sin(p.TangentAngle + 1.0 / p.SphereRadius));
    EXPECT_NEAR(above - cone, cone - below, 1e-3);
}

TEST(GoreProfile, ThirtyTwoStepsRoundDistancesToTheEvenNeighbour) {
    const GoreProfile p = DefaultProfile();
    // 7408 / 32 = 231.5, so step 1 lies 7176.5 and step 3 lies 6713.5 above the lower end; each
    // half goes to the even whole number, 7176 and 6714.
    const StepLayout layout = LayoutFromText("32", p.GoreSpan);
    EXPECT_EQ(layout.StepLength, 231.5);
    EXPECT_EQ(LowerEndDistance(p, StepPosition(p, 1, layout.StepLength)), 7176);  // 7176.5
    EXPECT_EQ(LowerEndDistance(p, StepPosition(p, 3, layout.StepLength)), 6714);  // 6713.5
}

TEST(GoreProfile, FractionalTopRadiusKeepsItsFractionInTheSpan) {
    // With a top radius of 378,5 the rounded MaxGoreLength is 7787 and the span keeps the half:
    // 7787 - 378.5 = 7408.5.
    const OrvoPara s = Design(GermanComma(), "378,5");
    EXPECT_EQ(RoundInt(s.MaxGoreLength), 7787);
    EXPECT_EQ(GoreSpan(s, GermanComma()), 7408.5);
}

TEST(GoreProfile, GoreCountThatIsNoNumberOrZeroFails) {
    struct Case {
        const char* goreCount;
        ErrorKind kind;
    };
    // Text that is no number fails as a conversion, while 0 reads but fails as a division; each
    // error names the gore-count field and carries the text as typed.
    for (const Case& c : {Case{"abc", ErrorKind::Conversion}, Case{"", ErrorKind::Conversion},
                          Case{"0", ErrorKind::DivisionByZero}}) {
        const OrvoPara s = Design(GermanComma(), "378", c.goreCount);
        // Capture runs the reading and the top-edge width together, so the test holds whichever of
        // the two raises the division error.
        const auto result = Capture([&] {
            const GoreProfile p = ReadGoreProfile(s, GermanComma());
            return TopEdgeProfile(p).GoreWidth;
        });
        ASSERT_FALSE(result.ok()) << c.goreCount;
        EXPECT_EQ(result.error().kind, c.kind) << c.goreCount;
        EXPECT_EQ(result.error().field, InputField::GoreCount) << c.goreCount;
        EXPECT_EQ(result.error().text, c.goreCount);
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
    // Negative counts, -0,5 among them, report the Minimum bound and fractional counts the Whole
    // bound, each with the parsed value and a limit of 0.
    for (const Case& c : {Case{"-12", RangeBound::Minimum, -12}, Case{"-0,5", RangeBound::Minimum, -0.5},
                          Case{"2,5", RangeBound::Whole, 2.5}, Case{"0,5", RangeBound::Whole, 0.5},
                          Case{"12,000001", RangeBound::Whole, 12.000001}}) {
        const OrvoPara s = Design(GermanComma(), "378", c.goreCount);
        // Only ReadGoreProfile runs inside the capture, so these range errors come from reading
        // the count, before any width is computed.
        const auto result = Capture([&] { return ReadGoreProfile(s, GermanComma()).GoreCount; });
        ASSERT_FALSE(result.ok()) << c.goreCount;
        EXPECT_EQ(result.error().kind, ErrorKind::OutOfRange) << c.goreCount;
        EXPECT_EQ(result.error().field, InputField::GoreCount) << c.goreCount;
        EXPECT_EQ(result.error().bound, c.bound) << c.goreCount;
        EXPECT_EQ(result.error().value, c.value) << c.goreCount;
        EXPECT_EQ(result.error().limit, 0.0) << c.goreCount;
        EXPECT_EQ(result.error().text, c.goreCount);
    }
    const double width = TopEdgeProfile(DefaultProfile()).GoreWidth;
    // 12 followed by the locale's own decimal separator and a zero reads as 12 and yields the same
    // top-edge width as the default design.
    for (const Locale& locale : {GermanComma(), testing_locales::GermanPoint()}) {
        const std::string twelve = std::string("12") + locale.decimalSeparator + "0";
        const GoreProfile p = ReadGoreProfile(Design(locale, "378", twelve), locale);
        EXPECT_EQ(p.GoreCount, 12.0) << twelve;
        EXPECT_EQ(TopEdgeProfile(p).GoreWidth, width) << twelve;
    }
    // -0 is 0: the division by zero it always was.
    const OrvoPara s = Design(GermanComma(), "378", "-0");
    const auto zero = Capture([&] { return TopEdgeProfile(ReadGoreProfile(s, GermanComma())).GoreWidth; });
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error().kind, ErrorKind::DivisionByZero);
}

TEST(StepLayout, StepTextsAndTheStepsTheyMake) {
    const GoreProfile p = DefaultProfile();
    struct Case {
        const char* text;
        double steps;
        std::size_t points;
    };
    // A space inside the step text is skipped ("2 0" is 20), a point gives a fraction, and "12,5"
    // reads as 12. One point is sampled for each whole step, so 2.5 gives 2, while 0.5 and -5 give
    // none. StepLength is still GoreSpan divided by the count.
    const std::vector<Case> cases = {
        {"20", 20, 20},  {"999", 999, 999}, {"1", 1, 1},     {"2 0", 20, 20}, {"1.5", 1.5, 1},
        {"2.5", 2.5, 2}, {"12,5", 12, 12},  {"0.5", 0.5, 0}, {"-5", -5, 0},
    };
    for (const auto& c : cases) {
        const StepLayout layout = LayoutFromText(c.text, p.GoreSpan);
        EXPECT_EQ(layout.Steps, c.steps) << c.text;
        EXPECT_EQ(layout.StepLength, p.GoreSpan / c.steps) << c.text;
        const auto points = SampleSteps(p, layout);
        ASSERT_EQ(points.size(), c.points) << c.text;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].Position,
                      StepPosition(p, static_cast<double>(i + 1), layout.StepLength))
                << c.text;
        }
    }
    // 1.5 steps: one step, a third of the span above the lower end.
    const auto one = SampleSteps(p, LayoutFromText("1.5", p.GoreSpan));
    EXPECT_NEAR(one.at(0).Position, p.RopeLength + p.GoreSpan / 3, 1e-9);
}

TEST(StepLayout, CountsThatLeaveNoLayoutAreRefused) {
    struct Case {
        std::string text;
        ErrorKind kind;
    };
    // Empty, non-numeric and negative-zero texts all come out as zero steps and fail on the
    // division; counts above 32767, including a text of 400 nines, overflow.
    const std::vector<Case> cases = {
        {"0", ErrorKind::DivisionByZero},   {"", ErrorKind::DivisionByZero},
        {"abc", ErrorKind::DivisionByZero}, {" -0.0", ErrorKind::DivisionByZero},
        {"32768", ErrorKind::Overflow},     {std::string(400, '9'), ErrorKind::Overflow},
    };
    for (const auto& c : cases) {
        const auto result = Capture([&] { return LayoutFromText(c.text, 7408).Steps; });
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(result.error().kind, c.kind) << c.text;
        EXPECT_EQ(result.error().field, InputField::Steps) << c.text;
        EXPECT_EQ(result.error().text, c.text);
    }
    // 32767 is the largest step count accepted.
    EXPECT_EQ(LayoutFromText("32767", 7408).Steps, 32767.0);
}
