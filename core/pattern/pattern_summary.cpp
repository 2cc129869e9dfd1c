// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern_summary.h"
#include "core/detail/failure.h"

#include "core/lift.h"

namespace core {
using namespace core::detail;

namespace {

// Copies the pattern's gore count and material summary and the chosen settings, then derives lift
// as rate times volume and payload as lift minus envelope mass. For example, 0.3 kg/m³ over 10 m³
// lifts 3 kg, and an envelope of 1.2 kg leaves 1.8 kg.
PatternSummary Build(const pattern::Pattern& pat, const pattern::PatternSettings& settings,
                     double volume, const LiftTemperatures& t, double perCubicMetre) {
    PatternSummary out;
    out.goreCount = pat.goreCount;
    out.material = pat.summary;
    out.chosen = settings.material;
    out.layout = settings.layout;
    out.volume = volume;
    out.temperatures = t;
    out.lift = Finite(perCubicMetre * volume);
    out.payload = Finite(out.lift - pat.summary.massInAll);
    // A lift smaller than the envelope's mass gives a payload below zero, and that sets the
    // warning.
    out.payloadNegative = out.payload < 0;
    return out;
}

}  // namespace

Result<PatternSummary> BuildPatternSummary(const pattern::Pattern& pattern,
                                           const pattern::PatternSettings& settings, double volume,
                                           const LiftTemperatures& temperatures) {
    // The lift rate is computed first. If it fails, its error is thrown as CalcFailure inside the
    // lambda handed to Capture, and Build is never reached.
    return Capture([&]() -> PatternSummary {
        const Result<double> perCubicMetre =
            LiftPerCubicMetre(temperatures.outside, temperatures.inside);
        if (!perCubicMetre.ok()) throw CalcFailure(perCubicMetre.error());
        return Build(pattern, settings, volume, temperatures, perCubicMetre.value());
    });
}

}  // namespace core
