// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The piece and material list as JSON for scripts: lengths in mm, area in m², mass in kg;
// with the shape's sizes and its lift. With two or more fabrics, each fabric's figures under
// "fabrics" and each placement's fabric; one fabric keeps the list it always had.

#include <QByteArray>

#include <QString>

#include "core/air_lift.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shape.h"
#include "job/pattern_outputs.h"

namespace cli {

// The envelope the pattern was cut for, and what it lifts by the standard atmosphere.
struct SummaryShape {
    QString kind;  // "design", "sphere", "natural", "profile"
    const core::pattern::Shape* shape = nullptr;
    core::AirLift lift;
};

QByteArray SummaryJson(const core::pattern::Pattern& pattern,
                       const core::pattern::PatternSettings& settings,
                       const core::pattern::Layout& layout, const SummaryShape& facts,
                       const job::ColourOutputs& colours = {});

}  // namespace cli
