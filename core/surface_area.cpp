// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/surface_area.h"

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/step_layout.h"

namespace core {

using namespace detail;

namespace {

constexpr double kAreaSlices = 5000;

// The gore span is cut into 5000 equal slices. Each slice adds StepLength × GoreWidth in mm²,
// divided by 1e6 to give m², times the gore count. Finite is applied to every partial sum, not
// only to the total.
double Sum(const OrvoPara& state, const Locale& locale) {
    const GoreProfile profile = ReadGoreProfile(state, locale);
    const StepLayout slices = LayoutForSteps(kAreaSlices, profile.GoreSpan);
    // Each slice counts with the width at its lower end, unrounded.
    double area = 0;
    for (const ProfilePoint& point : SampleSteps(profile, slices)) {
        area = Finite(area + ((slices.StepLength * point.GoreWidth) / 1000000) * profile.GoreCount);
    }
    return area;
}

}  // namespace

Result<double> ComputeSurfaceArea(const OrvoPara& state, const Locale& locale) {
    return Capture([&] { return Sum(state, locale); });
}

}  // namespace core
