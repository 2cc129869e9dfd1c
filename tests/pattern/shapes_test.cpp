// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope shapes beside the design: the sphere and the natural shape against their
// known figures, a profile of the builder's own against the sphere it was sampled from, and
// the design through the shape interface against the design's own pattern.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/pattern/shape_table.h"
#include "core/pattern/shapes.h"
#include "tests/pattern/pattern_measure.h"

using namespace core::pattern;
using namespace pattern_measure;
using core::ErrorKind;
using core::InputField;
using core::RangeBound;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

constexpr double kPi = std::numbers::pi;

// Builds a sphere with the given mouth, top ring and gore count (by default no mouth, no top ring
// and 12 gores). A refusal is recorded as a non-fatal failure and yields nullptr, so each caller's
// ASSERT_TRUE on the pointer ends that test instead of dereferencing null.
ShapePtr Sphere(double radius, EnvelopeCut cut = {0.0, 0.0, 12.0}) {
    const auto shape = MakeSphere(radius, cut, GermanComma());
    EXPECT_TRUE(shape.ok());
    return shape.ok() ? shape.value() : nullptr;
}

// Builds the pattern with default settings apart from the number of steps and whether the tip is
// drawn. A refusal is recorded and an empty Pattern is returned, so the remaining checks in the
// test fail instead of stopping it.
Pattern BuildFrom(const Shape& shape, double steps = 20, bool withTip = true) {
    PatternSettings settings;
    settings.steps = steps;
    settings.withTip = withTip;
    const auto pattern = BuildPattern(shape, settings, GermanComma());
    EXPECT_TRUE(pattern.ok());
    return pattern.ok() ? pattern.value() : Pattern{};
}

// "radius,height" per line: a meridian of the sphere from pole to pole.
std::string SphereProfile(double radius, int points) {
    // ReadProfile skips a header line only before the first point (see the ProfileFile cases), so
    // this line adds no point and the text yields exactly `points` points.
    std::string text = "Radius,Hoehe\n";
    for (int i = 0; i < points; ++i) {
        // The angle runs from 0 at the bottom pole to π at the top over `points` samples, so
        // `points` must be at least 2. For example, with 200 points the last sample, i = 199, has
        // angle π.
        const double angle = kPi * i / (points - 1);
        // sin(π) in double precision is about 1.2e-16, not zero, so the last radius is set to 0 to
        // put the crown exactly on the axis. Height is R·(1 − cos angle): 0 at the bottom, R at
        // the equator and 2R at the top.
        const double r = i + 1 == points ? 0.0 : radius * std::sin(angle);
        text += std::to_string(r) + "," + std::to_string(radius * (1 - std::cos(angle))) + "\n";
    }
    return text;
}

}  // namespace

// A closed sphere of radius 1500 mm. Its meridian is π·1500 ≈ 4712.39 mm, its volume 4/3·π·1.5³ ≈
// 14.137 m³, its surface 4π·1.5² m², and its 12 gores are 2π·1500/12 ≈ 785.40 mm wide at the
// equator.
TEST(Sphere, HasTheSphereFigures) {
    const ShapePtr sphere = Sphere(1500);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->Length(), 4712.4, 0.05);
    // Without a top ring the top edge is the whole meridian.
    EXPECT_NEAR(sphere->TopEdge(), sphere->Length(), 1e-9);
    EXPECT_NEAR(sphere->Volume(), 14.137, 0.0005);
    EXPECT_NEAR(sphere->Surface(), 4 * kPi * 1.5 * 1.5, 1e-9);
    EXPECT_NEAR(sphere->Height(), 3000, 1e-9);
    EXPECT_NEAR(sphere->MaxRadius(), 1500, 1e-9);
    // At takes an arc length along the meridian, so halfway along it is the equator, where the
    // radius is R.
    EXPECT_NEAR(sphere->At(sphere->Length() / 2).radius, 1500, 1e-9);

    const Pattern pattern = BuildFrom(*sphere);
    EXPECT_NEAR(pattern.goreLength, 4712.4, 0.05);
    EXPECT_NEAR(pattern.maxWidth, 785.4, 0.05);
    EXPECT_NEAR(BoundingBox(pattern.sew).x.Size(), 785.4, 0.05);
    EXPECT_NEAR(BoundingBox(pattern.sew).y.Size(), 4712.4, 0.05);
    EXPECT_EQ(pattern.goreCount, 12);
}

// Results for a cut sphere: Length, Height and Volume still run up to the top pole and lose only
// the cap below the mouth, while TopEdge stops at the top ring.
TEST(Sphere, LosesTheCapBelowTheMouthAndTheTopAboveTheTopRing) {
    // Mouth 900 and top ring 600 on a sphere of 1500: angles from the bottom pole.
    const ShapePtr sphere = Sphere(1500, {900, 600, 16});
    ASSERT_TRUE(sphere);
    const double R = 1500;
    // sin(mouth) = 900/1500 = 0.6, so the mouth lies about 36.87° up from the bottom pole. The top
    // ring of radius 600 lies on the upper half, where sin = 0.4, so its angle is π − asin(0.4).
    const double mouth = std::asin(0.6);
    const double top = kPi - std::asin(0.4);
    // The cap below the mouth is 1500·(1 − 0.8) = 300 mm high. Its volume πh²(3R − h)/3 is taken
    // off the sphere's volume, and its height is taken off 2R, giving 2700.
    const double cap = R * (1 - std::cos(mouth));
    EXPECT_NEAR(sphere->Volume(),
                (4 * kPi * R * R * R / 3 - kPi * cap * cap * (3 * R - cap) / 3) / 1e9, 1e-9);
    EXPECT_NEAR(sphere->Length(), R * (kPi - mouth), 1e-9);
    EXPECT_NEAR(sphere->TopEdge(), R * (top - mouth), 1e-9);
    EXPECT_NEAR(sphere->At(0).radius, 900, 1e-9);
    EXPECT_NEAR(sphere->At(sphere->TopEdge()).radius, 600, 1e-9);
    EXPECT_NEAR(sphere->Height(), 2 * R - cap, 1e-9);

    // Without the tip the gore ends at the top ring, 2π·600/16 wide.
    const Pattern pattern = BuildFrom(*sphere, 20, false);
    // Without the tip the gore ends at the top edge, so its length is R·(top − mouth) and not the
    // full Length.
    EXPECT_NEAR(pattern.goreLength, R * (top - mouth), 1e-9);
    EXPECT_NEAR(2 * pattern.topEdgeHalfWidth, 2 * kPi * 600 / 16, 1e-9);
    // At the mouth the sewn gore is the mouth's circumference shared by 16 gores: 2π·900/16 ≈
    // 353.4 mm.
    EXPECT_NEAR(Section(pattern.sew, 0).Size(), 2 * kPi * 900 / 16, 1e-9);
}

// A natural shape 3000 mm high with a 400 mm mouth, a 100 mm top ring and 14 gores. Stations are
// counted down from the top edge in equal parts. Station k lies at TopEdge − k·TopEdge/steps, so
// the last one falls on y = 0.
TEST(ShapePattern, StationsDivideTheGoreIntoEqualLabelledParts) {
    const auto natural = MakeNaturalShape(NaturalSize::Height, 3000, {400, 100, 14}, GermanComma());
    ASSERT_TRUE(natural.ok());
    const Shape& shape = *natural.value();
    for (const double steps : {20.0, 7.0, 999.0}) {
        const Pattern pattern = BuildFrom(shape, steps, false);
        // There are as many stations as the whole part of steps. All three values tried here are
        // whole numbers, up to 999 tiny parts.
        const int whole = static_cast<int>(steps);
        ASSERT_EQ(pattern.stations.size(), static_cast<std::size_t>(whole)) << steps;
        const double part = shape.TopEdge() / steps;
        for (int k = 1; k <= whole; ++k) {
            const Station& station = pattern.stations[k - 1];
            const double y = shape.TopEdge() - k * part;
            EXPECT_NEAR(station.y, y, 1e-6) << steps << " station " << k;
            // A station's label is its height along the gore, rounded to the nearest millimetre.
            EXPECT_EQ(station.label, static_cast<int>(std::lround(y))) << steps << " station " << k;
            // The gore's width at a station is the circumference at that point of the meridian
            // divided by the 14 gores.
            const double width = 2 * kPi * shape.At(y).radius / 14;
            EXPECT_NEAR(2 * station.halfWidth, width, 1e-9);
            // The sewn outline is compared only above the bottom station. The station's own half
            // width is still checked at y = 0.
            if (y > 0) {
                EXPECT_NEAR(Section(pattern.sew, y).Size(), width, 1e-6);
            }
        }
    }
}

// Checks the shape's solution of unit size against fixed ratios: start angle in degrees, volume
// over length cubed, height over diameter, length over diameter, and where along the meridian the
// widest radius lies.
TEST(NaturalShape, MatchesThePublishedFigures) {
    const NaturalShapeSolution& n = NaturalShape();
    const double diameter = 2 * n.maxRadius;
    EXPECT_NEAR(n.startAngle * 180 / kPi, 50.15, 0.02);
    const double volumeRatio = n.volume / std::pow(n.length, 3);
    EXPECT_GE(volumeRatio, 0.1259);
    EXPECT_LE(volumeRatio, 0.1261);
    EXPECT_NEAR(n.height / diameter, 0.985, 0.002);
    EXPECT_NEAR(n.length / diameter, 1.529, 0.001);
    EXPECT_NEAR(n.maxRadiusAt / n.length, 0.553, 0.002);
    // Lift b·V against the load T·cos θ0 at the bottom pole, with T = 2π·b.
    EXPECT_NEAR(n.volume, 2 * kPi * std::cos(n.startAngle), 1e-7 * n.volume);
}

// Asks for a closed natural shape by volume (100 m³), then for the same shape by its resulting
// height and by its resulting diameter, and expects the same balloon back each time.
TEST(NaturalShape, TakesItsSizeFromVolumeHeightOrDiameter) {
    const EnvelopeCut closed{0, 0, 12};
    const auto byVolume = MakeNaturalShape(NaturalSize::Volume, 100, closed, GermanComma());
    ASSERT_TRUE(byVolume.ok());
    const Shape& v = *byVolume.value();
    EXPECT_NEAR(v.Volume(), 100, 1e-6);
    // The volume is in m³ and the length in mm, so it is multiplied by 1e9 (mm³ per m³) before
    // dividing by the length cubed. The result matches the ratio of about 0.1260 checked above.
    EXPECT_NEAR(v.Volume() * 1e9 / std::pow(v.Length(), 3), 0.12602, 0.0001);
    EXPECT_NEAR(v.At(0).radius, 0, 1e-9);
    // Checked by exact equality, not within a tolerance: the crown's radius must be exactly zero.
    EXPECT_EQ(v.At(v.Length()).radius, 0.0);  // the top exactly on the axis

    // The same balloon, asked for by its height and by its diameter.
    const auto byHeight = MakeNaturalShape(NaturalSize::Height, v.Height(), closed, GermanComma());
    const auto byDiameter =
        MakeNaturalShape(NaturalSize::Diameter, 2 * v.MaxRadius(), closed, GermanComma());
    ASSERT_TRUE(byHeight.ok() && byDiameter.ok());
    for (const Shape* other : {byHeight.value().get(), byDiameter.value().get()}) {
        EXPECT_NEAR(other->Volume(), 100, 1e-6);
        EXPECT_NEAR(other->Length(), v.Length(), 1e-6);
        // Comparing the radius 1000 mm along the meridian checks the shape itself, beyond its
        // summary figures.
        EXPECT_NEAR(other->At(1000).radius, v.At(1000).radius, 1e-6);
    }

    // With a mouth of 500 mm the envelope above it still holds 100 m³: it is cut from a
    // larger closed shape.
    const auto cut = MakeNaturalShape(NaturalSize::Volume, 100, {500, 0, 12}, GermanComma());
    ASSERT_TRUE(cut.ok());
    // With a mouth, the arc length starts at the mouth, where the radius is 500. Because the 100
    // m³ is counted above the mouth only, the shape is cut from a larger closed one and is wider.
    EXPECT_NEAR(cut.value()->At(0).radius, 500, 1e-6);
    EXPECT_NEAR(cut.value()->Volume(), 100, 1e-9);
    EXPECT_GT(cut.value()->MaxRadius(), v.MaxRadius());
}

namespace {

// Number of equal arc-length steps Measure takes along the meridian.
constexpr int kMeasureSteps = 20000;

// The envelope measured on its meridian, apart from the figures the shape keeps: discs
// π·ρ²·dz by the trapezoidal rule, the crown's height above the mouth's plane, and twice the
// greatest radius met.
struct Measured {
    // Volume is in m³. Height and diameter are in millimetres, like the meridian.
    double volume = 0.0;  // m³
    double height = 0.0;
    double diameter = 0.0;
};

// Walks the meridian from the mouth to the crown in equal arc-length steps, adding a trapezoid of
// the disc areas π·ρ² times each rise in height. The widest radius is taken only from the sampled
// points.
Measured Measure(const Shape& shape) {
    Measured m;
    MeridianPoint last = shape.At(0);
    double widest = last.radius;
    for (int i = 1; i <= kMeasureSteps; ++i) {
        const MeridianPoint p = shape.At(shape.Length() * i / kMeasureSteps);
        // For example, radii of 1000 and 1002 mm over a 2 mm rise add π·(1e6 + 1.004e6)/2·2/1e9 ≈
        // 0.0063 m³.
        m.volume += kPi * (last.radius * last.radius + p.radius * p.radius) / 2 *
                    (p.height - last.height) / 1e9;
        widest = std::max(widest, p.radius);
        last = p;
    }
    // The height is the crown's height above the mouth's plane, not above any cut-off bottom pole.
    m.height = shape.At(shape.Length()).height - shape.At(0).height;
    m.diameter = 2 * widest;
    return m;
}

}  // namespace

// Each size asked for is that of the envelope as built, between the mouth's plane and the
// crown: from the smallest to the largest size, with no mouth, the default one and mouths
// close to the widest the size allows.
TEST(NaturalShape, IsBuiltToTheSizeAskedForAboveItsMouth) {
    struct Case {
        NaturalSize kind;
        double size;
        double mouth;
        // The gore count is a double because EnvelopeCut takes it as one; a count that is not
        // whole is refused (see 12.5 below).
        double gores;
    };
    // Mouths close to the widest allowed include diameter 1000 with mouth 490 against the limit of
    // half the diameter, 500. Sizes run from 0.01 m³ and 100 mm up to 15000 mm, 4000 m³ and 20000
    // mm.
    const Case cases[] = {
        {NaturalSize::Height, 2600, 300, 12},     {NaturalSize::Height, 2600, 0, 12},
        {NaturalSize::Height, 100, 0, 4},         {NaturalSize::Height, 1000, 450, 8},
        {NaturalSize::Height, 1000, 1100, 8},     {NaturalSize::Height, 15000, 6000, 24},
        {NaturalSize::Volume, 10, 300, 12},       {NaturalSize::Volume, 0.01, 0, 6},
        {NaturalSize::Volume, 1, 500, 12},        {NaturalSize::Volume, 100, 2000, 16},
        {NaturalSize::Volume, 4000, 300, 12},     {NaturalSize::Diameter, 2700, 300, 12},
        {NaturalSize::Diameter, 100, 0, 3},       {NaturalSize::Diameter, 1000, 490, 8},
        {NaturalSize::Diameter, 20000, 5000, 32},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.kind)) + " " +
                                 std::to_string(c.size) + " mouth " + std::to_string(c.mouth);
        const auto made = MakeNaturalShape(c.kind, c.size, {c.mouth, 0, c.gores}, GermanComma());
        ASSERT_TRUE(made.ok()) << name;
        const Shape& shape = *made.value();
        // Arc length 0 is the mouth, so the radius there is the mouth asked for (0 when closed).
        EXPECT_NEAR(shape.At(0).radius, c.mouth, 1e-6) << name;
        EXPECT_EQ(shape.At(shape.Length()).radius, 0.0) << name;  // the crown on the axis
        const Measured m = Measure(shape);
        switch (c.kind) {
            case NaturalSize::Height:
                // The numerical measure is held to 0.1 %; the shape's own figure must equal the
                // size asked for to 1e-9 of it.
                EXPECT_NEAR(m.height, c.size, 0.001 * c.size) << name;
                EXPECT_NEAR(shape.Height(), c.size, 1e-9 * c.size) << name;
                break;
            case NaturalSize::Volume:
                EXPECT_NEAR(m.volume, c.size, 0.01) << name;
                EXPECT_NEAR(shape.Volume(), c.size, 1e-9 * c.size) << name;
                break;
            case NaturalSize::Diameter:
                EXPECT_NEAR(m.diameter, c.size, 0.001 * c.size) << name;
                EXPECT_NEAR(2 * shape.MaxRadius(), c.size, 1e-9 * c.size) << name;
                break;
        }
        // The figures the summary shows are those of the meridian.
        EXPECT_NEAR(shape.Volume(), m.volume, 1e-6 * m.volume) << name;
        EXPECT_NEAR(shape.Height(), m.height, 1e-9 * m.height) << name;
        EXPECT_NEAR(2 * shape.MaxRadius(), m.diameter, 1e-6 * m.diameter) << name;
    }
}

// A size the shape cannot reach names that size, with the limit it can reach; a mouth too
// wide for the size names the mouth, with the size as what set the limit. Each limit is
// where the refusal starts: just inside it the shape is built.
TEST(NaturalShape, RefusesASizeItCannotReachNamingThatSize) {
    // field is the input named as out of range and bound the side refused. limitFrom is the other
    // input that set the limit, or None when the limit is the size's own.
    struct Case {
        NaturalSize kind;
        double size;
        double mouth;
        InputField field;
        RangeBound bound;
        InputField limitFrom;
    };
    const Case cases[] = {
        {NaturalSize::Height, 20000, 9000, InputField::ShapeHeight, RangeBound::Maximum,
         InputField::None},
        {NaturalSize::Height, 1, 0, InputField::ShapeHeight, RangeBound::Minimum, InputField::None},
        {NaturalSize::Height, 100, 300, InputField::OpeningRadius, RangeBound::Maximum,
         InputField::ShapeHeight},
        {NaturalSize::Volume, 4125, 3000, InputField::ShapeVolume, RangeBound::Maximum,
         InputField::None},
        {NaturalSize::Volume, 1e-8, 0, InputField::ShapeVolume, RangeBound::Minimum,
         InputField::None},
        {NaturalSize::Volume, 0.01, 300, InputField::OpeningRadius, RangeBound::Maximum,
         InputField::ShapeVolume},
        {NaturalSize::Diameter, 21000, 0, InputField::ShapeDiameter, RangeBound::Maximum,
         InputField::None},
        {NaturalSize::Diameter, 600, 301, InputField::OpeningRadius, RangeBound::Maximum,
         InputField::ShapeDiameter},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.kind)) + " " +
                                 std::to_string(c.size) + " mouth " + std::to_string(c.mouth);
        const auto refused = MakeNaturalShape(c.kind, c.size, {c.mouth, 0, 12}, GermanComma());
        ASSERT_FALSE(refused.ok()) << name;
        const core::CalcError& e = refused.error();
        EXPECT_EQ(e.kind, ErrorKind::OutOfRange) << name;
        EXPECT_EQ(e.field, c.field) << name;
        EXPECT_EQ(e.bound, c.bound) << name;
        // Only the first entry of limitFrom is checked.
        EXPECT_EQ(e.limitFrom[0], c.limitFrom) << name;
        // Just inside the limit: the size itself, or the mouth.
        const double inside =
            e.bound == RangeBound::Maximum ? e.limit * (1 - 1e-6) : e.limit * (1 + 1e-6);
        // If the mouth was named, only the mouth moves inside the limit and the size stays.
        // Otherwise the size moves and the mouth stays.
        const bool sizeNamed = c.field != InputField::OpeningRadius;
        const auto built = MakeNaturalShape(c.kind, sizeNamed ? inside : c.size,
                                            {sizeNamed ? c.mouth : inside, 0, 12}, GermanComma());
        EXPECT_TRUE(built.ok()) << name << " at " << inside;
    }
    // The widest mouth of a diameter is half of it.
    const auto wide = MakeNaturalShape(NaturalSize::Diameter, 600, {301, 0, 12}, GermanComma());
    EXPECT_NEAR(wide.error().limit, 300, 1e-9);
    // The error keeps the refused value as written in the locale's notation.
    EXPECT_EQ(wide.error().text, "301");
}

// A 200-point profile of a 1500 mm sphere, built at 50 steps, must match the sphere's own gore to
// within half a millimetre in length and width, a quarter millimetre in station half width, and
// 0.001 m³ in volume.
TEST(ProfileShape, SampledFromASphereGivesTheSpheresGore) {
    const auto points = ReadProfile(SphereProfile(1500, 200));
    ASSERT_TRUE(points.ok());
    // The header line adds no point, so 200 lines of numbers give 200 points.
    ASSERT_EQ(points.value().size(), 200u);
    const auto profile = MakeProfileShape(points.value(), {0, 0, 12}, GermanComma());
    ASSERT_TRUE(profile.ok());
    const ShapePtr sphere = Sphere(1500);
    const Pattern fromProfile = BuildFrom(*profile.value(), 50);
    const Pattern fromSphere = BuildFrom(*sphere, 50);
    EXPECT_NEAR(fromProfile.goreLength, fromSphere.goreLength, 0.5);
    EXPECT_NEAR(fromProfile.maxWidth, fromSphere.maxWidth, 0.5);
    ASSERT_EQ(fromProfile.stations.size(), fromSphere.stations.size());
    for (std::size_t i = 0; i < fromSphere.stations.size(); ++i) {
        EXPECT_NEAR(fromProfile.stations[i].y, fromSphere.stations[i].y, 0.5) << i;
        EXPECT_NEAR(fromProfile.stations[i].halfWidth, fromSphere.stations[i].halfWidth, 0.25) << i;
    }
    EXPECT_NEAR(profile.value()->Volume(), sphere->Volume(), 0.001);
}

// The profile's points are {radius, height}. The last point stops 400 mm off the axis at height
// 2000, and the shape closes it with a level line to the axis.
TEST(ProfileShape, ClosesAnOpenCrownAcrossToTheAxis) {
    const auto shape = MakeProfileShape({{0, 0}, {800, 600}, {1000, 1400}, {400, 2000}}, {0, 0, 10},
                                        GermanComma());
    ASSERT_TRUE(shape.ok());
    const Shape& s = *shape.value();
    EXPECT_NEAR(s.At(s.Length()).radius, 0, 1e-9);
    // That level closing line makes up the last 400 mm of arc length, so 200 mm before the end the
    // radius is 200 at the same height of 2000.
    EXPECT_NEAR(s.At(s.Length() - 200).radius, 200, 1e-6);
    EXPECT_NEAR(s.At(s.Length() - 200).height, 2000, 1e-6);
    EXPECT_NEAR(s.Height(), 2000, 1e-6);
}

TEST(ProfileFile, ReadsPointsAndNamesTheLineOfABadOne) {
    struct Case {
        std::string text;
        bool ok;
        ErrorKind kind;
        // line is the text line named by the error, counting blank and comment lines. A line of 0
        // means the error names no line.
        int line;
    };
    // Both accepted texts give three points. The first uses commas between fields after a comment,
    // a header and a blank line. The second uses semicolons with a decimal comma and a CRLF
    // ending. The refused texts cover a word for a number, three fields, one field, a negative
    // radius, a repeated point, too few points, a header after a point, and a number too large for
    // a double.
    const std::vector<Case> cases = {
        {"# Hülle\nradius,height\n\n0,0\n100.5,50\n0,100\n", true, ErrorKind::Conversion, 0},
        {"0;0\n100,5;50\r\n0;100\n", true, ErrorKind::Conversion, 0},
        {"0,0\n100,50\nhundert,70\n0,100\n", false, ErrorKind::Conversion, 3},
        {"0,0\n100,50,3\n0,100\n", false, ErrorKind::Conversion, 2},
        {"0,0\n100\n0,100\n", false, ErrorKind::Conversion, 2},
        {"0,0\n\n# Kommentar\n-5,50\n0,100\n", false, ErrorKind::OutOfRange, 4},
        {"0,0\n100,50\n100,50\n0,100\n", false, ErrorKind::OutOfRange, 3},
        {"0,0\n100,50\n", false, ErrorKind::OutOfRange, 0},
        {"0,0\nradius,height\n0,100\n", false, ErrorKind::Conversion, 2},
        {"0,0\n1e999,3\n0,100\n", false, ErrorKind::Conversion, 2},
    };
    for (const Case& c : cases) {
        const auto points = ReadProfile(c.text);
        ASSERT_EQ(points.ok(), c.ok) << c.text;
        if (c.ok) {
            ASSERT_EQ(points.value().size(), 3u) << c.text;
            // The second point's radius is 100.5 whether it was written 100.5 or 100,5.
            EXPECT_EQ(points.value()[1].radius, 100.5) << c.text;
            EXPECT_EQ(points.value()[2].height, 100.0) << c.text;
            continue;
        }
        EXPECT_EQ(points.error().kind, c.kind) << c.text;
        EXPECT_EQ(points.error().field, InputField::Profile) << c.text;
        EXPECT_EQ(points.error().line, c.line) << c.text;
    }
}

TEST(Shapes, RefuseWhatCannotBeCut) {
    struct Case {
        core::Result<ShapePtr> result;
        ErrorKind kind;
        InputField field;
        RangeBound bound;
        double limit;
    };
    // A sphere's meridian is πR, and a meridian is limited to 32000 mm, so the largest radius is
    // 32000/π ≈ 10185.9. A radius of 10186 is just over it.
    const double largestSphere = 32000 / kPi;
    const NaturalShapeSolution& n = NaturalShape();
    // The unit natural shape scaled until its meridian is 32000 mm: volume grows with the cube of
    // the scale, and dividing by 1e9 turns mm³ into m³ (about 4129 m³).
    const double largestVolume = n.volume * std::pow(32000 / n.length, 3) / 1e9;
    // Each result is computed when the table is built, and every case must be refused with the
    // kind, field, bound and limit given beside it.
    const std::vector<Case> cases = {
        {MakeSphere(1500, {1600, 0, 12}, GermanComma()), ErrorKind::OutOfRange,
         InputField::OpeningRadius, RangeBound::Maximum, 1500},
        {MakeSphere(1500, {0, 1500.5, 12}, GermanComma()), ErrorKind::OutOfRange,
         InputField::TopRadius, RangeBound::Maximum, 1500},
        {MakeSphere(1500, {0, 0, 0}, GermanComma()), ErrorKind::DivisionByZero,
         InputField::GoreCount, RangeBound::None, 0},
        {MakeSphere(1500, {0, 0, 12.5}, GermanComma()), ErrorKind::OutOfRange,
         InputField::GoreCount, RangeBound::Whole, 0},
        {MakeSphere(1500, {-1, 0, 12}, GermanComma()), ErrorKind::OutOfRange,
         InputField::OpeningRadius, RangeBound::Minimum, 0},
        {MakeSphere(10186, {0, 0, 12}, GermanComma()), ErrorKind::OutOfRange,
         InputField::SphereRadius, RangeBound::Maximum, largestSphere},
        {MakeNaturalShape(NaturalSize::Volume, 4200, {0, 0, 12}, GermanComma()),
         ErrorKind::OutOfRange, InputField::ShapeVolume, RangeBound::Maximum, largestVolume},
        {MakeNaturalShape(NaturalSize::Height, 0, {0, 0, 12}, GermanComma()), ErrorKind::OutOfRange,
         InputField::ShapeHeight, RangeBound::Minimum, 0},
        {MakeNaturalShape(NaturalSize::Diameter, std::nan(""), {0, 0, 12}, GermanComma()),
         ErrorKind::Conversion, InputField::ShapeDiameter, RangeBound::None, 0},
        {MakeProfileShape({{0, 0}, {100, 50}, {0, 40000}}, {0, 0, 12}, GermanComma()),
         ErrorKind::OutOfRange, InputField::Profile, RangeBound::Maximum, 32000},
        // Too small for any gore, or nothing enclosed.
        {MakeSphere(3, {0, 0, 12}, GermanComma()), ErrorKind::OutOfRange, InputField::SphereRadius,
         RangeBound::Minimum, 10 / kPi},
        {MakeNaturalShape(NaturalSize::Height, 1, {0, 0, 12}, GermanComma()), ErrorKind::OutOfRange,
         InputField::ShapeHeight, RangeBound::Minimum, 10 * n.height / n.length},
        // Up the axis: the meridian touches it at its second point.
        {MakeProfileShape({{0, 0}, {0, 100}, {0, 200}}, {0, 0, 12}, GermanComma()),
         ErrorKind::OutOfRange, InputField::Profile, RangeBound::Minimum, 0},
        // Back to the axis between mouth and crown: the envelope would be pinched shut.
        {MakeProfileShape({{300, 0}, {1200, 800}, {0, 1600}, {910, 2600}, {0, 2900}}, {300, 0, 12},
                          GermanComma()),
         ErrorKind::OutOfRange, InputField::Profile, RangeBound::Minimum, 0},
        {MakeProfileShape({{0, 0}, {100, 0}, {200, 0}}, {0, 0, 12}, GermanComma()),
         ErrorKind::OutOfRange, InputField::Profile, RangeBound::None, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_FALSE(c.result.ok()) << i;
        EXPECT_EQ(c.result.error().kind, c.kind) << i;
        EXPECT_EQ(c.result.error().field, c.field) << i;
        EXPECT_EQ(c.result.error().bound, c.bound) << i;
        // The tolerance is absolute for limits near zero and relative for large ones, such as
        // 1e-6·(1 + 10185.9) for the largest sphere.
        EXPECT_NEAR(c.result.error().limit, c.limit, 1e-6 * (1 + c.limit)) << i;
    }
    EXPECT_NEAR(largestVolume, 4129, 5);  // about 4,000 m³ at a meridian of 32 m

    const auto pinched = MakeProfileShape(
        {{300, 0}, {1200, 800}, {0, 1600}, {910, 2600}, {0, 2900}}, {300, 0, 12}, GermanComma());
    // The pinched profile's error names its third point, counting points from 1, and shows that
    // point as its text.
    EXPECT_EQ(pinched.error().line, 3);
    EXPECT_EQ(pinched.error().text, "0; 1600");

    // The refused value in the user's notation.
    EXPECT_EQ(MakeSphere(1500, {0, 1500.5, 12}, GermanComma()).error().text, "1500,5");
    EXPECT_EQ(MakeSphere(1500, {0, 1500.5, 12}, GermanPoint()).error().text, "1500.5");
}

// For two design states, building the pattern through the design shape must give exactly the same
// numbers as building it from the design itself. The coordinates, labels and half widths are
// compared with exact equality, with and without the tip, on sheets so the gore is split into
// pieces.
TEST(DesignShape, GivesTheDesignsOwnPattern) {
    for (const std::string top : {"378", "0"}) {
        const core::OrvoPara state = gore_designs::Design(GermanComma(), top);
        const auto design = MakeDesignShape(state, GermanComma());
        ASSERT_TRUE(design.ok());
        const Shape& shape = *design.value();
        EXPECT_EQ(shape.Length(), state.MaxGoreLength);
        EXPECT_EQ(shape.Volume(), state.Volume);
        // Every design state tried here has a mouth radius of 623 at arc length 0.
        EXPECT_NEAR(shape.At(0).radius, 623, 1e-9);
        for (const bool withTip : {true, false}) {
            PatternSettings settings;
            settings.withTip = withTip;
            settings.steps = 37;
            settings.material.kind = MaterialKind::Sheet;
            const auto viaShape = BuildPattern(shape, settings, GermanComma());
            const auto direct = BuildPattern(state, settings, GermanComma());
            ASSERT_TRUE(viaShape.ok() && direct.ok());
            const Pattern& a = viaShape.value();
            const Pattern& b = direct.value();
            ASSERT_EQ(a.sew.size(), b.sew.size());
            for (std::size_t i = 0; i < a.sew.size(); ++i) {
                EXPECT_EQ(a.sew[i].x, b.sew[i].x);
                EXPECT_EQ(a.sew[i].y, b.sew[i].y);
            }
            ASSERT_EQ(a.stations.size(), b.stations.size());
            for (std::size_t i = 0; i < a.stations.size(); ++i) {
                EXPECT_EQ(a.stations[i].label, b.stations[i].label);
                EXPECT_EQ(a.stations[i].halfWidth, b.stations[i].halfWidth);
            }
            EXPECT_EQ(a.pieces.size(), b.pieces.size());
            EXPECT_EQ(a.summary.areaInAll, b.summary.areaInAll);
        }
        // Below the top edge the meridian is the table's profile.
        for (const double y : {0.0, 500.0, 2000.0, shape.TopEdge() - 1}) {
            const auto point = ProfileAt(state, GermanComma(), y);
            ASSERT_TRUE(point.ok());
            EXPECT_NEAR(shape.At(y).radius, point.value().SectionRadius, 1e-6) << y;
        }
    }
}

// For the 1500 mm sphere at 20 steps the table has 22 rows, not all of them stations. The widest
// gore, 785.398 mm, is listed rounded as 785.
TEST(ShapeTable, ListsLengthAndWidthPerStation) {
    const ShapePtr sphere = Sphere(1500);
    ASSERT_TRUE(sphere);
    const auto built = BuildShapeTable(*sphere, 20, GermanComma());
    ASSERT_TRUE(built.ok());
    const ShapeTable& table = built.value();
    ASSERT_EQ(table.rows.size(), 22u);
    EXPECT_EQ(table.maxRoundedWidth, 785);
    EXPECT_NEAR(table.maxWidth, 785.398, 0.001);
    // Every station row is the gore's width at that length.
    for (const ShapeTableRow& row : table.rows) {
        if (row.kind != ShapeTableRow::Kind::Station) continue;
        // A station's length is arc length from the bottom pole, so its radius is
        // 1500·sin(length/1500), and its width is that circumference over 12 gores.
        EXPECT_NEAR(row.width, 2 * kPi * 1500 * std::sin(row.length / 1500) / 12, 1e-9);
    }

    // Zero steps would divide the meridian by zero, and the error names the Steps field.
    const auto none = BuildShapeTable(*sphere, 0, GermanComma());
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind, ErrorKind::DivisionByZero);
    EXPECT_EQ(none.error().field, InputField::Steps);
}

TEST(ShapePattern, RefusesAGoreNarrowerThanTheOffsetGrid) {
    // 32767 gores of a 10 mm meridian are 0.6 µm wide: nothing is left to cut, for a new
    // shape as for a tiny design, and the pattern says so instead of failing later.
    PatternSettings settings;
    // With no allowances, nothing but the gore itself is left to cut.
    settings.allowances = {0, 0, 0, 0};
    settings.material.kind = MaterialKind::Sheet;
    // Radius 3.2 gives a meridian of π·3.2 ≈ 10.05 mm, just above the 10 mm minimum. Its equator
    // of 2π·3.2 ≈ 20.1 mm spread over 32767 gores is about 0.61 µm per gore.
    const ShapePtr sphere = Sphere(3.2, {0, 0, 32767});
    ASSERT_TRUE(sphere);
    const auto fromSphere = BuildPattern(*sphere, settings, GermanComma());
    ASSERT_FALSE(fromSphere.ok());
    EXPECT_EQ(fromSphere.error().kind, ErrorKind::OutOfRange);

    core::OrvoPara design;
    // A tiny design built from raw inputs must be refused by the pattern in the same way as the
    // new shape.
    ASSERT_TRUE(core::ComputeEnvelope({"44", "0", "1", "0", "32767"}, design, GermanComma()).ok());
    const auto fromDesign = BuildPattern(design, settings, GermanComma());
    ASSERT_FALSE(fromDesign.ok());
    EXPECT_EQ(fromDesign.error().kind, ErrorKind::OutOfRange);
}
