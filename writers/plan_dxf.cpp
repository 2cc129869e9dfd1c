// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_dxf.h"

#include "writers/dxf_writer.h"
#include "writers/layer_style.h"

namespace writers {

namespace {

// Turns a plan into a PatternDrawing in the order material, pieces, then marks. Material edges and
// metre marks keep their layers, while every piece outline becomes a closed line on the Cut layer.
// The piece ids stay in the plan only. cutBox takes the plan's whole extent, labels included.
PatternDrawing DrawingOf(const PlanDrawing& plan) {
    PatternDrawing drawing;
    drawing.lines = plan.material;
    for (const PlanPiece& piece : plan.pieces) {
        drawing.lines.push_back({Layer::Cut, piece.outline, true});
    }
    drawing.lines.insert(drawing.lines.end(), plan.marks.begin(), plan.marks.end());
    drawing.labels = plan.labels;
    drawing.cutBox = plan.extent;
    return drawing;
}

}  // namespace

std::optional<io::WriteCause> FillPlanDxf(QIODevice& device, const PlanDrawing& plan,
                                          core::pattern::DxfUnit unit) {
    // The plan's layer styles are used here, not the pattern's.
    return FillDxf(device, DrawingOf(plan), {}, unit, kPlanLayerStyles);
}

std::optional<io::WriteCause> FillFabricPlansDxf(QIODevice& device,
                                                 const std::vector<PlanDrawing>& plans,
                                                 core::pattern::DxfUnit unit) {
    // One drawing per fabric in list order; FillDxfLayerSets gives each its own set of layers by
    // position.
    std::vector<PatternDrawing> drawings;
    for (const PlanDrawing& plan : plans) drawings.push_back(DrawingOf(plan));
    return FillDxfLayerSets(device, drawings, unit, kPlanLayerStyles);
}

}  // namespace writers
