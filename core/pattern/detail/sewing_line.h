// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sewing line of one gore, sampled from the same profile functions as the cutting table:
// every table station, the lower end, the top edge and at most 5 mm apart in between, then
// the crown tip as a straight taper. A building block that throws CalcFailure.

#include <vector>

#include "core/detail/gore_profile.h"
#include "core/detail/step_layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shape.h"

namespace core::pattern::detail {

struct SewingLine {
    core::detail::GoreProfile profile;
    std::vector<double> y;          // ascending, from 0 to `end`
    std::vector<double> halfWidth;  // at each y
    std::vector<Station> stations;  // table order: top edge downwards
    double topEdgeY = 0.0;          // MaxGoreLength - TopRadius
    double topEdgeHalfWidth = 0.0;
    double tipY = 0.0;  // MaxGoreLength
    double end = 0.0;   // tipY with the tip, topEdgeY without
    bool withTip = true;
    const Shape* shape = nullptr;  // set for a shape other than the design; outlives the line

    // Half-width at any y, exactly as sampled: the profile up to the top edge, the taper
    // above it; y outside 0 … end counts as the nearest end.
    double HalfWidthAt(double at) const;
};

SewingLine SampleSewingLine(const core::detail::GoreProfile& profile,
                            const core::detail::StepLayout& layout, bool withTip);

// The same for any shape: the stations divide the gore from the mouth to the top edge into
// `steps` equal parts (the whole part of it), each labelled with its length from the mouth;
// above the top edge the line follows the meridian to the axis. `shape` must outlive the line.
SewingLine SampleShapeSewingLine(const Shape& shape, double steps, bool withTip);

// Half the gore's width 2π·ρ/N at `y` mm along the meridian from the mouth.
double ShapeHalfWidth(const Shape& shape, double y);

// The closed outline: the whole gore, or its right half with the centre line as the fold.
Polygon SewingPolygon(const SewingLine& line, bool halfGore);

}  // namespace core::pattern::detail
