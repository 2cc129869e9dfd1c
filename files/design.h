// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design as the builder keeps it in a file: the five inputs of the geometry window as
// numbers, the pattern window's settings (its step count among them), the paper for the
// full-size print, the shape the pattern is cut for, and the temperatures and launch site of
// the lift estimate.

#include <string>
#include <vector>

#include "core/design_inputs.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/setting_table.h"

namespace files {

// A key a design file holds that this program does not know (with its groups), and the
// known key nearest to it, so that a misspelt key is found.
struct UnknownKey {
    std::string key;
    std::string nearest;
};

struct Design {
    // The five inputs of core::kDesignInputs; the cone half-angle in degrees, the rest in mm
    // and the gore count.
    double alpha = Fallback(core::InputField::Alpha);
    double openingRadius = Fallback(core::InputField::OpeningRadius);
    double sphereRadius = Fallback(core::InputField::SphereRadius);
    double topRadius = Fallback(core::InputField::TopRadius);
    double gores = Fallback(core::InputField::GoreCount);
    // Every row of the settings table: the pattern (steps: the step count saved with the
    // design), the paper, the temperatures, the shape and the launch site.
    core::pattern::SettingValues settings;
    std::vector<core::pattern::MeridianPoint> profile;  // for ShapeKind::Profile, mm
    // The colour plan's fabrics (empty: the one fabric of the table's mass) and the plan
    // painted by hand (empty: the plan's pattern), as the file holds them.
    std::vector<core::pattern::Fabric> fabrics;
    core::pattern::FabricGrid colourGrid;
    // What reading a file found beside the values, for its messages; neither compared nor
    // written. The inputs whose keys the file holds (the rest took their defaults), and the
    // keys it holds that no input has.
    std::vector<core::InputField> given;
    std::vector<UnknownKey> unknownKeys;

  private:
    static constexpr double Fallback(core::InputField field) {
        return core::DesignInputOf(field)->fallback;
    }
};

// The member that keeps `input`, one of core::kDesignInputs.
double Design::*NumberOf(const core::DesignInput& input);

bool operator==(const Design& a, const Design& b);

}  // namespace files
