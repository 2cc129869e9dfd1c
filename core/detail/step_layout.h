// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the gore is sampled: Steps points from one StepLength below the top edge down
// towards the lower end. Building blocks that throw CalcFailure (core/detail/failure.h).

#include <string_view>
#include <vector>

#include "core/detail/gore_profile.h"

namespace core::detail {

struct StepLayout {
    double Steps = 0.0;       // may carry a fraction or be negative
    double StepLength = 0.0;  // GoreSpan / Steps, mm
};

// Steps from the step box: LeadingNumber of the text ("." always, blanks skipped). A count
// that reads as 0 leaves no layout (DivisionByZero on InputField::Steps); one above 32767
// cannot come from the three-character box and is refused (Overflow) so sampling cannot hang.
StepLayout LayoutFromText(std::string_view stepText, double goreSpan);

// The same refusals for a count already read; `stepText` is what an error names.
StepLayout LayoutFromCount(double steps, std::string_view stepText, double goreSpan);

// The same for a count given as a number (the surface area's 5000 slices).
StepLayout LayoutForSteps(double steps, double goreSpan);

// ((GoreSpan - StepIndex * StepLength) + RopeLength).
double StepPosition(const GoreProfile& profile, double stepIndex, double stepLength);

// The profile at StepIndex 1, 2, … while StepIndex <= Steps, the bound taken once: a whole
// count gives Steps points, a fractional one its whole part, one below 1 none.
std::vector<ProfilePoint> SampleSteps(const GoreProfile& profile, const StepLayout& layout);

}  // namespace core::detail
