// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan as DXF at 1:1 for a cutting plotter, laser cutter or cutting table: the
// same content as the plan's SVG on the layers MATERIAL, ZUSCHNITT and TEXT.

#include <QIODevice>
#include <optional>
#include <vector>

#include "core/pattern/paper_settings.h"
#include "io/save_file.h"
#include "writers/plan_drawing.h"

namespace writers {

// Writes the plan into an open device; nothing, or the cause where it could not be made.
std::optional<io::WriteCause> FillPlanDxf(
    QIODevice& device, const PlanDrawing& plan,
    core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre);

// Two or more fabrics' plans (BuildFabricPlanDrawings), each on its own layers numbered by its
// place in the list: MATERIAL-2, ZUSCHNITT-2, TEXT-2; the fabric's name stands on its TEXT
// layer, as DXF layer names cannot hold every name.
std::optional<io::WriteCause> FillFabricPlansDxf(
    QIODevice& device, const std::vector<PlanDrawing>& plans,
    core::pattern::DxfUnit unit = core::pattern::DxfUnit::Millimetre);

}  // namespace writers
