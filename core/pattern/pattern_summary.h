// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German summary under the pattern preview: pieces, sheets or roll length, material
// area, envelope mass, the lift of the volume at two temperatures and the payload left.

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/lift.h"
#include "core/locale.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_settings.h"

namespace core {

struct PatternSummary {
    std::vector<std::string> lines;  // every line but the payload
    std::string payloadLine;         // "Nutzlast: 13,688 kg"
    double lift = 0.0;               // kg
    double payload = 0.0;            // kg: lift − envelope mass
    bool payloadNegative = false;    // shown as a warning
};

// `pattern` as BuildPattern made it from `settings`; `volume` in m³ from the envelope.
// Fails only where the lift cannot be computed (an outside temperature of −273 °C).
Result<PatternSummary> BuildPatternSummary(const pattern::Pattern& pattern,
                                           const pattern::PatternSettings& settings, double volume,
                                           const LiftTemperatures& temperatures,
                                           const Locale& locale);

}  // namespace core
