// SPDX-License-Identifier: GPL-3.0-or-later
// The sphere: a circle of radius R about the centre, exact in closed form.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/detail/failure.h"
#include "core/number_format.h"
#include "core/pattern/shapes.h"
#include "core/pattern/shapes/sampled_meridian.h"

namespace core::pattern {
using namespace core::detail;
using namespace core::pattern::shapes;

namespace {

constexpr double kPi = std::numbers::pi;

// Angles are measured at the centre from the bottom pole.
class Sphere final : public Shape {
  public:
    // Angles run from the bottom pole, so the kept surface spans mouthAngle to π. Each measure is
    // computed once here. For example, R = 1000 and mouthAngle = π/6 give a meridian length of
    // 1000·5π/6 ≈ 2618 mm.
    Sphere(double radius, double mouthAngle, double topAngle, double topRadius, int gores)
        : radius_(radius), mouthAngle_(mouthAngle) {
        const double R = radius;
        // This is the height of the cap cut away below the mouth. For example, mouthAngle = π/2
        // gives capHeight = R, which leaves a hemisphere.
        const double capHeight = R * (1 - std::cos(mouthAngle));  // below the mouth
        length_ = R * (kPi - mouthAngle);
        topEdge_ = R * (topAngle - mouthAngle);
        // The whole ball minus the cut cap, in mm³, divided by 1e9 to give m³.
        volume_ =
            (4.0 / 3 * kPi * R * R * R - kPi * capHeight * capHeight * (3 * R - capHeight) / 3) /
            1e9;
        // The area of a spherical zone is 2πR times its height, here 2R − capHeight, in mm²
        // divided by 1e6 to give m².
        surface_ = 2 * kPi * R * (2 * R - capHeight) / 1e6;
        height_ = 2 * R - capHeight;
        // A mouth below the equator keeps the equator, so the widest radius is R. Above the
        // equator the mouth itself is the widest circle.
        maxRadius_ = mouthAngle <= kPi / 2 ? R : R * std::sin(mouthAngle);
        opening_ = R * std::sin(mouthAngle);
        top_ = topRadius;
        goreCount_ = gores;
    }

    // The arc length s, clamped to the meridian, turns the angle by s/R from the mouth. Height is
    // measured up from the mouth: s = 0 gives height 0, and s = length_ reaches angle π at height
    // R(cos mouthAngle + 1).
    MeridianPoint At(double s) const override {
        const double angle = mouthAngle_ + std::clamp(s, 0.0, length_) / radius_;
        // At the crown the angle is π give or take a rounding, whose sine may fall below 0.
        return {std::max(0.0, radius_ * std::sin(angle)),
                radius_ * (std::cos(mouthAngle_) - std::cos(angle))};
    }

  private:
    double radius_;
    double mouthAngle_;
};

ShapePtr Make(double radius, const EnvelopeCut& cut, const Locale& locale) {
    const int gores = CheckCut(cut, locale);
    CheckSize(radius, InputField::SphereRadius, locale);
    // A full meridian from pole to pole is πR long, so the meridian's length bounds become radius
    // bounds when divided by π.
    const double smallest = kShortestMeridian / kPi;
    if (radius < smallest) {
        FailOutOfRange(DisplayText(radius, locale), InputField::SphereRadius, radius,
                       RangeBound::Minimum, smallest);
    }
    const double largest = kLongestMeridian / kPi;
    if (radius > largest) {
        FailOutOfRange(DisplayText(radius, locale), InputField::SphereRadius, radius,
                       RangeBound::Maximum, largest);
    }
    std::optional<double> mouth;
    // asin is defined only for a ratio up to 1, so an opening wider than the sphere leaves `mouth`
    // empty for CheckPlaces.
    if (cut.openingRadius <= radius) mouth = std::asin(cut.openingRadius / radius);
    std::optional<double> top;
    // The top is measured from the bottom pole, so it lies near the crown. For example, topRadius
    // = radius/2 gives asin = π/6 and top = 5π/6.
    if (cut.topRadius <= radius) top = kPi - std::asin(cut.topRadius / radius);
    CheckPlaces(mouth, top, radius, cut, InputField::SphereRadius, locale);
    return std::make_shared<Sphere>(radius, *mouth, *top, cut.topRadius, gores);
}

}  // namespace

Result<ShapePtr> MakeSphere(double radius, const EnvelopeCut& cut, const Locale& locale) {
    return Capture([&] { return Make(radius, cut, locale); });
}

}  // namespace core::pattern
