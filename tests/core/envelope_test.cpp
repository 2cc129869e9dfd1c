// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/envelope.h"
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// The default design as texts in the order alpha 44, opening radius r 623, sphere radius R 2300,
// top radius E 378 and gore count N 12.
EnvelopeInputs Defaults() { return {"44", "623", "2300", "378", "12"}; }

// Agreement to the digits the reference values carry: within half a unit of the last one.
void ExpectNear(double actual, double expected, double halfUnit, const char* what) {
    EXPECT_NEAR(actual, expected, halfUnit) << what;
}

}  // namespace

// One run fills the state with every intermediate and returns five texts: the volume with one
// decimal, then radius, height, rope and gore length as whole numbers.
TEST(ComputeEnvelope, DefaultDesignIntermediatesAndTexts) {
    OrvoPara s;
    const auto result = ComputeEnvelope(Defaults(), s, GermanComma());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), (EnvelopeTexts{"76,2", "2678", "6002", "897", "7786"}));

    // The line break and the five-decimal pi are compared exactly. Alpha is 44 degrees in radians
    // with that pi: 44 × 3.14159 / 180 ≈ 0.7679442.
    EXPECT_EQ(s.LineBreak, "\r\n");
    EXPECT_EQ(s.Pi, 3.14159);
    ExpectNear(s.Alpha, 0.7679442, 5e-8, "Alpha");
    ExpectNear(s.TanAlpha, 0.9656875, 5e-8, "TanAlpha");
    ExpectNear(s.CenterHeight, 3702.413, 5e-4, "CenterHeight");
    ExpectNear(s.RopeLength, 896.8443, 5e-5, "RopeLength");
    // TanAlpha × TangentHeight is the tangent circle's radius, 0.9656875 × 2104.700 ≈ 2032.48.
    // InputsOutOfRange uses it as the upper bound for the opening radius.
    ExpectNear(s.TangentHeight, 2104.700, 5e-4, "TangentHeight");
    ExpectNear(s.ConeSlant, 2925.876, 5e-4, "ConeSlant");
    ExpectNear(s.TangentAngle, 0.8028521, 5e-8, "TangentAngle");
    ExpectNear(s.MeridianLength, 8304.973, 5e-4, "MeridianLength");
    ExpectNear(s.MaxGoreLength, 7786.128, 5e-4, "MaxGoreLength");
    // Volume, height and radius are held already rounded to what the texts show, so they compare
    // exactly. RopeLength 896.84 and MaxGoreLength 7786.13 are held unrounded and only their texts
    // round.
    EXPECT_EQ(s.Volume, 76.2);
    EXPECT_EQ(s.Height, 6002);
    EXPECT_EQ(s.BalloonRadius, 2678);
    // The opening radius and gore count keep the text as typed, not a number.
    EXPECT_EQ(s.OpeningRadius, "623");
    EXPECT_EQ(s.GoreCount, "12");
    // This calculation leaves the surface area unset.
    EXPECT_FALSE(s.SurfaceArea.has_value());

    // The same inputs in the point locale change only the volume's separator. The state is reused
    // here, already filled by the first run.
    const auto point = ComputeEnvelope(Defaults(), s, GermanPoint());
    ASSERT_TRUE(point.ok());
    EXPECT_EQ(point.value()[0], "76.2");
}

TEST(ComputeEnvelope, OtherDesigns) {
    struct Case {
        EnvelopeInputs in;
        EnvelopeTexts texts;  // volume, radius, height, rope, gore length
    };
    // The radius text is R + E: 1425 + 250 = 1675, 1803 + 316 = 2119 and 2300 + 378 = 2678. With E
    // 0 the radius falls to R alone, 2300. E 378,5 is read with the comma locale and moves each
    // whole-number result by one.
    const std::vector<Case> cases = {
        {{"35", "500", "1425", "250", "12"}, {"19,4", "1675", "4266", "872", "4958"}},
        {{"35", "633", "1803", "316", "16"}, {"39,4", "2119", "5398", "1104", "6272"}},
        // At 90 degrees the tangent circle has the radius E (+ 0.003): a mouth up to E fits.
        {{"90", "378", "2300", "378", "12"}, {"72,8", "2678", "4600", "378", "7604"}},
        {{"44", "623", "2300", "0", "12"}, {"52,4", "2300", "5611", "897", "6864"}},
        {{"44", "623", "2300", "378,5", "12"}, {"76,2", "2679", "6003", "897", "7787"}},
        // The gore count is never read here.
        {{"44", "623", "2300", "378", ""}, {"76,2", "2678", "6002", "897", "7786"}},
        {{"44", "623", "2300", "378", "abc"}, {"76,2", "2678", "6002", "897", "7786"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh state, so nothing carries over from the previous case.
        OrvoPara s;
        const auto result = ComputeEnvelope(c.in, s, GermanComma());
        ASSERT_TRUE(result.ok()) << c.in.alpha << "/" << c.in.topRadius;
        EXPECT_EQ(result.value(), c.texts) << c.in.alpha << "/" << c.in.topRadius;
    }
    // An opening radius of 0 gives no rope. The gore then reaches 8683 instead of 7786, and the
    // volume grows from 76.2 to 76.4.
    OrvoPara s;
    ASSERT_TRUE(ComputeEnvelope({"44", "0", "2300", "378", "12"}, s, GermanComma()).ok());
    EXPECT_EQ(s.Volume, 76.4);
    EXPECT_EQ(s.RopeLength, 0.0);
    EXPECT_EQ(TryRoundInt(s.MaxGoreLength).value(), 8683);
}

TEST(ComputeEnvelope, FailuresKeepTheLastCompletedState) {
    struct Case {
        EnvelopeInputs in;
        ErrorKind kind;
        InputField field;
    };
    // Alpha 0 and R 0 fail by division and name no field. A text that does not parse names its
    // field. Under the comma locale "378.5" is unreadable, while "378,5" computes in OtherDesigns.
    const std::vector<Case> cases = {
        {{"0", "623", "2300", "378", "12"}, ErrorKind::DivisionByZero, InputField::None},
        {{"44", "623", "0", "378", "12"}, ErrorKind::DivisionByZero, InputField::None},
        {{"abc", "623", "2300", "378", "12"}, ErrorKind::Conversion, InputField::Alpha},
        {{"44", "", "2300", "378", "12"}, ErrorKind::Conversion, InputField::OpeningRadius},
        {{"44", "623", "x", "378", "12"}, ErrorKind::Conversion, InputField::SphereRadius},
        {{"44", "623", "2300", "378.5", "12"}, ErrorKind::Conversion, InputField::TopRadius},
        {{"1", "623", "2300", "378", "12"}, ErrorKind::Overflow, InputField::None},
        // A volume of 3276.75 m³ or more no longer fits k = RoundInt(Volume × 10).
        {{"44", "623", "9000", "378", "12"}, ErrorKind::Overflow, InputField::None},
        {{"44", "623", "99999999", "378", "12"}, ErrorKind::Overflow, InputField::None},
    };
    // SurfaceArea is set by hand because the calculation never writes it. A failed run must still
    // leave it as it was.
    OrvoPara s;
    ASSERT_TRUE(ComputeEnvelope(Defaults(), s, GermanComma()).ok());
    s.SurfaceArea = 86.0306;
    const OrvoPara before = s;
    // Every failing case runs on the same state, so each one must leave it as the default run left
    // it.
    for (const auto& c : cases) {
        const auto result = ComputeEnvelope(c.in, s, GermanComma());
        ASSERT_FALSE(result.ok()) << c.in.alpha << "/" << c.in.sphereRadius;
        EXPECT_EQ(result.error().kind, c.kind) << c.in.alpha << "/" << c.in.sphereRadius;
        EXPECT_EQ(result.error().field, c.field) << c.in.alpha;
        EXPECT_EQ(s.Alpha, before.Alpha);
        EXPECT_EQ(s.SphereRadius, before.SphereRadius);
        EXPECT_EQ(s.TopRadius, before.TopRadius);
        EXPECT_EQ(s.MaxGoreLength, before.MaxGoreLength);
        EXPECT_EQ(s.Volume, before.Volume);
        EXPECT_EQ(s.SurfaceArea, before.SurfaceArea);
    }
}

// Values no envelope can have are refused right where the step that converts them reads
// them; the error carries the bound and its value. Just inside every bound computes.
TEST(ComputeEnvelope, InputsOutOfRange) {
    // The error also reports which end of the range was crossed and that end's value.
    struct Case {
        EnvelopeInputs in;
        ErrorKind kind;
        InputField field;
        RangeBound bound;
        double limit;
    };
    constexpr double kTangentRadius = 2032.4825771443395;  // E + R cos alpha of the defaults
    // Read together, the mixed cases give the order of the checks. Alpha comes first, then E, then
    // R, then the divisions by alpha and by R. Only after those is r compared with the tangent
    // circle.
    const std::vector<Case> cases = {
        {{"-0,001", "623", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::Alpha,
         RangeBound::Minimum,
         0},
        {{"90,001", "623", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::Alpha,
         RangeBound::Maximum,
         90},
        {{"100", "623", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::Alpha,
         RangeBound::Maximum,
         90},
        {{"44", "623", "2300", "-0,001", "12"},
         ErrorKind::OutOfRange,
         InputField::TopRadius,
         RangeBound::Minimum,
         0},
        {{"44", "623", "-0,001", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::SphereRadius,
         RangeBound::Minimum,
         0},
        {{"44", "-0,001", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::OpeningRadius,
         RangeBound::Minimum,
         0},
        {{"44", "2033", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::OpeningRadius,
         RangeBound::Maximum,
         kTangentRadius},
        {{"44", "5000", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::OpeningRadius,
         RangeBound::Maximum,
         kTangentRadius},
        {{"90", "623", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::OpeningRadius,
         RangeBound::Maximum,
         378.0030516282623},
        // Which step fails first decides.
        {{"0", "623", "-1", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::SphereRadius,
         RangeBound::Minimum,
         0},
        {{"-1", "623", "2300", "abc", "12"},
         ErrorKind::OutOfRange,
         InputField::Alpha,
         RangeBound::Minimum,
         0},
        {{"44", "623", "-1", "-1", "12"},
         ErrorKind::OutOfRange,
         InputField::TopRadius,
         RangeBound::Minimum,
         0},
        {{"44", "-1", "-1", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::SphereRadius,
         RangeBound::Minimum,
         0},
        {{"44", "abc", "-1", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::SphereRadius,
         RangeBound::Minimum,
         0},
        {{"44", "623", "-1", "abc", "12"},
         ErrorKind::Conversion,
         InputField::TopRadius,
         RangeBound::None,
         0},
        {{"100", "abc", "2300", "378", "12"},
         ErrorKind::OutOfRange,
         InputField::Alpha,
         RangeBound::Maximum,
         90},
        // Division by zero where the Parts have it: alpha 0 in step 6, R 0 in step 10, both
        // before the mouth is compared with the tangent circle.
        {{"0", "-1", "2300", "378", "12"},
         ErrorKind::DivisionByZero,
         InputField::None,
         RangeBound::None,
         0},
        {{"44", "5000", "0", "378", "12"},
         ErrorKind::DivisionByZero,
         InputField::None,
         RangeBound::None,
         0},
    };
    OrvoPara s;
    ASSERT_TRUE(ComputeEnvelope(Defaults(), s, GermanComma()).ok());
    // Every refusal below must leave the opening radius text and the volume of the default run.
    const OrvoPara before = s;
    for (const auto& c : cases) {
        const std::string name =
            c.in.alpha + "/" + c.in.openingRadius + "/" + c.in.sphereRadius + "/" + c.in.topRadius;
        const auto result = ComputeEnvelope(c.in, s, GermanComma());
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error().kind, c.kind) << name;
        EXPECT_EQ(result.error().field, c.field) << name;
        EXPECT_EQ(result.error().bound, c.bound) << name;
        EXPECT_NEAR(result.error().limit, c.limit, 1e-9) << name;
        EXPECT_EQ(s.OpeningRadius, before.OpeningRadius) << name;
        EXPECT_EQ(s.Volume, before.Volume) << name;
    }
    // Besides the bound, a refusal carries the refused value as a number and as the text typed.
    const auto refused = ComputeEnvelope({"44", "5000", "2300", "378", "12"}, s, GermanComma());
    EXPECT_EQ(refused.error().value, 5000);
    EXPECT_EQ(refused.error().text, "5000");
}

TEST(ComputeEnvelope, BoundsThemselvesCompute) {
    struct Case {
        EnvelopeInputs in;
        // The expected texts are exactly what a run with no bound checks would return.
        EnvelopeTexts texts;  // as before any bound was checked
    };
    // r 2032 sits just under the tangent radius of about 2032.48 and still computes. At 90 degrees
    // an r of 0 fits under E + 0.003.
    const std::vector<Case> cases = {
        {{"44", "2032", "2300", "378", "12"}, {"67,4", "2678", "6002", "2925", "5758"}},
        {{"90", "0", "2300", "378", "12"}, {"72,8", "2678", "4600", "0", "7982"}},
        {{"44", "623", "2300", "0", "12"}, {"52,4", "2300", "5611", "897", "6864"}},
        {{"44", "0", "2300", "378", "12"}, {"76,4", "2678", "6002", "0", "8683"}},
        // Negative gore counts are not read here.
        {{"44", "623", "2300", "378", "-12"}, {"76,2", "2678", "6002", "897", "7786"}},
    };
    for (const auto& c : cases) {
        OrvoPara s;
        const auto result = ComputeEnvelope(c.in, s, GermanComma());
        ASSERT_TRUE(result.ok()) << c.in.alpha << "/" << c.in.openingRadius;
        EXPECT_EQ(result.value(), c.texts) << c.in.alpha << "/" << c.in.openingRadius;
    }
    // A mouth exactly as wide as the tangent circle, typed to the last bit, both separators.
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        OrvoPara s;
        ASSERT_TRUE(ComputeEnvelope(Defaults(), s, locale).ok());
        const double tangentRadius = s.TanAlpha * s.TangentHeight;
        // std::to_chars with no format writes the shortest text that reads back as the same
        // double. The point is then swapped for the locale's separator.
        auto typedText = [&](double value) {
            char buffer[64];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
            std::string typed(buffer, end);
            for (char& ch : typed) {
                if (ch == '.') ch = locale.decimalSeparator;
            }
            return typed;
        };
        const std::string typed = typedText(tangentRadius);
        // The text must parse back to the very same bits, or the exact-bound check below would
        // test a neighbour instead.
        ASSERT_EQ(TryNumberFromText(typed, locale).value(), tangentRadius);
        // The bound itself is accepted, so the comparison is inclusive.
        EXPECT_TRUE(ComputeEnvelope({"44", typed, "2300", "378", "12"}, s, locale).ok()) << typed;
        // The next double up.
        const std::string wider = typedText(std::nextafter(tangentRadius, 1e9));
        const auto over = ComputeEnvelope({"44", wider, "2300", "378", "12"}, s, locale);
        ASSERT_FALSE(over.ok()) << wider;
        EXPECT_EQ(over.error().kind, ErrorKind::OutOfRange);
    }
}

TEST(ComputeEnvelope, VolumeLimitSitsAt3276Point75) {
    // The largest whole sphere radius that still computes must give the last volume that
    // fits, and one millimetre more must overflow.
    auto attempt = [](int radius, OrvoPara& s) {
        return ComputeEnvelope({"44", "623", std::to_string(radius), "378", "12"}, s,
                               GermanComma());
    };
    // good is known to compute (the default R) and bad to fail, so the limit lies between them.
    int good = 2300;
    int bad = 20000;
    OrvoPara s;
    ASSERT_TRUE(attempt(good, s).ok());
    ASSERT_FALSE(attempt(bad, s).ok());
    // The search halves the gap while keeping good computing and bad failing, until the two are
    // one millimetre apart.
    while (bad - good > 1) {
        const int mid = (good + bad) / 2;
        (attempt(mid, s).ok() ? good : bad) = mid;
    }
    // Rerun good so the state holds its results; the last attempt in the loop may have failed.
    ASSERT_TRUE(attempt(good, s).ok());
    // With one decimal, 3276.7 is the largest volume below 3276.75: 3276.7 × 10 = 32767.
    EXPECT_LE(s.Volume, 3276.7);
    EXPECT_GE(s.Volume, 3270.0);
    // One millimetre of R more crosses the limit and fails as an overflow, not as a range error.
    const auto over = attempt(bad, s);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().kind, ErrorKind::Overflow);
}
