// SPDX-License-Identifier: GPL-3.0-or-later
// The check that a profile's meridian is a simple line: the faults found in the issue's
// profiles, the joins that are allowed, exactness to the last bit, and the sweep against
// testing every pair of stretches on small profiles full of collinear and touching points.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/pattern/shapes/simple_line.h"

using core::pattern::MeridianPoint;
using core::pattern::shapes::FindLineFault;
using core::pattern::shapes::LineFault;
using Kind = LineFault::Kind;

namespace {

TEST(SimpleLine, FindsTheFaultAndNamesItsStretches) {
    struct Case {
        const char* name;
        std::vector<MeridianPoint> points;
        Kind kind;
        std::size_t first;
        std::size_t second;
    };
    const std::vector<Case> cases = {
        {"crosses itself (the issue's profile)",
         {{300, 0}, {1200, 1000}, {800, 1400}, {600, 1000}, {1000, 800}, {1300, 1500}, {0, 2500}},
         Kind::Crosses,
         1,
         4},
        {"runs back over itself (the issue's profile)",
         {{300, 0}, {1200, 1000}, {300, 0}, {1200, 1000}, {0, 2000}},
         Kind::RunsBack,
         0,
         1},
        {"turns straight back on its own stretch",
         {{300, 0}, {900, 600}, {600, 300}, {0, 1200}},
         Kind::RunsBack,
         0,
         1},
        {"touches the axis in the middle",
         {{300, 0}, {900, 600}, {0, 1200}, {700, 1800}, {0, 2400}},
         Kind::OnAxis,
         2,
         2},
        {"crosses the crown's line",
         {{300, 0}, {1000, 1000}, {500, 2000}, {800, 1500}},
         Kind::Crosses,
         1,
         3},
        {"comes back to the mouth's point",
         {{300, 0}, {900, 600}, {900, 1200}, {300, 0}, {0, 2000}},
         Kind::Touches,
         0,
         2},
        // Both stretches at the corner touch; the sweep meets the later one first.
        {"lays a corner on an earlier stretch",
         {{300, 0}, {900, 600}, {900, 1200}, {600, 300}, {0, 1500}},
         Kind::Touches,
         0,
         3},
        {"along the axis: the crown's line runs back over the last stretch",
         {{0, 0}, {100, 0}, {200, 0}},
         Kind::RunsBack,
         1,
         2},
    };
    for (const Case& c : cases) {
        const LineFault fault = FindLineFault(c.points);
        EXPECT_EQ(fault.kind, c.kind) << c.name;
        EXPECT_EQ(fault.first, c.first) << c.name;
        EXPECT_EQ(fault.second, c.second) << c.name;
    }
}

TEST(SimpleLine, AllowsWhatCanBeSewn) {
    const std::vector<std::vector<MeridianPoint>> sewable = {
        // Ends on the axis, starts on it, both, or is closed by the crown's line.
        {{300, 0}, {800, 800}, {0, 1600}},
        {{0, 0}, {800, 800}, {0, 1600}},
        {{0, 0}, {800, 800}, {400, 1600}},
        // Neighbouring stretches share their point at a sharp turn, or go on straight.
        {{300, 0}, {1000, 1000}, {300, 1001}, {0, 1500}},
        {{300, 0}, {600, 300}, {900, 600}, {300, 1200}, {0, 1500}},
        // A stretch straight up, one straight across, and the crown's line from a corner.
        {{300, 0}, {300, 500}, {900, 500}, {900, 1500}, {400, 1500}},
        // Below the mouth first, then up past it.
        {{300, 0}, {500, -200}, {900, 400}, {0, 1200}},
    };
    for (std::size_t i = 0; i < sewable.size(); ++i) {
        EXPECT_EQ(FindLineFault(sewable[i]).kind, Kind::None) << i;
    }
}

// A corner placed on an earlier stretch, and one ulp to either side of it.
TEST(SimpleLine, DecidesToTheLastBit) {
    // The first stretch runs along z = r - 0.125; the corner at r = 0.5 lies on it, or
    // clear above it, or below, where the stretch into it crosses.
    std::vector<MeridianPoint> exact = {
        {0.125, 0.0}, {0.75, 0.625}, {0.75, 1.25}, {0.5, 0.375}, {0.0, 1.5}};
    EXPECT_EQ(FindLineFault(exact).kind, Kind::Touches);
    std::vector<MeridianPoint> clear = exact;
    clear[3].height = std::nextafter(0.375, 1.0);
    EXPECT_EQ(FindLineFault(clear).kind, Kind::None);
    std::vector<MeridianPoint> across = exact;
    across[3].height = std::nextafter(0.375, 0.0);
    EXPECT_EQ(FindLineFault(across).kind, Kind::Crosses);

    // The same a thousand binary orders smaller, where plain products would vanish below the
    // smallest double and every corner would seem to lie on every line.
    for (auto* profile : {&exact, &clear, &across}) {
        for (MeridianPoint& p : *profile)
            p = {std::ldexp(p.radius, -1000), std::ldexp(p.height, -1000)};
    }
    clear[3].height = std::nextafter(exact[3].height, 1.0);
    across[3].height = std::nextafter(exact[3].height, 0.0);
    EXPECT_EQ(FindLineFault(exact).kind, Kind::Touches);
    EXPECT_EQ(FindLineFault(clear).kind, Kind::None);
    EXPECT_EQ(FindLineFault(across).kind, Kind::Crosses);
    EXPECT_EQ(FindLineFault({{1e-300, 0}, {2e-300, 1e-300}, {0, 3e-300}}).kind, Kind::None);
}

// Every pair of stretches tested on whole numbers, where double arithmetic is exact.
bool HasFaultByPairs(const std::vector<MeridianPoint>& points) {
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i].radius == 0) return true;
    }
    std::vector<MeridianPoint> v = points;
    if (points.back().radius > 0) v.push_back({0, points.back().height});
    const auto orient = [](const MeridianPoint& a, const MeridianPoint& b, const MeridianPoint& c) {
        const double d = (b.radius - a.radius) * (c.height - a.height) -
                         (b.height - a.height) * (c.radius - a.radius);
        return (d > 0) - (d < 0);
    };
    const auto within = [](const MeridianPoint& a, const MeridianPoint& b, const MeridianPoint& p) {
        return std::min(a.radius, b.radius) <= p.radius &&
               p.radius <= std::max(a.radius, b.radius) &&
               std::min(a.height, b.height) <= p.height && p.height <= std::max(a.height, b.height);
    };
    const auto meet = [&](std::size_t i, std::size_t j) {
        const MeridianPoint &a = v[i], &b = v[i + 1], &c = v[j], &d = v[j + 1];
        const int o1 = orient(a, b, c), o2 = orient(a, b, d);
        const int o3 = orient(c, d, a), o4 = orient(c, d, b);
        if (o1 * o2 < 0 && o3 * o4 < 0) return true;
        return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) ||
               (o3 == 0 && within(c, d, a)) || (o4 == 0 && within(c, d, b));
    };
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        for (std::size_t j = i + 1; j + 1 < v.size(); ++j) {
            if (j == i + 1) {
                // Neighbours may share their point, but not turn straight back.
                const MeridianPoint &a = v[i], &b = v[i + 1], &c = v[i + 2];
                const double dot = (a.radius - b.radius) * (c.radius - b.radius) +
                                   (a.height - b.height) * (c.height - b.height);
                if (orient(a, b, c) == 0 && dot > 0) return true;
            } else if (meet(i, j)) {
                return true;
            }
        }
    }
    return false;
}

TEST(SimpleLine, SweepAgreesWithTestingEveryPair) {
    std::mt19937 random(26);
    std::uniform_int_distribution<int> coordinate(0, 5);
    std::uniform_int_distribution<int> count(3, 9);
    int faults = 0;
    int simple = 0;
    for (int round = 0; round < 40000; ++round) {
        std::vector<MeridianPoint> points;
        const int n = count(random);
        while (static_cast<int>(points.size()) < n) {
            const MeridianPoint p{static_cast<double>(coordinate(random)),
                                  static_cast<double>(coordinate(random))};
            if (!points.empty() && p.radius == points.back().radius &&
                p.height == points.back().height) {
                continue;
            }
            points.push_back(p);
        }
        const bool expected = HasFaultByPairs(points);
        const LineFault fault = FindLineFault(points);
        ASSERT_EQ(fault.kind != Kind::None, expected) << "round " << round;
        if (expected) {
            ++faults;
            EXPECT_LT(fault.first, fault.second + (fault.kind == Kind::OnAxis ? 1 : 0));
        } else {
            ++simple;
        }
    }
    // Both answers are common, so neither side of the comparison goes untried.
    EXPECT_GT(simple, 1000);
    EXPECT_GT(faults, 1000);
}

}  // namespace
