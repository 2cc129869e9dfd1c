// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design as the builder keeps it in a file: the five inputs of the geometry window as
// numbers, the pattern window's settings (its step count among them), the paper for the
// full-size print and the temperatures of the lift estimate.

#include "core/pattern/paper_settings.h"
#include "core/pattern/pattern_settings.h"

namespace files {

struct LiftTemperatures {
    double outside = 20.0;  // °C
    double inside = 80.0;
};

struct Design {
    double alpha = 44.0;  // cone half-angle, degrees
    double openingRadius = 623.0;
    double sphereRadius = 2300.0;
    double topRadius = 378.0;
    double gores = 12.0;
    core::pattern::PatternSettings pattern;  // steps: the step count saved with the design
    core::pattern::PaperSettings paper;
    LiftTemperatures lift;
};

bool operator==(const Design& a, const Design& b);

}  // namespace files
