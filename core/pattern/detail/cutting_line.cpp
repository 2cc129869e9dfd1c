// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/cutting_line.h"
#include "core/detail/failure.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace core::pattern::detail {
using namespace core::detail;

namespace {

constexpr double kNoWidth = 0.0005;  // mm: an edge shorter than one micrometre is a point

Point Normalized(Point v) {
    const double length = std::hypot(v.x, v.y);
    return {v.x / length, v.y / length};
}

// Outward normal of the edge a -> b of a counter-clockwise outline.
Point OutwardNormal(Point a, Point b) { return Normalized({b.y - a.y, a.x - b.x}); }

Point Along(Point from, Point direction, double distance) {
    return {from.x + direction.x * distance, from.y + direction.y * distance};
}

// The regions of the plane that belong to each edge of the gore. The right side holds
// everything right of the centre line that is not below the lower edge or above the top
// edge; those two are bounded by the bisectors of their corners.
struct EdgeRegions {
    Paths bottom, top, left, right;
};

EdgeRegions Regions(const SewingLine& line, double far) {
    const std::size_t n = line.y.size();
    EdgeRegions regions;
    const Point bottomRight{line.halfWidth[0], 0.0};
    const Point bottomLeft{-bottomRight.x, 0.0};
    // A lower edge of zero width (a closed mouth) has no region of its own.
    if (bottomRight.x >= kNoWidth) {
        const Point sideNormal = OutwardNormal(bottomRight, {line.halfWidth[1], line.y[1]});
        const Point bisector = Normalized({sideNormal.x, sideNormal.y - 1});
        regions.bottom.push_back(
            ToPath({bottomLeft, Along(bottomLeft, {-bisector.x, bisector.y}, far),
                    Along(bottomRight, bisector, far), bottomRight}));
    }
    if (!line.withTip && line.halfWidth[n - 1] >= kNoWidth) {
        const Point topRight{line.halfWidth[n - 1], line.y[n - 1]};
        const Point topLeft{-topRight.x, topRight.y};
        const Point sideNormal = OutwardNormal({line.halfWidth[n - 2], line.y[n - 2]}, topRight);
        const Point bisector = Normalized({sideNormal.x, sideNormal.y + 1});
        regions.top.push_back(ToPath({topRight, Along(topRight, bisector, far),
                                      Along(topLeft, {-bisector.x, bisector.y}, far), topLeft}));
    }
    const Paths ends = Union(regions.bottom, regions.top);
    regions.right = Difference({Box(0, -far, 2 * far, 2 * far)}, ends);
    regions.left = Difference({Box(-2 * far, -far, 0, 2 * far)}, ends);
    return regions;
}

}  // namespace

double FarAway(const SewingLine& line, double largestExtra) {
    const double widest = *std::max_element(line.halfWidth.begin(), line.halfWidth.end());
    return 4 * (line.end + 2 * widest) + 10 * largestExtra + 1000;
}

Polygon CuttingLine(const SewingLine& line, const Allowances& allowances, bool halfGore,
                    CornerStyle corners) {
    const Paths sew{ToPath(SewingPolygon(line, false))};
    // The fold carries no allowance: the half is cut from the symmetric whole.
    const double left = halfGore ? allowances.right : allowances.left;
    const double top = line.withTip ? allowances.right : allowances.top;
    const double largest = std::max({left, allowances.right, allowances.bottom, top});
    const double far = FarAway(line, largest);

    Paths cut;
    if (left == allowances.right && left == allowances.bottom && left == top) {
        cut = left > 0 ? Offset(sew, left, corners) : sew;
    } else {
        // One offset per distinct allowance, kept on the side of its edges and of every
        // edge with a larger allowance. A smaller offset lies inside every larger one, so
        // this changes nothing in exact arithmetic; but regions that only touch would leave
        // micrometre gaps along their shared bisector after rounding, and the union would
        // then dive through the sewing line's corner there.
        const EdgeRegions regions = Regions(line, far);
        std::map<double, Paths> regionOf;
        const auto claim = [&](double allowance, const Paths& region) {
            regionOf[allowance] = Union(regionOf[allowance], region);
        };
        claim(left, regions.left);
        claim(allowances.right, regions.right);
        claim(allowances.bottom, regions.bottom);
        if (!line.withTip) claim(allowances.top, regions.top);
        cut = sew;
        Paths smallerSides;  // the regions of all smaller allowances so far
        for (const auto& [allowance, region] : regionOf) {
            if (allowance > 0) {
                const Paths reach =
                    smallerSides.empty()
                        ? Paths{Box(-2 * far, -2 * far, 2 * far, 3 * far)}
                        : Difference({Box(-2 * far, -2 * far, 2 * far, 3 * far)}, smallerSides);
                cut = Union(cut, Intersection(Offset(sew, allowance, corners), reach));
            }
            smallerSides = Union(smallerSides, region);
        }
    }
    if (halfGore) cut = Intersection(cut, {Box(0, -far, far, 2 * far)});
    return LargestPolygon(cut);
}

}  // namespace core::pattern::detail
