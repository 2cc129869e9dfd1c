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

}  // namespace

bool operator==(const Design& a, const Design& b) {
    return a.alpha == b.alpha && a.openingRadius == b.openingRadius &&
           a.sphereRadius == b.sphereRadius && a.topRadius == b.topRadius && a.gores == b.gores &&
           Same(a.pattern, b.pattern) && Same(a.paper, b.paper) &&
           a.lift.outside == b.lift.outside && a.lift.inside == b.lift.inside;
}

core::pattern::SettingValues SettingsOf(const Design& design) {
    return {design.pattern, design.paper, design.lift};
}

void SetSettings(Design& design, const core::pattern::SettingValues& values) {
    design.pattern = values.pattern;
    design.paper = values.paper;
    design.lift = values.lift;
}

}  // namespace files
