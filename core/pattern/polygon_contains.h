// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a point lies inside a polygon of the pattern (even-odd rule; a point on an edge may
// count either way), for the few places that ask it of single points.

#include <cstddef>

#include "core/pattern/pattern.h"

namespace core::pattern {

inline bool Contains(const Polygon& polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace core::pattern
