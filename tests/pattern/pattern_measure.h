// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring the pattern's polygons the way a ruler would: widths across the gore,
// distances from a line, areas and bounding boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/envelope.h"
#include "core/pattern/pattern.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

namespace pattern_measure {

using core::pattern::Point;
using core::pattern::Polygon;

// A Range starts empty, low at plus infinity and high at minus infinity, so the first Add sets
// both ends; Size of a Range that got no value is minus infinity, which is how a height that
// misses the outline shows.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    double Size() const { return high - low; }
};

// Where the line at height y crosses the outline, from the leftmost to the rightmost point.
inline Range Section(const Polygon& polygon, double y) {
    Range range;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        // A corner exactly at height y is added once, as the start of its edge, and edges that
        // strictly cross y are interpolated; for the square 0..50 at y = 25 the two sides give x =
        // 50 and x = 0, a Size of 50.
        if (a.y == y) range.Add(a.x);
        if ((a.y < y && y < b.y) || (b.y < y && y < a.y)) {
            range.Add(a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)));
        }
    }
    return range;
}

inline double SegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t places the foot of p on the line through a and b; a segment of zero length falls back to t
    // = 0, the distance to a. Clamping keeps the foot on the segment: p (5,5), a (0,0), b (10,0)
    // gives t = 0.5 and a distance of 5.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

inline double Distance(Point p, const Polygon& polygon) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        best = std::min(best, SegmentDistance(p, polygon[i], polygon[(i + 1) % n]));
    }
    return best;
}

// Shoelace sum, positive for counter-clockwise outlines and negative for clockwise ones; the
// square (0,0), (50,0), (50,50), (0,50) gives 2500.
inline double Area(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

struct Box {
    Range x, y;
};
inline Box BoundingBox(const Polygon& polygon) {
    Box box;
    for (const Point& p : polygon) {
        box.x.Add(p.x);
        box.y.Add(p.y);
    }
    return box;
}

// Whether two segments share a point (touching counts).
inline bool SegmentsMeet(Point a, Point b, Point c, Point d) {
    // Sign of the cross product: +1 if r lies left of the line p→q, -1 if right, 0 if on it.
    const auto side = [](Point p, Point q, Point r) {
        const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return (cross > 0) - (cross < 0);
    };
    const auto within = [](Point p, Point q, Point r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    const int d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    // A proper crossing, where each segment's ends lie on opposite sides of the other.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // Collinear cases meet only where an end lies within the other segment's box, so a shared end
    // point counts.
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) ||
           (d3 == 0 && within(a, b, c)) || (d4 == 0 && within(a, b, d));
}

// The first pair of edges that are not neighbours and still meet, as edge indices; none
// (-1, -1) for a simple polygon. Edges are swept upwards, so only those whose heights
// overlap are compared.
inline std::pair<long, long> FirstCrossing(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    const auto low = [&](std::size_t i) { return std::min(polygon[i].y, polygon[(i + 1) % n].y); };
    const auto high = [&](std::size_t i) { return std::max(polygon[i].y, polygon[(i + 1) % n].y); };
    // Sorted by lower height; the inner loop stops once an edge starts above high(i), since every
    // later one starts higher still.
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return low(a) < low(b); });
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = k + 1; m < n && low(order[m]) <= high(i); ++m) {
            const std::size_t j = order[m];
            // Neighbouring edges share a corner and would always meet; the modulo also pairs the
            // last edge with the first.
            if ((i + 1) % n == j || (j + 1) % n == i) continue;
            if (SegmentsMeet(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) {
                return {static_cast<long>(i), static_cast<long>(j)};
            }
        }
    }
    return {-1, -1};
}

// The closest distance between neighbouring points, across the start too.
inline double ShortestEdge(const Polygon& polygon) {
    double shortest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        shortest = std::min(shortest, std::hypot(a.x - b.x, a.y - b.y));
    }
    return shortest;
}

// Distances from points to a long outline, through buckets along y: only edges that reach
// within `reach` of the point's height are measured, and farther ones count as `reach`.
class NearEdges {
  public:
    NearEdges(const Polygon& polygon, double reach) : polygon_(polygon), reach_(reach) {
        Range y;
        for (const Point& p : polygon) y.Add(p.y);
        low_ = y.low;
        // Buckets are reach tall: a height span of 1000 with reach 30 gives 34 buckets.
        buckets_.resize(static_cast<std::size_t>(y.Size() / reach) + 1);
        for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
            const double a = polygon[i].y, b = polygon[(i + 1) % n].y;
            // An edge is listed in every bucket its heights span, so a long vertical edge sits in
            // many.
            for (std::size_t k = Bucket(std::min(a, b)); k <= Bucket(std::max(a, b)); ++k) {
                buckets_[k].push_back(i);
            }
        }
    }
    double Distance(Point p) const {
        double best = reach_;
        const std::size_t n = polygon_.size();
        const std::size_t k = Bucket(p.y);
        // An edge within reach of p has a point less than reach from p.y in height, so it lies in
        // p's bucket or one of its two neighbours; starting best at reach caps the farther ones.
        for (std::size_t b = k == 0 ? 0 : k - 1; b <= k + 1 && b < buckets_.size(); ++b) {
            for (const std::size_t i : buckets_[b]) {
                best = std::min(best, SegmentDistance(p, polygon_[i], polygon_[(i + 1) % n]));
            }
        }
        return best;
    }

  private:
    std::size_t Bucket(double y) const {
        const double k = std::floor((y - low_) / reach_);
        // Heights below or above the outline land in the end buckets.
        return static_cast<std::size_t>(std::clamp(k, 0.0, double(buckets_.size() - 1)));
    }
    // Only a reference is kept, so the polygon must outlive this object.
    const Polygon& polygon_;
    double reach_;
    double low_ = 0;
    std::vector<std::vector<std::size_t>> buckets_;
};

inline bool Inside(const Polygon& polygon, Point p) {
    bool inside = false;
    // Even-odd ray cast to the right, with j trailing i as the previous corner; the height test
    // skips horizontal edges, so the division never divides by zero. For the square, p (25,25)
    // crosses once, at x = 50, and is inside.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

inline core::pattern::Pattern Build(const core::pattern::PatternSettings& settings,
                                    const core::OrvoPara& state = gore_designs::DefaultDesign()) {
    // Failure is recorded without stopping the test, and an empty Pattern is returned so later
    // checks still run.
    const auto pattern =
        core::pattern::BuildPattern(state, settings, testing_locales::GermanComma());
    EXPECT_TRUE(pattern.ok()) << "pattern of the test design failed";
    return pattern.ok() ? pattern.value() : core::pattern::Pattern{};
}

}  // namespace pattern_measure
