// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detail/gore_profile.h"

#include <cmath>

#include "core/detail/failure.h"
#include "core/detail/number_parse.h"
#include "core/number_format.h"

namespace core::detail {
namespace {

// Past the cone, (position − ConeSlant) / SphereRadius is the angle turned along the arc;
// SphereRadius times the sine of TangentAngle plus that angle, plus TopRadius, is the section
// radius. A SphereRadius of 0 is a DivisionByZero failure.
double ArcRadius(const GoreProfile& p, double position) {
    return Finite(p.TopRadius +
                  p.SphereRadius *
                      std::sin(p.TangentAngle + Divide(position - p.ConeSlant, p.SphereRadius)));
}

double WidthOf(const GoreProfile& p, double sectionRadius) {
    // Checked before Divide so that the failure carries the gore-count box and its typed text;
    // Divide alone would name no field.
    if (p.GoreCount == 0.0) Fail(ErrorKind::DivisionByZero, p.GoreCountText, InputField::GoreCount);
    return Divide((2 * p.Pi) * sectionRadius, p.GoreCount);
}

}  // namespace

double GoreSpan(const OrvoPara& state, const Locale& locale) {
    const double topRadius = NumberFromText(state.TopRadius, locale, InputField::TopRadius);
    // Only MaxGoreLength is rounded: 4567.6 becomes 4568, and 4568 − 378.5 gives 4189.5.
    return Finite(RoundInt(state.MaxGoreLength) - topRadius);
}

double ReadGoreCount(const OrvoPara& state, const Locale& locale) {
    const double count = NumberFromText(state.GoreCount, locale, InputField::GoreCount);
    // The sign is tested before wholeness, so −1.5 reports Minimum, not Whole.
    if (count < 0) {
        FailOutOfRange(state.GoreCount, InputField::GoreCount, count, RangeBound::Minimum, 0);
    }
    if (count != std::floor(count)) {
        FailOutOfRange(state.GoreCount, InputField::GoreCount, count, RangeBound::Whole, 0);
    }
    return count;
}

// The boxes are read in the order SphereRadius, TopRadius, GoreCount, so the first text that fails
// is the one reported.
GoreProfile ReadGoreProfile(const OrvoPara& state, const Locale& locale) {
    GoreProfile p;
    p.Pi = state.Pi;
    p.TanAlpha = state.TanAlpha;
    p.ConeSlant = state.ConeSlant;
    p.TangentAngle = state.TangentAngle;
    p.RopeLength = state.RopeLength;
    p.MaxGoreLength = state.MaxGoreLength;
    p.SphereRadius = NumberFromText(state.SphereRadius, locale, InputField::SphereRadius);
    p.TopRadius = NumberFromText(state.TopRadius, locale, InputField::TopRadius);
    p.GoreCount = ReadGoreCount(state, locale);
    p.GoreCountText = state.GoreCount;
    p.GoreSpan = GoreSpan(state, locale);
    return p;
}

ProfilePoint GoreProfileAt(const GoreProfile& p, double position) {
    ProfilePoint point;
    point.Position = position;
    // For t = tan α, t / √(1 + t²) is sin α, so the cone's section radius is position · sin α:
    // with t = 1 and position 1000 it is about 707.1.
    if (position <= p.ConeSlant) {
        const double t = p.TanAlpha;
        point.SectionRadius = Finite(position * (t / std::sqrt(1 + t * t)));
    } else {
        point.SectionRadius = ArcRadius(p, position);
    }
    point.GoreWidth = WidthOf(p, point.SectionRadius);
    return point;
}

// Uses the unrounded MaxGoreLength, while GoreSpan uses the rounded one.
double TopEdgePosition(const GoreProfile& p) {
    return Finite((p.MaxGoreLength - p.TopRadius) + p.RopeLength);
}

ProfilePoint TopEdgeProfile(const GoreProfile& p) {
    ProfilePoint point;
    point.Position = TopEdgePosition(p);
    point.SectionRadius = ArcRadius(p, point.Position);
    point.GoreWidth = WidthOf(p, point.SectionRadius);
    return point;
}

std::int16_t LowerEndDistance(const GoreProfile& p, double position) {
    // RoundInt halves to even, so positions up to half a millimetre either side of RopeLength give
    // 0.
    return RoundInt(position - p.RopeLength);
}

}  // namespace core::detail
