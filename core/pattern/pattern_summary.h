// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the summary under the pattern preview: pieces, sheets or roll length,
// material area, envelope mass, the lift of the volume at two temperatures and the payload
// left. The words come from texts/pattern_texts.

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/lift.h"
#include "core/locale.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_settings.h"

namespace core {

struct PatternSummary {
    int goreCount = 0;
    pattern::MaterialSummary material;  // as the pattern counted it
    pattern::Material chosen;           // the material's kind, size and mass per area
    pattern::LayoutSettings layout;     // the gap between pieces, the roll's selvedges
    double volume = 0.0;                // m³
    LiftTemperatures temperatures;
    double lift = 0.0;             // kg
    double payload = 0.0;          // kg: lift − envelope mass
    bool payloadNegative = false;  // shown as a warning
};

// `pattern` as BuildPattern made it from `settings`; `volume` in m³ from the envelope.
// Fails only where the lift cannot be computed (an outside temperature of −273 °C).
Result<PatternSummary> BuildPatternSummary(const pattern::Pattern& pattern,
                                           const pattern::PatternSettings& settings, double volume,
                                           const LiftTemperatures& temperatures);

}  // namespace core
