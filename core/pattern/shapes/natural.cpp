// SPDX-License-Identifier: GPL-3.0-or-later
// The natural shape: the weightless envelope without hoop stress. Along the arc length s the
// meridian has angle θ to the axis, radius ρ and height z; the inside pressure rises with
// height, p = b·z, and the meridional tension T is constant:
//   ρ' = sin θ,  z' = cos θ,  θ' = −2π·p·ρ/T.
// In units where T = 2π·b this is θ' = −ρ·z. It leaves the bottom pole at an unknown angle and
// must meet the axis again at the top, there horizontal (θ = −90°); shooting on the start
// angle with fourth-order Runge–Kutta finds it. Every size is this one solution scaled, so
// that the envelope as built, cut at its mouth, has the size asked for.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/detail/failure.h"
#include "core/number_format.h"
#include "core/pattern/shapes.h"
#include "core/pattern/shapes/sampled_meridian.h"

namespace core::pattern {
using namespace core::detail;
using namespace core::pattern::shapes;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStep = 1e-4;      // the closed meridian is about 3.17 long in these units
constexpr double kLongestRun = 20;  // a start angle whose meridian never closes gives up here
// Every tenth step is kept: between them the Hermite curve is exact to far below a micrometre
// at 32 m, and fewer samples keep a new size quick.
constexpr int kStepsPerSample = 10;

struct State {
    double radius = 0.0;
    double height = 0.0;
    double angle = 0.0;
};

State Slope(const State& y) { return {std::sin(y.angle), std::cos(y.angle), -y.radius * y.height}; }

State Advance(const State& y, const State& k, double h) {
    return {y.radius + h * k.radius, y.height + h * k.height, y.angle + h * k.angle};
}

State RungeKuttaStep(const State& y, double h) {
    const State k1 = Slope(y);
    const State k2 = Slope(Advance(y, k1, h / 2));
    const State k3 = Slope(Advance(y, k2, h / 2));
    const State k4 = Slope(Advance(y, k3, h));
    return {y.radius + h / 6 * (k1.radius + 2 * k2.radius + 2 * k3.radius + k4.radius),
            y.height + h / 6 * (k1.height + 2 * k2.height + 2 * k3.height + k4.height),
            y.angle + h / 6 * (k1.angle + 2 * k2.angle + 2 * k3.angle + k4.angle)};
}

void Record(SampledMeridian* meridian, double s, const State& y) {
    if (meridian) {
        meridian->Add({s, y.radius, y.height, std::sin(y.angle), std::cos(y.angle)});
    }
}

// Integrates from the bottom pole until the radius returns to 0. The last step is shortened
// so that it ends exactly there: a step that merely passes the axis would misplace the top.
// Returns the angle at the top (NaN where the meridian does not close).
double Integrate(double startAngle, SampledMeridian* meridian) {
    State y{0.0, 0.0, startAngle};
    double s = 0.0;
    long step = 0;
    Record(meridian, s, y);
    while (s < kLongestRun) {
        const State next = RungeKuttaStep(y, kStep);
        if (next.radius <= 0 && s > 0) {
            double low = 0.0;
            double high = kStep;
            for (int i = 0; i < 80; ++i) {
                const double mid = (low + high) / 2;
                (RungeKuttaStep(y, mid).radius > 0 ? low : high) = mid;
            }
            State top = RungeKuttaStep(y, high);
            top.radius = 0.0;
            Record(meridian, s + high, top);
            return top.angle;
        }
        y = next;
        ++step;
        s = static_cast<double>(step) * kStep;
        if (step % kStepsPerSample == 0) Record(meridian, s, y);
    }
    return std::nan("");
}

struct Solution {
    NaturalShapeSolution figures;
    SampledMeridian meridian;
};

// The start angle by the Illinois variant of regula falsi on the angle at the top, which
// falls steadily with the start angle between 30° and 60°.
Solution Solve() {
    auto miss = [](double angle) { return Integrate(angle, nullptr) + kPi / 2; };
    double a = kPi / 6;
    double b = kPi / 3;
    double fa = miss(a);
    double fb = miss(b);
    int side = 0;
    for (int i = 0; i < 100 && std::abs(b - a) > 1e-14; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = miss(c);
        if ((fc > 0) == (fa > 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) fa /= 2;
            side = 1;
        }
        if (fc == 0) a = b = c;
    }
    Solution solution;
    const double start = (a + b) / 2;
    Integrate(start, &solution.meridian);
    const SampledMeridian& m = solution.meridian;
    NaturalShapeSolution& f = solution.figures;
    f.startAngle = start;
    f.length = m.End();
    f.volume = m.Volume(m.Start(), m.End());
    f.height = m.MaxHeight(m.Start(), m.End());
    f.maxRadius = m.MaxRadius(m.Start(), m.End());
    f.maxRadiusAt = m.MaxRadiusAt();
    return solution;
}

// Computed once: it is a constant of nature, the same for every call.
const Solution& TheSolution() {
    static const Solution solution = Solve();
    return solution;
}

// The unit meridian cut at a mouth of `mouth` (in its own units): where the mouth lies on it.
// A mouth as wide as the widest point, give or take a rounding, lies there.
double MouthOn(const SampledMeridian& m, double mouth) {
    return m.FirstReach(mouth).value_or(m.MaxRadiusAt());
}

// The size that the envelope has when the solution is scaled by `scale` and cut at a mouth of
// radius `mouth` mm: measured as the cut shape measures it, from the mouth's plane up. In the
// input's unit (m³ or mm).
double SizeAt(NaturalSize kind, double scale, double mouth) {
    const SampledMeridian& m = TheSolution().meridian;
    const NaturalShapeSolution& f = TheSolution().figures;
    if (kind == NaturalSize::Diameter) return 2 * f.maxRadius * scale;
    const double s = MouthOn(m, mouth / scale);
    if (kind == NaturalSize::Height) {
        return scale * (m.MaxHeight(s, m.End()) - m.At(s).height);
    }
    return scale * scale * scale * m.Volume(s, m.End()) / 1e9;
}

// The same with the mouth at the widest point: the most a mouth can be cut off, so the
// smallest size for which a mouth of the widest point's radius still fits, per unit scale.
double SizeAtWidest(NaturalSize kind) {
    const NaturalShapeSolution& f = TheSolution().figures;
    return SizeAt(kind, 1.0, f.maxRadius);
}

// The scale at which the cut envelope has `size`, between `low` and `high`, where the size
// grows with the scale: a larger envelope puts the same mouth lower on its meridian.
double ScaleFor(NaturalSize kind, double size, double mouth, double low, double high) {
    for (int i = 0; i < 200 && low < high; ++i) {
        const double mid = low + (high - low) / 2;
        if (mid <= low || mid >= high) break;
        (SizeAt(kind, mid, mouth) < size ? low : high) = mid;
    }
    return low + (high - low) / 2;
}

ShapePtr Make(NaturalSize kind, double size, const EnvelopeCut& cut, const Locale& locale) {
    CheckCut(cut, locale);
    const NaturalShapeSolution& f = TheSolution().figures;
    const InputField field = kind == NaturalSize::Volume   ? InputField::ShapeVolume
                             : kind == NaturalSize::Height ? InputField::ShapeHeight
                                                           : InputField::ShapeDiameter;
    CheckSize(size, field, locale);
    const std::string sizeText = DisplayText(size, locale);
    const double mouth = cut.openingRadius;
    // The closed meridian stays between the shortest and the longest a shape may have.
    const double smallestScale = kShortestMeridian / f.length;
    const double largestScale = kLongestMeridian / f.length;
    // Below this scale the mouth is wider than the envelope.
    const double mouthScale = mouth / f.maxRadius;
    if (mouthScale < largestScale) {
        const double largest = SizeAt(kind, largestScale, mouth);
        if (size > largest) {
            FailOutOfRange(sizeText, field, size, RangeBound::Maximum, largest);
        }
    }
    const double lowScale = std::max(smallestScale, mouthScale);
    if (mouthScale >= largestScale || size < SizeAt(kind, lowScale, mouth)) {
        if (mouthScale <= smallestScale) {
            FailOutOfRange(sizeText, field, size, RangeBound::Minimum,
                           SizeAt(kind, smallestScale, mouth));
        }
        // The widest mouth this size allows: the one at the widest point of the envelope
        // that has this size above it.
        const double atWidest = SizeAtWidest(kind);
        double scale = kind == NaturalSize::Volume ? std::cbrt(Divide(size, atWidest))
                                                   : Divide(size, atWidest);
        scale = std::min(scale, largestScale);
        FailOutOfRange(DisplayText(mouth, locale), InputField::OpeningRadius, mouth,
                       RangeBound::Maximum, Finite(f.maxRadius * scale), {field});
    }
    const double scale = ScaleFor(kind, size, mouth, lowScale, largestScale);
    SampledMeridian scaled;
    for (const MeridianSample& m : TheSolution().meridian.Samples()) {
        scaled.Add({m.s * scale, m.radius * scale, m.height * scale, m.radiusSlope, m.heightSlope});
    }
    return SampledShape::Cut(std::move(scaled), cut, field, locale);
}

}  // namespace

const NaturalShapeSolution& NaturalShape() { return TheSolution().figures; }

Result<ShapePtr> MakeNaturalShape(NaturalSize kind, double size, const EnvelopeCut& cut,
                                  const Locale& locale) {
    return Capture([&] { return Make(kind, size, cut, locale); });
}

}  // namespace core::pattern
