// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_sampling.h"

#include <string>

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/step_layout.h"
#include "core/number_format.h"

namespace core {

using namespace detail;

namespace {

// The step count is checked against the state's GoreSpan before the profile is read, so a bad
// count is reported ahead of profile errors.
GoreStations Stations(const OrvoPara& state, double steps, std::string_view stepText,
                      const Locale& locale) {
    // Step count first, as the table reads it.
    const StepLayout layout = LayoutFromCount(steps, stepText, GoreSpan(state, locale));
    const GoreProfile profile = ReadGoreProfile(state, locale);
    GoreStations out;
    out.GoreSpan = profile.GoreSpan;
    out.Steps = layout.Steps;
    out.StepLength = layout.StepLength;
    out.topEdge = TopEdgeProfile(profile);
    for (const ProfilePoint& point : SampleSteps(profile, layout)) {
        // Each sampled point is paired with its distance from the lower end, measured at that
        // point's position.
        out.stations.push_back(GoreStation{point, LowerEndDistance(profile, point.Position)});
    }
    return out;
}

}  // namespace

Result<std::vector<ProfilePoint>> SampleGoreProfile(const OrvoPara& state,
                                                    const std::vector<double>& positions,
                                                    const Locale& locale) {
    // Positions are sampled as given and in their given order; if any one fails, the whole list is
    // replaced by the error.
    return Capture([&] {
        const GoreProfile profile = ReadGoreProfile(state, locale);
        std::vector<ProfilePoint> points;
        points.reserve(positions.size());
        for (double position : positions) points.push_back(GoreProfileAt(profile, position));
        return points;
    });
}

Result<ProfilePoint> SampleTopEdge(const OrvoPara& state, const Locale& locale) {
    // The profile is read afresh from the state on each call.
    return Capture([&] { return TopEdgeProfile(ReadGoreProfile(state, locale)); });
}

Result<GoreStations> SampleGoreStations(const OrvoPara& state, std::string_view stepText,
                                        const Locale& locale) {
    // The count comes from LeadingNumber, and errors name the text exactly as typed.
    return Capture([&] { return Stations(state, LeadingNumber(stepText), stepText, locale); });
}

// An error needs a text, so the count is shown through DisplayText in the locale's own format.
Result<GoreStations> SampleGoreStations(const OrvoPara& state, double steps, const Locale& locale) {
    return Capture([&] { return Stations(state, steps, DisplayText(steps, locale), locale); });
}

}  // namespace core
