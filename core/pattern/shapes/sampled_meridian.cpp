// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/shapes/sampled_meridian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/detail/failure.h"
#include "core/number_format.h"
#include "core/pattern/shapes/gauss_legendre.h"

namespace core::pattern::shapes {
using namespace core::detail;

namespace {

// Largest gore count CheckCut accepts; anything above it fails with Overflow, so the count it
// returns always fits an int.
constexpr double kMostGores = 32767;

// Value and slope of the cubic Hermite curve through (p0, m0) at t = 0 and (p1, m1) at t = 1,
// for an interval of length h.
void Hermite(double p0, double m0, double p1, double m1, double h, double t, double& value,
             double& slope) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Standard cubic Hermite basis: the end slopes are per unit s, so they are multiplied by h to
    // become per unit t.
    value = (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * h * m0 + (-2 * t3 + 3 * t2) * p1 +
            (t3 - t2) * h * m1;
    // Derivative of the value with respect to t, divided by h, so the slope is again per unit s
    // and matches the stored radiusSlope and heightSlope.
    slope = (6 * t2 - 6 * t) * (p0 - p1) / h + (3 * t2 - 4 * t + 1) * m0 + (3 * t2 - 2 * t) * m1;
}

// The largest value of a function that is unimodal on [a, b] (golden section).
template <class F>
double LargestOn(F f, double a, double b) {
    // Golden-ratio fraction, about 0.618; each step keeps the sub-bracket holding the larger of
    // the two inner values and reuses one inner point, so only one new evaluation is needed.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - g * (b - a);
    double x2 = a + g * (b - a);
    double f1 = f(x1);
    double f2 = f(x2);
    // Stops after 100 steps or once the bracket is narrower than about 1e-12 relative to b.
    for (int i = 0; i < 100 && b - a > 1e-12 * (1 + std::abs(b)); ++i) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = f(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - g * (b - a);
            f1 = f(x1);
        }
    }
    // The ends are included because the largest value may lie at a or b, which the inner points
    // only approach.
    return std::max({f(a), f(b), f1, f2});
}

// The root of f between a and b, where f(a) and f(b) differ in sign (bisection).
template <class F>
double RootBetween(F f, double a, double b) {
    // Records the sign at a; each midpoint with that same sign replaces a, so the sign change
    // always stays between a and b.
    const bool risingAtA = f(a) < 0;
    for (int i = 0; i < 200 && a < b; ++i) {
        const double m = a + (b - a) / 2;
        // No double lies strictly between a and b any more, so halving cannot make progress.
        if (m <= a || m >= b) break;
        if ((f(m) < 0) == risingAtA) {
            a = m;
        } else {
            b = m;
        }
    }
    return a + (b - a) / 2;
}

std::string ValueText(double value, const Locale& locale) {
    // Non-finite values get an empty text instead of being formatted.
    return std::isfinite(value) ? DisplayText(value, locale) : std::string();
}

}  // namespace

void SampledMeridian::Add(const MeridianSample& sample) {
    // A sample with the same s as the last one is kept and starts a corner; IntervalOf then picks
    // the later piece at that s.
    if (!samples_.empty() && sample.s < samples_.back().s) return;
    samples_.push_back(sample);
}

std::size_t SampledMeridian::IntervalOf(double s) const {
    const auto it = std::upper_bound(samples_.begin(), samples_.end(), s,
                                     [](double v, const MeridianSample& m) { return v < m.s; });
    const std::size_t after = static_cast<std::size_t>(it - samples_.begin());
    // Index of the piece whose start is the last sample at or below s, clamped to the first and
    // last piece. Example with s = 0, 10, 20: s = 10 gives after = 2 and piece 1; s = 25 gives
    // after = 3, clamped to 2, piece 1; s = -1 gives piece 0. At least two samples are needed
    // here.
    return std::clamp<std::size_t>(after, 1, samples_.size() - 1) - 1;
}

MeridianSample SampledMeridian::At(double s) const {
    const double at = std::clamp(s, Start(), End());
    // With one sample there is no piece to interpolate on, so that sample is returned as it is.
    if (samples_.size() == 1) return samples_.front();
    return OnInterval(IntervalOf(at), at);
}

MeridianSample SampledMeridian::OnInterval(std::size_t i, double at) const {
    const MeridianSample& a = samples_[i];
    const MeridianSample& b = samples_[i + 1];
    const double h = b.s - a.s;
    const double t = (at - a.s) / h;
    MeridianSample out;
    out.s = at;
    Hermite(a.radius, a.radiusSlope, b.radius, b.radiusSlope, h, t, out.radius, out.radiusSlope);
    Hermite(a.height, a.heightSlope, b.height, b.heightSlope, h, t, out.height, out.heightSlope);
    // Next to the axis the cubic may swing a hair across it; a radius is never below 0.
    out.radius = std::max(out.radius, 0.0);
    return out;
}

std::optional<double> SampledMeridian::FirstReach(double radius) const {
    // The radius at the start already reaches the target, so there is no crossing to search for.
    if (samples_.front().radius >= radius) return Start();
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        if (samples_[i + 1].radius >= radius) {
            // The first sample that reaches the radius closes the first piece on which the curve
            // crosses it; the piece's start is still below.
            return RootBetween([&](double s) { return At(s).radius - radius; }, samples_[i].s,
                               samples_[i + 1].s);
        }
    }
    return std::nullopt;
}

std::optional<double> SampledMeridian::LastAtLeast(double radius) const {
    if (samples_.back().radius >= radius) return End();
    // Starts at the second-to-last sample. The first sample found at or above the radius is
    // followed by one below it, and bisection finds the crossing on that piece.
    for (std::size_t i = samples_.size() - 1; i-- > 0;) {
        if (samples_[i].radius >= radius) {
            return RootBetween([&](double s) { return At(s).radius - radius; }, samples_[i].s,
                               samples_[i + 1].s);
        }
    }
    return std::nullopt;
}

template <class F>
double SampledMeridian::Integrate(double from, double to, F integrand) const {
    double sum = 0.0;
    // Starts at the piece holding from and clips each piece to [from, to].
    for (std::size_t i = IntervalOf(from); i + 1 < samples_.size() && samples_[i].s < to; ++i) {
        const double a = std::max(from, samples_[i].s);
        const double b = std::min(to, samples_[i + 1].s);
        // Skips zero-length pieces at corners and pieces outside the range.
        if (b <= a) continue;
        double part = 0.0;
        for (std::size_t k = 0; k < kGaussNodes.size(); ++k) {
            // Maps each Gauss–Legendre node from [-1, 1] onto [a, b]; node 0 would land at the
            // midpoint. The weighted sum is then scaled by half the width.
            const double s = a + (b - a) * (kGaussNodes[k] + 1) / 2;
            part += kGaussWeights[k] * integrand(OnInterval(i, s));
        }
        sum += part * (b - a) / 2;
    }
    return sum;
}

double SampledMeridian::Volume(double from, double to) const {
    return Integrate(from, to, [](const MeridianSample& m) {
        // π·ρ²·dz/ds integrated over s gives ∫π·ρ² dz; stretches where the height falls subtract.
        return std::numbers::pi * m.radius * m.radius * m.heightSlope;
    });
}

double SampledMeridian::Surface(double from, double to) const {
    return Integrate(from, to, [](const MeridianSample& m) {
        const double slope = std::hypot(m.radiusSlope, m.heightSlope);
        // The arc speed |(dρ/ds, dz/ds)| turns ds into true length even when the samples' s is not
        // arc length.
        return 2 * std::numbers::pi * m.radius * slope;
    });
}

double SampledMeridian::MaxRadius(double from, double to) const {
    // Both ends are always candidates. Only an interior sample that beats them triggers the finer
    // search.
    double best = std::max(At(from).radius, At(to).radius);
    std::size_t widest = samples_.size();
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (samples_[i].s > from && samples_[i].s < to && samples_[i].radius > best) {
            best = samples_[i].radius;
            widest = i;
        }
    }
    if (widest == samples_.size()) return best;
    // Golden-section search over the pieces on either side of the widest sample, clipped to [from,
    // to], finds a peak that lies between samples.
    const double a = std::max(from, samples_[widest > 0 ? widest - 1 : 0].s);
    const double b = std::min(to, samples_[std::min(widest + 1, samples_.size() - 1)].s);
    return std::max(best, LargestOn([&](double s) { return At(s).radius; }, a, b));
}

double SampledMeridian::MaxHeight(double from, double to) const {
    // Uses the samples and both ends only; no search between samples.
    double best = std::max(At(from).height, At(to).height);
    for (const MeridianSample& m : samples_) {
        if (m.s > from && m.s < to) best = std::max(best, m.height);
    }
    return best;
}

double SampledMeridian::MaxRadiusAt() const {
    std::size_t widest = 0;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        if (samples_[i].radius > samples_[widest].radius) widest = i;
    }
    // Neighbouring samples bracket the widest one. At the first or last sample the bracket starts
    // or ends at that sample itself.
    const double a = samples_[widest > 0 ? widest - 1 : 0].s;
    const double b = samples_[std::min(widest + 1, samples_.size() - 1)].s;
    // Where the slope of the radius changes sign, or the widest sample itself at an end.
    const double sa = At(a).radiusSlope;
    const double sb = At(b).radiusSlope;
    // The radius rises at a and falls at b, so its slope has a root between them. It is negated so
    // that RootBetween starts on a negative value.
    if (sa > 0 && sb < 0) return RootBetween([&](double s) { return -At(s).radiusSlope; }, a, b);
    return samples_[widest].s;
}

MeridianPoint SampledShape::At(double s) const {
    // s is measured from the mouth and clamped to the cut's length. Heights are taken relative to
    // the mouth, so the mouth lies at height 0.
    const MeridianSample m = meridian_.At(mouth_ + std::clamp(s, 0.0, length_));
    return {m.radius, m.height - mouthHeight_};
}

ShapePtr SampledShape::Cut(SampledMeridian meridian, const EnvelopeCut& cut, InputField size,
                           const Locale& locale) {
    // Checks the inputs before the meridian is searched, so bad counts or radii fail first.
    const int gores = CheckCut(cut, locale);
    const double widest = meridian.MaxRadius(meridian.Start(), meridian.End());
    const std::optional<double> mouth = meridian.FirstReach(cut.openingRadius);
    const std::optional<double> top = meridian.LastAtLeast(cut.topRadius);
    // Fails before the optional places are dereferenced below.
    CheckPlaces(mouth, top, widest, cut, size, locale);

    // Built with new because the constructor is private to this class.
    auto shape = std::shared_ptr<SampledShape>(new SampledShape());
    SampledShape& s = *shape;
    s.mouth_ = *mouth;
    s.mouthHeight_ = meridian.At(*mouth).height;
    const double end = meridian.End();
    s.length_ = end - *mouth;
    s.topEdge_ = *top - *mouth;
    // The integrals are in mm³ and mm²; dividing by 1e9 and 1e6 gives m³ and m².
    s.volume_ = Finite(meridian.Volume(*mouth, end) / 1e9);
    s.surface_ = Finite(meridian.Surface(*mouth, end) / 1e6);
    s.height_ = meridian.MaxHeight(*mouth, end) - s.mouthHeight_;
    s.maxRadius_ = meridian.MaxRadius(*mouth, end);
    s.opening_ = meridian.At(*mouth).radius;
    s.top_ = meridian.At(*top).radius;
    s.goreCount_ = gores;
    // Moved only after every measurement above has read it.
    s.meridian_ = std::move(meridian);
    return shape;
}

int CheckCut(const EnvelopeCut& cut, const Locale& locale) {
    const double count = cut.goreCount;
    const std::string countText = ValueText(count, locale);
    if (!std::isfinite(count)) Fail(ErrorKind::Conversion, countText, InputField::GoreCount);
    // A count of 0, including -0.0, is reported as division by zero, ahead of the range checks.
    if (count == 0) Fail(ErrorKind::DivisionByZero, countText, InputField::GoreCount);
    if (count > kMostGores) Fail(ErrorKind::Overflow, countText, InputField::GoreCount);
    if (count < 0) {
        FailOutOfRange(countText, InputField::GoreCount, count, RangeBound::Minimum, 0.0);
    }
    // A fractional count such as 2.5 fails as not whole; after these checks only whole counts from
    // 1 to 32767 are left.
    if (count != std::floor(count)) {
        FailOutOfRange(countText, InputField::GoreCount, count, RangeBound::Whole, 0.0);
    }
    for (const auto& [value, field] : {std::pair{cut.openingRadius, InputField::OpeningRadius},
                                       std::pair{cut.topRadius, InputField::TopRadius}}) {
        if (!std::isfinite(value)) Fail(ErrorKind::Conversion, ValueText(value, locale), field);
        if (value < 0) {
            FailOutOfRange(ValueText(value, locale), field, value, RangeBound::Minimum, 0.0);
        }
    }
    return static_cast<int>(count);
}

void CheckSize(double value, InputField field, const Locale& locale) {
    if (!std::isfinite(value)) Fail(ErrorKind::Conversion, ValueText(value, locale), field);
    // Written as !(value > 0) so that 0 and negative values both fail with the minimum bound.
    if (!(value > 0)) {
        FailOutOfRange(ValueText(value, locale), field, value, RangeBound::Minimum, 0.0);
    }
}

void CheckPlaces(const std::optional<double>& mouth, const std::optional<double>& topEdge,
                 double maxRadius, const EnvelopeCut& cut, InputField size, const Locale& locale) {
    if (!mouth) {
        // No point on the meridian reaches the opening radius; the widest radius is reported as
        // the limit, with size as the input that set it.
        FailOutOfRange(ValueText(cut.openingRadius, locale), InputField::OpeningRadius,
                       cut.openingRadius, RangeBound::Maximum, maxRadius, {size});
    }
    if (!topEdge) {
        FailOutOfRange(ValueText(cut.topRadius, locale), InputField::TopRadius, cut.topRadius,
                       RangeBound::Maximum, maxRadius, {size});
    }
    // A top ring as wide as the mouth or wider, on a shape that narrows between them: the
    // top edge would lie at or below the mouth.
    if (!(*topEdge > *mouth)) {
        // The opening radius is named as well, because the two radii together put the top edge at
        // or below the mouth.
        FailOutOfRange(ValueText(cut.topRadius, locale), InputField::TopRadius, cut.topRadius,
                       RangeBound::Maximum, maxRadius, {InputField::OpeningRadius, size});
    }
}

}  // namespace core::pattern::shapes
