// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words inside the cutting plan's drawing, the pattern's overview page and the layer
// names of the SVG files; the numbers come already written with the user's separator.

#include <QString>
#include <string_view>

#include "core/locale.h"
#include "core/pattern/layout.h"

namespace texts {

// A placed piece's label: its id and the gore it belongs to, then " · 90°" where it lies
// turned. The plan's files name the gore, where the label stands alone ("3a · Bahn 4"); the
// plan pages and the plan preview, whose legend explains it, give its number alone ("3a · 4").
enum class PieceLabelForm { Named, Short };
QString PieceLabel(const core::pattern::Placement& placement, PieceLabelForm form,
                   const core::Locale& locale);
// "Rollenlänge 58,92 m" above the roll.
QString PlanRollLength(const QString& metres);
// The title of the plan's SVG.
QString PlanFileTitle();

// A fabric's heading in the plan of two or more fabrics: "Stoff „Rot“".
QString PlanFabricHeading(const QString& fabric);

// The name a person reads in an SVG's layer list, by the layer's id ("stuecke" → "Stücke");
// the id itself for one it does not know.
QString LayerLabel(std::string_view layerId);
// A layer of one fabric in the plan of two or more: "Zuschnitt – Rot".
QString FabricLayerLabel(std::string_view layerId, const QString& fabric);

// The overview page: its heading, the printing hint, and the tile plan's explanation
// ("Kachelplan: 186 von 240 Seiten …, je 10 mm Überlappung …").
QString OverviewHeading();
QString OverviewPrintHint();
QString OverviewTilePlan(const QString& printed, const QString& tiles, const QString& overlap);

}  // namespace texts
