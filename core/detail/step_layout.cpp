// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detail/step_layout.h"

#include <string>

#include "core/detail/failure.h"
#include "core/number_format.h"

namespace core::detail {
namespace {

// The largest step count accepted; SampleSteps makes one pass per whole step, so any count above
// this is refused before sampling starts.
constexpr double kMostSteps = 32767;

[[noreturn]] void RefuseSteps(ErrorKind kind, std::string_view stepText) {
    Fail(kind, stepText, InputField::Steps);
}

}  // namespace

StepLayout LayoutFromText(std::string_view stepText, double goreSpan) {
    return LayoutFromCount(LeadingNumber(stepText), stepText, goreSpan);
}

StepLayout LayoutFromCount(double steps, std::string_view stepText, double goreSpan) {
    // The zero test comes before the upper bound, so a text that reads as 0 reports DivisionByZero
    // rather than reaching Divide. A negative count passes both tests and yields no samples.
    if (steps == 0.0) RefuseSteps(ErrorKind::DivisionByZero, stepText);
    if (steps > kMostSteps) RefuseSteps(ErrorKind::Overflow, stepText);
    return LayoutForSteps(steps, goreSpan);
}

StepLayout LayoutForSteps(double steps, double goreSpan) {
    // This repeats the bound for counts given directly as numbers; the error then names no text
    // and no input field.
    if (steps > kMostSteps) Fail(ErrorKind::Overflow);
    return StepLayout{steps, Divide(goreSpan, steps)};
}

double StepPosition(const GoreProfile& profile, double stepIndex, double stepLength) {
    // Example: GoreSpan 1000, StepLength 100, RopeLength 50 and stepIndex 1 give (1000 - 100) + 50
    // = 950, and each further step lowers the position by one StepLength.
    return Finite((profile.GoreSpan - stepIndex * stepLength) + profile.RopeLength);
}

std::vector<ProfilePoint> SampleSteps(const GoreProfile& profile, const StepLayout& layout) {
    std::vector<ProfilePoint> points;
    const double bound = layout.Steps;
    // The index is a double compared with a bound copied once, so Steps 3.5 yields indexes 1, 2
    // and 3, and Steps 0.5 yields none.
    for (double stepIndex = 1; stepIndex <= bound; stepIndex += 1) {
        points.push_back(
            GoreProfileAt(profile, StepPosition(profile, stepIndex, layout.StepLength)));
    }
    return points;
}

}  // namespace core::detail
