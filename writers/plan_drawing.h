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
#include "core/pattern/rgb.h"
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
    double shift = 0.0;           // how far a fabric's plan lies below where it would alone
};

// `labels` gives the decimal separator of the numbers in the labels.
PlanDrawing BuildPlanDrawing(const std::vector<core::pattern::Piece>& pieces,
                             const core::pattern::Layout& layout,
                             const core::pattern::Material& material, const core::Locale& labels);

// One fabric's share where two or more fabrics share the pattern: its layout on its own
// material, whose placements name the pattern's pieces.
struct FabricPlan {
    QString name;
    core::pattern::Rgb colour;
    core::pattern::Layout layout;
};

// Fabrics' plans lie one below the other this far apart, each headed by its name.
inline constexpr double kFabricPlanGap = 200.0;
inline constexpr double kFabricHeadingText = 40.0;

// Each fabric's plan as BuildPlanDrawing draws it, in the fabrics' order: the first where a
// plan of one fabric lies, each next one below the one before, with the fabric's name above
// its material's start (the last of its labels, anchored left). Their extents include the
// heading.
std::vector<PlanDrawing> BuildFabricPlanDrawings(const std::vector<core::pattern::Piece>& pieces,
                                                 const std::vector<FabricPlan>& fabrics,
                                                 const core::pattern::Material& material,
                                                 const core::Locale& labels);

// The box around every fabric's plan.
Box FabricPlansExtent(const std::vector<PlanDrawing>& plans);

}  // namespace writers
