// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gore profile for callers outside the core's own reports (the full-size pattern): the
// width at any position, the top edge and the stations of the cutting table, sampled exactly
// as the table, the drawing, the area and the report sample them.
//
// Position is measured from the cone apex along the meridian; the gore runs from the mouth
// circle (Position = RopeLength) up to the top edge. `state` holds a completed envelope
// calculation; SphereRadius, TopRadius and GoreCount are read with the user's separator.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/design_state.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

struct ProfilePoint {
    double Position = 0.0;
    double SectionRadius = 0.0;  // radius of the envelope's cross-section, mm
    double GoreWidth = 0.0;      // unrounded, mm
};

// One row of the cutting table: its point and the length the table prints for it.
struct GoreStation {
    ProfilePoint point;
    std::int16_t lowerEndDistance = 0;  // RoundInt(Position - RopeLength), mm
};

struct GoreStations {
    double GoreSpan = 0.0;    // tabulated length, lower end to top edge, mm
    double Steps = 0.0;       // as read; may carry a fraction
    double StepLength = 0.0;  // GoreSpan / Steps, mm
    ProfilePoint topEdge;
    std::vector<GoreStation> stations;  // from one StepLength below the top edge downwards
};

// The profile at each position: the cone up to ConeSlant (included), the meridian arc above.
// A GoreCount of 0 is a DivisionByZero error on its box.
Result<std::vector<ProfilePoint>> SampleGoreProfile(const OrvoPara& state,
                                                    const std::vector<double>& positions,
                                                    const Locale& locale);

// The top edge: the arc at (MaxGoreLength - TopRadius) + RopeLength, unrounded.
Result<ProfilePoint> SampleTopEdge(const OrvoPara& state, const Locale& locale);

// The table's stations for the text of the step box, read as the gore window reads it
// ("." always, blanks skipped); a count that reads as 0 or one above 32767 is an error on
// the step box, reported before any error of the profile.
Result<GoreStations> SampleGoreStations(const OrvoPara& state, std::string_view stepText,
                                        const Locale& locale);
// The same for a count given as a number.
Result<GoreStations> SampleGoreStations(const OrvoPara& state, double steps, const Locale& locale);

}  // namespace core
