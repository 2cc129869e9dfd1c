// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/envelope.h"

#include <charconv>
#include <cmath>

#include "core/detail/failure.h"
#include "core/detail/number_parse.h"
#include "core/number_format.h"

namespace core {

using namespace detail;

namespace {

// The frustum volume enters the sum through its display text, i.e. rounded to 15
// significant digits. Read that text back here; unlike typed input it may carry an exponent.
double ReadBackDisplayText(std::string text, const Locale& locale) {
    for (char& c : text) {
        if (c == locale.decimalSeparator) c = '.';
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) Fail(ErrorKind::Overflow);
    return Finite(value);
}

void AtLeast(double value, double limit, const std::string& text, InputField field) {
    if (value < limit) FailOutOfRange(text, field, value, RangeBound::Minimum, limit);
}

void AtMost(double value, double limit, const std::string& text, InputField field) {
    if (value > limit) FailOutOfRange(text, field, value, RangeBound::Maximum, limit);
}

EnvelopeTexts Compute(const EnvelopeInputs& in, OrvoPara& s, const Locale& loc) {
    auto E = [&] { return NumberFromText(s.TopRadius, loc, InputField::TopRadius); };
    auto R = [&] { return NumberFromText(s.SphereRadius, loc, InputField::SphereRadius); };
    auto r = [&] { return NumberFromText(s.OpeningRadius, loc, InputField::OpeningRadius); };

    s.LineBreak = "\r\n";
    s.Pi = 3.14159;
    s.OpeningRadius = in.openingRadius;
    s.SphereRadius = in.sphereRadius;
    s.TopRadius = in.topRadius;
    s.GoreCount = in.goreCount;

    // Each input is checked right after its conversion, so that the first step that cannot
    // complete decides the error, as it does for unusable texts.
    const double a = NumberFromText(in.alpha, loc, InputField::Alpha);
    AtLeast(a, 0, in.alpha, InputField::Alpha);
    AtMost(a, 90, in.alpha, InputField::Alpha);
    s.Alpha = Finite((a * s.Pi) / 180);
    const double t = s.TanAlpha = Finite(std::tan(s.Alpha));

    // E is read before R: the first unusable text of the formula is the one reported.
    const double e6 = E();
    AtLeast(e6, 0, s.TopRadius, InputField::TopRadius);
    const double r6 = R();
    AtLeast(r6, 0, s.SphereRadius, InputField::SphereRadius);
    s.CenterHeight = Divide(Finite(e6 + r6 * std::sqrt(1 + t * t)), t);
    const double r7 = r();
    AtLeast(r7, 0, s.OpeningRadius, InputField::OpeningRadius);
    s.RopeLength = Divide(r7, std::sin(s.Alpha));
    s.TangentHeight = Divide(Finite(E() * t + s.CenterHeight), Finite(1 + t * t));
    s.ConeSlant = Finite(std::sqrt(1 + t * t) * s.TangentHeight);
    s.TangentAngle = Finite(std::atan(
        Divide(Finite(t * s.TangentHeight - E()), Finite(s.CenterHeight - s.TangentHeight))));
    // The tangent circle's radius, E + R cos alpha: a mouth wider than it lies above the
    // circle, where the cone would have to run backwards. Checked only here, so that R 0
    // still meets its division by zero first.
    // That radius comes from alpha, R and E, so a message can name the one the user changed.
    const double mouth = r();
    const double tangentRadius = Finite(t * s.TangentHeight);
    if (mouth > tangentRadius) {
        FailOutOfRange(s.OpeningRadius, InputField::OpeningRadius, mouth, RangeBound::Maximum,
                       tangentRadius,
                       {InputField::Alpha, InputField::SphereRadius, InputField::TopRadius});
    }
    const double theta = s.TangentAngle;
    s.MeridianLength = Finite(s.ConeSlant + (s.Pi - theta) * R());
    s.MaxGoreLength = Finite((s.MeridianLength + E()) - s.RopeLength);

    const double coreVolume = Finite((((E() * E()) * R()) * s.Pi) * (std::cos(theta) + 1));
    const double ringVolume = Finite(((((2 * E()) * R()) * R()) * s.Pi) *
                                     ((s.Pi - theta) / 2 + std::sin(2 * theta) * 0.25));
    const double c = std::cos(theta);
    const double zoneVolume =
        Finite((((R() * R()) * R()) * s.Pi) * ((c - (((1.0 / 3) * c) * c) * c) + 2.0 / 3));
    const double th = s.TangentHeight;
    const double rr = r();
    const double frustum = Finite((((s.Pi / 3) * t) * t) *
                                  Finite(((th * th) * th) - Divide((rr * rr) * rr, (t * t) * t)));
    const std::string coneVolume = DisplayText(frustum, loc);

    const double sum =
        Finite(((coreVolume + ringVolume) + zoneVolume) + ReadBackDisplayText(coneVolume, loc));
    s.Volume = sum / 1000000000;
    const std::int16_t k = RoundInt(s.Volume * 10);
    s.Volume = static_cast<double>(k) / 10;
    s.Height = RoundInt(s.CenterHeight + R());
    s.BalloonRadius = RoundInt((E() + 0.01) + R());

    return EnvelopeTexts{DisplayText(s.Volume, loc), DisplayText(s.BalloonRadius),
                         DisplayText(s.Height), DisplayText(RoundInt(s.RopeLength)),
                         DisplayText(RoundInt(s.MaxGoreLength))};
}

}  // namespace

Result<EnvelopeTexts> ComputeEnvelope(const EnvelopeInputs& inputs, OrvoPara& state,
                                      const Locale& locale) {
    OrvoPara draft = state;
    Result<EnvelopeTexts> result = Capture([&] { return Compute(inputs, draft, locale); });
    if (result.ok()) state = std::move(draft);
    return result;
}

}  // namespace core
