// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The width of a gore along its length. Position is measured from the cone apex along the
// meridian; the gore runs from the mouth circle (Position = RopeLength) to the top ring.
// Table, drawing, surface area and report all sample the gore through these functions.
//
// These are building blocks: they throw CalcFailure (core/detail/failure.h). Callers outside
// the core sample the gore through core/gore_sampling.h.

#include <cstdint>
#include <string>

#include "core/design_state.h"
#include "core/gore_sampling.h"
#include "core/locale.h"

namespace core::detail {

// What the profile needs of the design state, with the three input texts read once.
struct GoreProfile {
    double Pi = 0.0;
    double TanAlpha = 0.0;
    double ConeSlant = 0.0;
    double TangentAngle = 0.0;
    double RopeLength = 0.0;
    double MaxGoreLength = 0.0;
    double SphereRadius = 0.0;
    double TopRadius = 0.0;
    double GoreCount = 0.0;
    std::string GoreCountText;  // as typed, so that a zero count can be reported on its box
    double GoreSpan = 0.0;
};

// The gore count as a number: Conversion failure naming the box where it is none,
// OutOfRange where it is below 0 or not whole ("12,0" is 12). 0 passes: it fails later,
// as a division by zero.
double ReadGoreCount(const OrvoPara& state, const Locale& locale);

// Reads SphereRadius, TopRadius and GoreCount (Conversion or OutOfRange failure naming the
// box).
GoreProfile ReadGoreProfile(const OrvoPara& state, const Locale& locale);

// Tabulated length from the lower end to the top edge: RoundInt(MaxGoreLength) - TopRadius.
// Keeps a fractional TopRadius's fraction.
double GoreSpan(const OrvoPara& state, const Locale& locale);

// Cone up to ConeSlant (included), meridian arc above it. A GoreCount of 0 is a
// DivisionByZero failure.
ProfilePoint GoreProfileAt(const GoreProfile& profile, double position);

// (MaxGoreLength - TopRadius) + RopeLength, with the unrounded MaxGoreLength.
double TopEdgePosition(const GoreProfile& profile);

// The arc formula at TopEdgePosition, without the cone test: the top edge ends the arc.
ProfilePoint TopEdgeProfile(const GoreProfile& profile);

// RoundInt(Position - RopeLength): whole millimetres from the lower end of the gore.
std::int16_t LowerEndDistance(const GoreProfile& profile, double position);

}  // namespace core::detail
