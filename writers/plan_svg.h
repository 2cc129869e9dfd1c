// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan at 1:1 in millimetres as SVG: what a cutting plotter, a laser cutter or
// a cutting table takes. Three Inkscape layers: "material" (each sheet's outline, or the
// roll's two edges with its start and end), "zuschnitt" (the cutting line of every placed
// piece, a closed path whose id names gore and piece, "g3-4a") and "beschriftung" (piece
// ids and turns, sheet numbers, metre marks along the roll). Two or more fabrics get a set
// each.

#include <QByteArray>
#include <vector>

#include "core/locale.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "writers/plan_drawing.h"

namespace writers {

// `labels` gives the decimal separator of the numbers in the labels.
QByteArray PlanSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                           const core::pattern::Layout& layout,
                           const core::pattern::Material& material, const core::Locale& labels);

// Two or more fabrics' plans in one file (BuildFabricPlanDrawings): each fabric's three layers
// numbered by its place in the list, "material-2", "zuschnitt-2", "beschriftung-2", their
// labels naming the fabric.
QByteArray FabricPlansSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                                  const std::vector<FabricPlan>& fabrics,
                                  const core::pattern::Material& material,
                                  const core::Locale& labels);

}  // namespace writers
