// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope seen from the side, to scale, for the pattern window's "Ballon" tab: the
// meridian on both sides (cone from the mouth, arc up to the top ring), the top ring, the
// basket ropes to the apex, the gore seams of the front half and three dimension lines.
// x runs across with the axis at x = 0, y is the height above the apex; millimetres.

#include <string>
#include <vector>

#include "core/design_state.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

struct SidePoint {
    double x = 0.0;
    double y = 0.0;
};

using SidePolyline = std::vector<SidePoint>;

// A dimension line between `from` and `to`; `anchorFrom` and `anchorTo` are the measured
// points the extension lines start at (equal to from/to where the line lies on the shape).
// What a dimension line measures; the window words it.
enum class SideMeasure { Height, GreatestRadius, MouthRadius };

struct SideDimension {
    SidePoint anchorFrom;
    SidePoint anchorTo;
    SidePoint from;
    SidePoint to;
    SideMeasure measure = SideMeasure::Height;
    std::string valueText;  // in mm, through the core's formatter: "6002"
};

struct EnvelopeSideView {
    SidePolyline outline;             // closed: right meridian up, top ring, left meridian down
    SidePolyline mouth;               // the mouth circle, edge-on
    SidePolyline topRing;             // the top ring, edge-on
    std::vector<SidePolyline> ropes;  // apex to both mouth edges
    std::vector<SidePolyline> seams;  // gore seams of the front half, projected
    SidePolyline axis;                // apex to top
    SideDimension height;
    SideDimension greatestRadius;
    SideDimension mouthRadius;
    double top = 0.0;     // CenterHeight + R, unrounded
    double widest = 0.0;  // greatest |x| of the outline
};

// The outline of a meridian given from the mouth up on the right side, mirrored to the left,
// with the mouth, the top ring, the widest point and the seams of `goreCount` gores facing
// the viewer; the rest (ropes, axis, dimensions) is the caller's.
EnvelopeSideView SideViewOfMeridian(const SidePolyline& right, double goreCount);

// `state` must hold a completed envelope calculation. Reads R, E, r and N from their texts
// (Conversion failure naming the box; a gore count of 0 is a DivisionByZero failure).
Result<EnvelopeSideView> BuildEnvelopeSideView(const OrvoPara& state, const Locale& locale);

}  // namespace core
