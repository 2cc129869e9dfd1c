// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan as DXF at 1:1 for a cutting plotter, laser cutter or cutting table: the
// same content as the plan's SVG on the layers MATERIAL, ZUSCHNITT and TEXT.

#include <QIODevice>
#include <optional>

#include "core/pattern/paper_settings.h"
#include "io/save_file.h"
#include "writers/plan_drawing.h"

namespace writers {

// Writes the plan into an open device; nothing, or the cause where it could not be made.
std::optional<io::WriteCause> FillPlanDxf(
    QIODevice& device, const PlanDrawing& plan,
    core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre);

}  // namespace writers
