// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring the pattern's polygons the way a ruler would: widths across the gore,
// distances from a line, areas and bounding boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/envelope.h"
#include "core/pattern/pattern.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

namespace pattern_measure {

using core::pattern::Point;
using core::pattern::Polygon;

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

inline core::pattern::Pattern Build(const core::pattern::PatternSettings& settings,
                                    const core::OrvoPara& state = gore_designs::DefaultDesign()) {
    const auto pattern =
        core::pattern::BuildPattern(state, settings, testing_locales::GermanComma());
    EXPECT_TRUE(pattern.ok()) << "pattern of the test design failed";
    return pattern.ok() ? pattern.value() : core::pattern::Pattern{};
}

}  // namespace pattern_measure
