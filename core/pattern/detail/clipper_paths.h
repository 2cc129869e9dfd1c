// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bridge to Clipper: polygons in millimetres become paths in whole micrometres and
// back, and the few operations the pattern needs (offset, boolean operations).

#include <clipper.hpp>

#include "core/pattern/pattern.h"

namespace core::pattern::detail {

using ClipperLib::Path;
using ClipperLib::Paths;

Path ToPath(const Polygon& polygon);

// The largest outer polygon of `paths`, counter-clockwise; empty where there is none.
Polygon LargestPolygon(const Paths& paths);

// Joins by `corners`: mitred with mitre limit 2 (a sharper corner is bevelled), bevelled, or
// arcs within 1 µm of the circle; `distance` in mm.
Paths Offset(const Paths& paths, double distance, CornerStyle corners = CornerStyle::Miter);

Paths Intersection(const Paths& subject, const Paths& clip);
Paths Union(const Paths& subject, const Paths& clip);
Paths Difference(const Paths& subject, const Paths& clip);

// The rectangle x0 … x1 × y0 … y1 in mm.
Path Box(double x0, double y0, double x1, double y1);

double Area(const Polygon& polygon);  // mm², positive for counter-clockwise

// Cutting plotters and laser drivers stall on near-zero segments: no two neighbouring
// points of a written outline are closer than this.
inline constexpr double kClosestPoints = 0.012;  // mm: 0.01 even after rounding to 0.001 mm

// `polygon` without points closer than kClosestPoints to their neighbour. Of each such pair
// the point that bends the outline less goes, so corners stay where they are.
Polygon WithoutClosePoints(Polygon polygon);

}  // namespace core::pattern::detail
