// SPDX-License-Identifier: GPL-3.0-or-later
// The sewing and cutting lines of one gore against the cutting table, the profile and the
// surface area that the gore window shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/gore_table.h"
#include "core/surface_area.h"
#include "tests/pattern/pattern_measure.h"

using namespace core::pattern;
using namespace pattern_measure;
using gore_designs::DefaultDesign;
using testing_locales::GermanComma;

namespace {

PatternSettings Whole(bool withTip = true) {
    PatternSettings settings;
    settings.withTip = withTip;
    return settings;
}

// The lengths of the table's step rows, top edge downwards.
std::vector<int> TableLengths(const core::OrvoPara& state, const std::string& steps) {
    const auto table = core::BuildGoreTable(state, steps, GermanComma());
    EXPECT_TRUE(table.ok());
    std::vector<int> lengths;
    const auto& lines = table.value().lines;
    for (std::size_t i = 4; i < lines.size() && lines[i].size() >= 43; ++i) {
        lengths.push_back(std::stoi(lines[i].substr(21, 6)));
    }
    return lengths;
}

}  // namespace

TEST(SewingLine, FollowsTheTableAtEveryStation) {
    const core::OrvoPara state = DefaultDesign();
    for (const double steps : {20.0, 7.0, 999.0}) {
        PatternSettings settings = Whole();
        settings.steps = steps;
        const Pattern pattern = Build(settings, state);
        const std::vector<int> lengths = TableLengths(state, std::to_string(int(steps)));
        ASSERT_EQ(pattern.stations.size(), lengths.size()) << steps;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const Station& station = pattern.stations[i];
            EXPECT_EQ(station.label, lengths[i]) << steps << " row " << i;
            const auto profile = ProfileAt(state, GermanComma(), station.y);
            ASSERT_TRUE(profile.ok());
            EXPECT_NEAR(Section(pattern.sew, station.y).Size(), profile.value().GoreWidth, 0.05)
                << steps << " station " << station.label;
            EXPECT_NEAR(2 * station.halfWidth, profile.value().GoreWidth, 1e-9);
        }
    }
}

TEST(SewingLine, RunsFromTheLowerEndToTheTipInSmallSteps) {
    const core::OrvoPara state = DefaultDesign();
    const Pattern pattern = Build(Whole(), state);
    const Box box = BoundingBox(pattern.sew);
    EXPECT_EQ(box.y.low, 0.0);
    EXPECT_NEAR(box.y.high, state.MaxGoreLength, 0.5);
    EXPECT_NEAR(pattern.goreLength, state.MaxGoreLength, 1e-9);
    EXPECT_NEAR(Section(pattern.sew, state.MaxGoreLength - 0.001).Size(), 0.0, 0.01);
    EXPECT_NEAR(Section(pattern.sew, 0.0).Size(),
                ProfileAt(state, GermanComma(), 0).value().GoreWidth, 1e-9);
    // Top edge with the width of "Breite am TopRand" (the table rounds it to 198 mm).
    EXPECT_NEAR(pattern.topEdgeY, state.MaxGoreLength - 378, 1e-9);
    EXPECT_NEAR(Section(pattern.sew, pattern.topEdgeY).Size(), 2 * pattern.topEdgeHalfWidth, 1e-9);
    EXPECT_NEAR(2 * pattern.topEdgeHalfWidth, 198, 0.5);
    EXPECT_NEAR(pattern.maxWidth, box.x.Size(), 1e-9);
    // No two points of one side further apart than 5 mm below the top edge.
    double widestGap = 0;
    for (std::size_t i = 1; i < pattern.sew.size(); ++i) {
        const Point& a = pattern.sew[i - 1];
        const Point& b = pattern.sew[i];
        if (a.x > 0 && b.x > 0 && b.y <= pattern.topEdgeY)
            widestGap = std::max(widestGap, b.y - a.y);
    }
    EXPECT_LE(widestGap, 5.0);
    EXPECT_GT(Area(pattern.sew), 0.0);

    const Pattern flat = Build(Whole(false), state);
    EXPECT_NEAR(BoundingBox(flat.sew).y.high, pattern.topEdgeY, 1e-9);
    EXPECT_NEAR(flat.goreLength, pattern.topEdgeY, 1e-9);
    EXPECT_NEAR(Section(flat.sew, flat.topEdgeY).Size(), 2 * flat.topEdgeHalfWidth, 1e-9);
}

TEST(SewingLine, AreaWithoutTheTipMatchesTheGoreWindow) {
    const core::OrvoPara state = DefaultDesign();
    const Pattern flat = Build(Whole(false), state);
    const double area = Area(flat.sew) * flat.goreCount / 1e6;
    const double window = core::ComputeSurfaceArea(state, GermanComma()).value();
    EXPECT_NEAR(area / window, 1.0, 0.002) << area << " m² against " << window;
    std::cout << "area without tip x N: " << area << " m², window " << window << " m², ratio "
              << area / window << "\n";
}

TEST(CuttingLine, EqualAllowancesLieAtTheirDistance) {
    for (const bool withTip : {true, false}) {
        const Pattern pattern = Build(Whole(withTip));
        // The sewing line's corners: lower end, and the top edge or the tip.
        const double top = BoundingBox(pattern.sew).y.high;
        const std::vector<Point> sewCorners{{Section(pattern.sew, 0).low, 0},
                                            {Section(pattern.sew, 0).high, 0},
                                            {Section(pattern.sew, top).low, top},
                                            {Section(pattern.sew, top).high, top}};
        int corners = 0;
        double farthest = 0;
        for (const Point& p : pattern.cut) {
            const double d = Distance(p, pattern.sew);
            farthest = std::max(farthest, d);
            if (std::abs(d - 10) <= 0.05) continue;
            // Only the mitred corners of the ends stand further out, and no more than twice.
            ++corners;
            double nearest = 1e9;
            for (const Point& c : sewCorners)
                nearest = std::min(nearest, std::hypot(p.x - c.x, p.y - c.y));
            EXPECT_LE(nearest, 20.05) << p.x << " " << p.y;
        }
        EXPECT_LE(corners, 4) << withTip;
        EXPECT_LE(farthest, 20.05) << withTip;
        EXPECT_GT(Area(pattern.cut), Area(pattern.sew));
        std::cout << (withTip ? "with tip" : "without tip") << ": " << pattern.cut.size()
                  << " cut vertices, " << corners << " mitred, farthest " << farthest << " mm\n";
    }
}

TEST(CuttingLine, AGlueFlapOnOneSideMitresIntoTheBareSide) {
    PatternSettings settings = Whole(false);
    settings.allowances = {0, 10, 10, 15};
    const Pattern pattern = Build(settings);
    const Point lowerLeft = pattern.sew.back();  // the sewing line ends at the lower left
    ASSERT_EQ(lowerLeft.y, 0.0);
    ASSERT_LT(lowerLeft.x, 0.0);
    double farthest = 0;
    bool cornerKept = false, mitre = false;
    for (std::size_t i = 0; i < pattern.cut.size(); ++i) {
        const Point& p = pattern.cut[i];
        const double d = Distance(p, pattern.sew);
        farthest = std::max(farthest, d);
        if (p.x < -1) {
            // Left of the centre only the lower and top flaps stand out.
            if (p.y > 0.001 && p.y < pattern.topEdgeY - 0.001) {
                EXPECT_LT(d, 0.002) << p.x << " " << p.y;
            }
        } else if (p.y > 0.001 && p.y < pattern.topEdgeY - 0.001 && p.x > 1) {
            EXPECT_TRUE(std::abs(d - 10) < 0.05 || d < 14.2) << p.x << " " << p.y;
        }
        if (std::hypot(p.x - lowerLeft.x, p.y) < 0.002) {
            cornerKept = true;
            // The flap below ends on the corner's bisector: from the corner down and out to
            // the 10 mm line.
            const Point& before = pattern.cut[(i + pattern.cut.size() - 1) % pattern.cut.size()];
            const Point& after = pattern.cut[(i + 1) % pattern.cut.size()];
            for (const Point& q : {before, after}) {
                if (std::abs(q.y + 10) < 0.002) {
                    // On the bisector: as far from the left side's line as from the lower edge.
                    const Point side = pattern.sew[pattern.sew.size() - 2];
                    const double dx = side.x - lowerLeft.x, dy = side.y - lowerLeft.y;
                    const double fromSide =
                        std::abs((q.x - lowerLeft.x) * dy - (q.y - lowerLeft.y) * dx) /
                        std::hypot(dx, dy);
                    EXPECT_NEAR(fromSide, 10, 0.002);
                    EXPECT_LT(q.x, lowerLeft.x);
                    mitre = true;
                }
            }
        }
    }
    EXPECT_TRUE(cornerKept);
    EXPECT_TRUE(mitre);
    EXPECT_LE(farthest, 2 * 15 + 0.05);
    const Box box = BoundingBox(pattern.cut);
    EXPECT_NEAR(box.y.low, -10, 0.001);
    EXPECT_NEAR(box.y.high, pattern.topEdgeY + 15, 0.001);
}

TEST(CuttingLine, HalfGoreFoldsOnTheCentreLine) {
    for (const bool withTip : {true, false}) {
        PatternSettings settings = Whole(withTip);
        const Pattern whole = Build(settings);
        settings.halfGore = true;
        const Pattern half = Build(settings);
        EXPECT_NEAR(Area(half.sew) * 2, Area(whole.sew), 1e-6 * Area(whole.sew));
        // Cut folded: nothing left of the fold, and unfolded it is the whole gore's outline.
        const Box box = BoundingBox(half.cut);
        EXPECT_NEAR(box.x.low, 0.0, 1e-9);
        EXPECT_NEAR(Area(half.cut) * 2, Area(whole.cut), 1e-5 * Area(whole.cut));
        EXPECT_NEAR(box.y.low, BoundingBox(whole.cut).y.low, 0.002);
        EXPECT_NEAR(box.y.high, BoundingBox(whole.cut).y.high, 0.002);
        for (const Station& s : half.stations) {
            EXPECT_NEAR(Section(half.sew, s.y).high, s.halfWidth, 1e-9);
            EXPECT_NEAR(Section(half.sew, s.y).low, 0.0, 1e-9);
        }
        EXPECT_NEAR(half.maxWidth * 2, whole.maxWidth, 1e-9);
    }
}

namespace {

// A corner of the sewing line, the allowances of its two edges, and how far from it a point
// of the sewing line may still be near the step between the two allowances.
struct Corner {
    Point at;
    double a = 0, b = 0;
    double reach = 0;
};

Corner CornerAt(const Polygon& sew, Point at, double a, double b) {
    const std::size_t n = sew.size();
    std::size_t i = 0;
    while (i < n && (sew[i].x != at.x || sew[i].y != at.y)) ++i;
    EXPECT_LT(i, n) << "no corner at " << at.x << " " << at.y;
    const Point& before = sew[(i + n - 1) % n];
    const Point& after = sew[(i + 1) % n];
    const double turn = std::abs(std::atan2(before.y - at.y, before.x - at.x) -
                                 std::atan2(after.y - at.y, after.x - at.x));
    const double angle = std::min(turn, 2 * M_PI - turn);
    return {at, a, b, std::max(a, b) / std::sin(angle / 2) + 1};
}

// The cut of `settings` is one simple outline without points closer than 0.01 mm, keeps at
// least the smaller allowance of a corner from every point of the sewing line and the own
// allowance elsewhere, and stands no further out than `reach` times the largest allowance.
void ExpectCleanCut(const PatternSettings& settings, const std::string& name, double reach) {
    const Allowances& a = settings.allowances;
    const bool withTip = settings.withTip;
    const Pattern pattern = Build(settings);
    const auto crossing = FirstCrossing(pattern.cut);
    EXPECT_EQ(crossing.first, -1) << name << ": edges " << crossing.first << " and "
                                  << crossing.second << " meet";
    EXPECT_GE(ShortestEdge(pattern.cut), 0.01) << name;

    const double w = Section(pattern.sew, 0).high;
    const double top = withTip ? pattern.goreLength : pattern.topEdgeY;
    const double tw = withTip ? 0.0 : Section(pattern.sew, top).high;
    std::vector<Corner> corners{CornerAt(pattern.sew, {w, 0}, a.bottom, a.right),
                                CornerAt(pattern.sew, {-w, 0}, a.bottom, a.left)};
    if (withTip) {
        corners.push_back(CornerAt(pattern.sew, {0, top}, a.left, a.right));
    } else {
        corners.push_back(CornerAt(pattern.sew, {tw, top}, a.top, a.right));
        corners.push_back(CornerAt(pattern.sew, {-tw, top}, a.top, a.left));
    }
    const NearEdges cut(pattern.cut, 60);
    double worst = 0;
    for (const Point& p : pattern.sew) {
        double required = p.x > 0 ? a.right : a.left;
        for (const Corner& c : corners) {
            if (std::hypot(p.x - c.at.x, p.y - c.at.y) <= c.reach) {
                required = std::min(required, std::min(c.a, c.b));
            }
        }
        const double d = cut.Distance(p);
        worst = std::max(worst, required - d);
        if (required > 0.002) {
            EXPECT_TRUE(Inside(pattern.cut, p)) << name << " " << p.x << " " << p.y;
        }
    }
    EXPECT_LE(worst, 0.002) << name;
    const double largest = std::max({a.left, a.right, a.bottom, a.top});
    const NearEdges sew(pattern.sew, reach * largest + 1);
    double farthest = 0;
    for (const Point& p : pattern.cut) farthest = std::max(farthest, sew.Distance(p));
    EXPECT_LE(farthest, reach * largest + 0.01) << name;
}

std::string AllowanceName(const PatternSettings& settings) {
    const Allowances& a = settings.allowances;
    return std::string(settings.withTip ? "tip" : "flat") + " left " + std::to_string(int(a.left)) +
           " bottom " + std::to_string(int(a.bottom)) + " right " + std::to_string(int(a.right)) +
           " top " + std::to_string(int(a.top));
}

}  // namespace

// Every combination of allowances from 0 to 50 mm on the left, lower and right edges (and the
// top without the tip), with mitred corners: a clean cut whose mitres reach no further than
// twice the largest allowance.
TEST(CuttingLine, AnyAllowancesGiveASimpleOutlineThatKeepsTheSmallerOne) {
    const std::vector<double> values{0, 10, 15, 50};
    int checked = 0;
    for (const bool withTip : {true, false}) {
        for (std::size_t l = 0; l < values.size(); ++l) {
            for (std::size_t b = 0; b < values.size(); ++b) {
                for (std::size_t r = 0; r < values.size(); ++r) {
                    PatternSettings settings = Whole(withTip);
                    settings.allowances = {values[l], values[r], values[b],
                                           values[(l + b + r) % values.size()]};
                    ExpectCleanCut(settings, AllowanceName(settings), 2);
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 128);
}

// Bevelled and rounded corners keep every allowance too. A bevel stands out at most √2 times
// the allowance, an arc no further than the allowance; both cut less material than a mitre.
TEST(CuttingLine, BevelledAndRoundedCornersKeepTheAllowance) {
    struct Case {
        CornerStyle corners;
        double reach;
    };
    const Case cases[] = {{CornerStyle::Square, std::sqrt(2.0)}, {CornerStyle::Round, 1.0}};
    const Allowances allowanceCases[] = {{10, 10, 10, 10}, {0, 10, 15, 50}, {50, 15, 0, 10}};
    for (const bool withTip : {true, false}) {
        for (const Allowances& allowances : allowanceCases) {
            for (const Case& c : cases) {
                PatternSettings settings = Whole(withTip);
                settings.allowances = allowances;
                settings.corners = c.corners;
                ExpectCleanCut(settings,
                               AllowanceName(settings) +
                                   (c.corners == CornerStyle::Round ? " round" : " square"),
                               c.reach);
            }
        }
        PatternSettings settings = Whole(withTip);
        const double mitred = Area(Build(settings).cut);
        settings.corners = CornerStyle::Square;
        const double bevelled = Area(Build(settings).cut);
        settings.corners = CornerStyle::Round;
        const double rounded = Area(Build(settings).cut);
        EXPECT_LT(rounded, mitred) << withTip;
        EXPECT_LT(bevelled, mitred) << withTip;
    }
}
