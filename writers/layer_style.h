// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each layer looks and what it is called in each file format, in one table; the name a
// person reads in the layer list comes from texts/.

#include <array>

#include "writers/pattern_drawing.h"

namespace writers {

enum class Stroke { Solid, Dashed, DashDot };

struct LayerStyle {
    const char* svgId;  // group id and Inkscape layer id; texts::LayerLabel names it
    const char* dxfName;
    int dxfColor;      // AutoCAD colour index
    unsigned rgb;      // 0xRRGGBB for SVG and PDF
    double lineWidth;  // mm
    Stroke stroke;
};

using LayerStyles = std::array<LayerStyle, kLayerCount>;

inline constexpr LayerStyles kLayerStyles{{
    {"schnittlinie", "SCHNITT", 7, 0x000000, 0.35, Stroke::Solid},
    {"nahtlinie", "NAHT", 5, 0x0000c8, 0.3, Stroke::Dashed},
    {"mittellinie", "MITTE", 8, 0x808080, 0.25, Stroke::DashDot},
    {"stationen", "STATIONEN", 1, 0xc80000, 0.3, Stroke::Solid},
    {"stuecke", "STUECKE", 3, 0x008c00, 0.3, Stroke::Solid},
    {"beschriftung", "TEXT", 7, 0x000000, 0.25, Stroke::Solid},
}};

// The cutting plan's layers: the material on the pieces' layer, the placed cutting lines on
// the cutting line's, words and metre marks on the labels'; the pattern's other layers stay
// out of the plan's files.
inline constexpr LayerStyles kPlanLayerStyles{{
    {"zuschnitt", "ZUSCHNITT", 7, 0x000000, 0.35, Stroke::Solid},
    {nullptr, nullptr, 0, 0, 0.0, Stroke::Solid},
    {nullptr, nullptr, 0, 0, 0.0, Stroke::Solid},
    {nullptr, nullptr, 0, 0, 0.0, Stroke::Solid},
    {"material", "MATERIAL", 8, 0x808080, 0.5, Stroke::Solid},
    {"beschriftung", "TEXT", 7, 0x000000, 0.25, Stroke::Solid},
}};

// Dash lengths in mm.
inline constexpr double kDash = 6.0;
inline constexpr double kDashGap = 3.0;
inline constexpr double kDotLength = 1.0;

inline const LayerStyle& StyleOf(Layer layer) { return kLayerStyles[static_cast<int>(layer)]; }

}  // namespace writers
