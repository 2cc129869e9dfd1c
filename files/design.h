// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design as the builder keeps it in a file: the five inputs of the geometry window as
// numbers, the pattern window's settings (its step count among them), the paper for the
// full-size print, the shape the pattern is cut for, and the temperatures and launch site of
// the lift estimate.

#include <vector>

#include "core/lift.h"
#include "core/pattern/paper_settings.h"
#include "core/pattern/pattern_settings.h"
#include "core/pattern/setting_table.h"

namespace files {

struct Design {
    double alpha = 44.0;  // cone half-angle, degrees
    double openingRadius = 623.0;
    double sphereRadius = 2300.0;
    double topRadius = 378.0;
    double gores = 12.0;
    core::pattern::PatternSettings pattern;  // steps: the step count saved with the design
    core::pattern::PaperSettings paper;
    core::LiftTemperatures lift;
    core::pattern::ShapeSettings shape;  // the design itself unless another shape is chosen
    core::pattern::LiftSite site;
    std::vector<core::pattern::MeridianPoint> profile;  // for ShapeKind::Profile, mm
};

bool operator==(const Design& a, const Design& b);

// The settings the rows of the settings table describe, and back.
core::pattern::SettingValues SettingsOf(const Design& design);
void SetSettings(Design& design, const core::pattern::SettingValues& values);

}  // namespace files
