// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_dxf.h"

#include "writers/dxf_writer.h"
#include "writers/layer_style.h"

namespace writers {

std::optional<io::WriteCause> FillPlanDxf(QIODevice& device, const PlanDrawing& plan,
                                          core::pattern::DxfUnit unit) {
    PatternDrawing drawing;
    drawing.lines = plan.material;
    for (const PlanPiece& piece : plan.pieces) {
        drawing.lines.push_back({Layer::Cut, piece.outline, true});
    }
    drawing.lines.insert(drawing.lines.end(), plan.marks.begin(), plan.marks.end());
    drawing.labels = plan.labels;
    drawing.cutBox = plan.extent;
    return FillDxf(device, drawing, {}, unit, kPlanLayerStyles);
}

}  // namespace writers
