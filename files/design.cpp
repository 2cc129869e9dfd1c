// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design.h"

namespace files {

// Any field not named in the switch falls to `gores`, so this mapping holds only for the rows of
// kDesignInputs.
double Design::*NumberOf(const core::DesignInput& input) {
    switch (input.field) {
        case core::InputField::Alpha:
            return &Design::alpha;
        case core::InputField::OpeningRadius:
            return &Design::openingRadius;
        case core::InputField::SphereRadius:
            return &Design::sphereRadius;
        case core::InputField::TopRadius:
            return &Design::topRadius;
        default:  // GoreCount, the last row
            return &Design::gores;
    }
}

// Values are compared exactly, so two designs differing by one rounding step are unequal. `given`
// and `unknownKeys` take no part in the comparison.
bool operator==(const Design& a, const Design& b) {
    for (const core::DesignInput& input : core::kDesignInputs) {
        if (a.*NumberOf(input) != b.*NumberOf(input)) return false;
    }
    // Every setting through its row, so that a new row is compared without a change here.
    const core::pattern::SettingValues& x = a.settings;
    const core::pattern::SettingValues& y = b.settings;
    for (const core::pattern::SettingRow& row : core::pattern::SettingRows()) {
        if (core::pattern::ValueOf(x, row.id) != core::pattern::ValueOf(y, row.id)) return false;
    }
    // A profile of another length is unequal before any point is compared. Points are then
    // compared in order by radius and height.
    if (a.profile.size() != b.profile.size()) return false;
    for (std::size_t i = 0; i < a.profile.size(); ++i) {
        if (a.profile[i].radius != b.profile[i].radius ||
            a.profile[i].height != b.profile[i].height) {
            return false;
        }
    }
    return a.fabrics == b.fabrics && a.colourGrid == b.colourGrid;
}

}  // namespace files
