// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design.h"

namespace files {
namespace {

using core::pattern::Material;
using core::pattern::PaperSettings;
using core::pattern::PatternSettings;

bool Same(const Material& a, const Material& b) {
    return a.kind == b.kind && a.sheetWidth == b.sheetWidth && a.sheetHeight == b.sheetHeight &&
           a.rollWidth == b.rollWidth && a.overlap == b.overlap &&
           a.massPerSquareMetre == b.massPerSquareMetre;
}

bool Same(const PatternSettings& a, const PatternSettings& b) {
    return a.steps == b.steps && a.allowances.left == b.allowances.left &&
           a.allowances.right == b.allowances.right && a.allowances.bottom == b.allowances.bottom &&
           a.allowances.top == b.allowances.top && a.withTip == b.withTip &&
           a.halfGore == b.halfGore && Same(a.material, b.material);
}

bool Same(const PaperSettings& a, const PaperSettings& b) {
    return a.kind == b.kind && a.rollWidth == b.rollWidth && a.margin == b.margin &&
           a.tileOverlap == b.tileOverlap;
}

// The shape's and the launch site's rows, and the profile's points.
bool SameShape(const Design& a, const Design& b) {
    const auto va = SettingsOf(a);
    const auto vb = SettingsOf(b);
    for (const auto& row : core::pattern::SettingRows()) {
        if (core::pattern::ValueOf(va, row.id) != core::pattern::ValueOf(vb, row.id)) return false;
    }
    if (a.profile.size() != b.profile.size()) return false;
    for (std::size_t i = 0; i < a.profile.size(); ++i) {
        if (a.profile[i].radius != b.profile[i].radius ||
            a.profile[i].height != b.profile[i].height) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool operator==(const Design& a, const Design& b) {
    return a.alpha == b.alpha && a.openingRadius == b.openingRadius &&
           a.sphereRadius == b.sphereRadius && a.topRadius == b.topRadius && a.gores == b.gores &&
           Same(a.pattern, b.pattern) && Same(a.paper, b.paper) &&
           a.lift.outside == b.lift.outside && a.lift.inside == b.lift.inside && SameShape(a, b);
}

core::pattern::SettingValues SettingsOf(const Design& design) {
    return {design.pattern, design.paper, design.lift, design.shape, design.site};
}

void SetSettings(Design& design, const core::pattern::SettingValues& values) {
    design.pattern = values.pattern;
    design.paper = values.paper;
    design.lift = values.lift;
    design.shape = values.shape;
    design.site = values.site;
}

}  // namespace files
