// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan as lines and labels at 1:1 in millimetres, y upwards, once for every plan
// file: the material (each sheet's outline, or the roll's two edges with its start and end),
// the cutting line of every placed piece with its id, and the words (piece ids and turns,
// sheet numbers, metre marks along the roll).

#include <QString>
#include <vector>

#include "core/locale.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "writers/pattern_drawing.h"

namespace writers {

// Sheets lie side by side this far apart, in rows no wider than kPlanRowWidth.
inline constexpr double kPlanSheetGap = 50.0;
inline constexpr double kPlanRowWidth = 5000.0;

// Where a sheet's lower left corner lies in the plan (y upwards, the first row on top).
struct PlanOrigin {
    double x = 0.0;
    double y = 0.0;
};
PlanOrigin SheetOrigin(int sheet, const core::pattern::Material& material);

// The id of a placed piece: "g" gore "-" piece id.
QString PlanPieceId(const core::pattern::Placement& placement);

struct PlanPiece {
    QString id;  // PlanPieceId
    std::vector<Point> outline;
};

struct PlanDrawing {
    bool roll = false;
    std::vector<Polyline> material;  // closed for sheets, open edges for a roll
    std::vector<PlanPiece> pieces;
    std::vector<Polyline> marks;  // metre marks across the roll's edge
    std::vector<Label> labels;    // centred on their point
    Box extent;                   // everything, the labels' room included
};

// `labels` gives the decimal separator of the numbers in the labels.
PlanDrawing BuildPlanDrawing(const std::vector<core::pattern::Piece>& pieces,
                             const core::pattern::Layout& layout,
                             const core::pattern::Material& material, const core::Locale& labels);

}  // namespace writers
