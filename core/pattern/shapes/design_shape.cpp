// SPDX-License-Identifier: GPL-3.0-or-later
// Today's designed shape seen through the shape interface. The meridian follows the designed
// formulas (core/detail/gore_profile.cpp): the cone from its apex up to ConeSlant, the arc of
// radius R about (E, CenterHeight) above it, and the top disc of radius E across to the axis,
// where the designed gore ends in its tip.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/pattern/shapes.h"

namespace core::pattern {
using namespace core::detail;

namespace {

constexpr double kMostGores = 32767;
constexpr int kSurfacePanels = 4000;  // Simpson's rule over the meridian

}  // namespace

DesignShape::DesignShape(const OrvoPara& state, const Locale& locale)
    : state_(state), locale_(locale) {
    const GoreProfile profile = ReadGoreProfile(state, locale);
    if (profile.GoreCount == 0) {
        Fail(ErrorKind::DivisionByZero, profile.GoreCountText, InputField::GoreCount);
    }
    if (profile.GoreCount > kMostGores) {
        Fail(ErrorKind::Overflow, profile.GoreCountText, InputField::GoreCount);
    }
    if (profile.SphereRadius == 0) {
        Fail(ErrorKind::DivisionByZero, state.SphereRadius, InputField::SphereRadius);
    }
    const double t = state.TanAlpha;
    sinAlpha_ = Finite(t / std::sqrt(1 + t * t));
    cosAlpha_ = Finite(1 / std::sqrt(1 + t * t));
    sphereRadius_ = profile.SphereRadius;
    top_ = profile.TopRadius;
    mouthHeight_ = state.RopeLength * cosAlpha_;

    length_ = state.MaxGoreLength;
    topEdge_ = Finite(state.MaxGoreLength - profile.TopRadius);
    volume_ = state.Volume;
    const double E = profile.TopRadius;
    const double R = profile.SphereRadius;
    const double arcEnd = state.TangentAngle + (state.MeridianLength - state.ConeSlant) / R;
    height_ = Finite(state.CenterHeight - R * std::cos(arcEnd) - mouthHeight_);
    maxRadius_ =
        state.TangentAngle < std::numbers::pi / 2 ? E + R : Finite(state.ConeSlant * sinAlpha_);
    opening_ = At(0).radius;
    goreCount_ = static_cast<int>(profile.GoreCount);

    const double h = length_ / kSurfacePanels;
    double sum = 0.0;
    for (int i = 0; i <= kSurfacePanels; ++i) {
        const double weight = (i == 0 || i == kSurfacePanels) ? 1 : (i % 2 ? 4 : 2);
        sum += weight * At(i * h).radius;
    }
    surface_ = Finite(2 * std::numbers::pi * sum * h / 3 / 1e6);
}

MeridianPoint DesignShape::At(double s) const {
    const OrvoPara& d = state_;
    const double position = d.RopeLength + std::clamp(s, 0.0, length_);
    const double R = sphereRadius_;
    const double E = top_;
    if (position <= d.ConeSlant) {
        return {position * sinAlpha_, position * cosAlpha_ - mouthHeight_};
    }
    const double arc = std::min(position, d.MeridianLength);
    const double angle = d.TangentAngle + (arc - d.ConeSlant) / R;
    const double radius = E + R * std::sin(angle);
    const double height = d.CenterHeight - R * std::cos(angle) - mouthHeight_;
    // Above the arc the top disc runs straight across to the axis.
    return {std::max(0.0, radius - (position - arc)), height};
}

Result<ShapePtr> MakeDesignShape(const OrvoPara& state, const Locale& locale) {
    return Capture([&] { return ShapePtr(new DesignShape(state, locale)); });
}

}  // namespace core::pattern
