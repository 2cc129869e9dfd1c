// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one pattern is made from, whoever asks for it: the window, the print, an export or
// the command line. The design's five inputs (or another shape), every setting of the
// settings table, and the profile's points. Later capabilities add their inputs here, so
// that every output sees them at once.

#include <vector>

#include "core/design_inputs.h"
#include "core/envelope.h"
#include "core/locale.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/setting_table.h"
#include "core/pattern/shape_settings.h"

namespace job {

struct PatternJob {
    // The design's five input texts as typed, in `designLocale`; used where the shape is the
    // design, and in the title block's design line.
    core::EnvelopeInputs design = core::DefaultEnvelopeInputs();
    // The locale the texts are written in; errors carry their numbers in it too.
    core::Locale designLocale;
    core::pattern::SettingValues settings;
    std::vector<core::pattern::MeridianPoint> profile;  // for the own profile, mm
    // The fabrics in their order, empty for the one fabric of the table's mass; and a plan
    // painted by hand, empty where the plan's pattern gives every piece its fabric.
    std::vector<core::pattern::Fabric> fabrics;
    core::pattern::FabricGrid paintedPlan;

    std::vector<core::pattern::Fabric> Fabrics() const {
        return fabrics.empty()
                   ? core::pattern::DefaultFabrics(settings.pattern.material.massPerSquareMetre)
                   : fabrics;
    }

    bool isDesign() const { return settings.shape.kind == core::pattern::ShapeKind::Design; }
};

}  // namespace job
