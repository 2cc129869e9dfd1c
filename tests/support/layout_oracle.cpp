// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/layout_oracle.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace testing_layout {

using core::pattern::Layout;
using core::pattern::LayoutSettings;
using core::pattern::Material;
using core::pattern::MaterialKind;
using core::pattern::Pattern;
using core::pattern::Placement;
using core::pattern::Polygon;

namespace {

// Used as slack in every bounds and position check below, and taken off the gap so that outlines
// exactly one gap apart after rounding still pass.
constexpr double kTolerance = 0.002;  // mm: the rounding to whole micrometres

// Micrometre paths, as a ruler read to the micrometre would see the outlines.
ClipperLib::Path ToPath(const Polygon& polygon) {
    // Each coordinate in millimetres is scaled by 1000 and rounded to the nearest integer: x =
    // 12.3456 gives 12346. The path is only used for ClipperLib::Area below.
    ClipperLib::Path path;
    for (const auto& p : polygon) {
        path.emplace_back(std::llround(p.x * 1000), std::llround(p.y * 1000));
    }
    return path;
}

// Starts inverted, with the lows huge and the highs tiny, so the first point of an outline sets
// all four sides. An empty outline leaves it inverted.
struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};

Box BoxOf(const Polygon& polygon) {
    Box b;
    for (const auto& p : polygon) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

struct Segment {
    core::pattern::Point a, b;
};

// Projects p onto the segment's line and clamps the parameter to [0, 1], so the nearest point
// stays on the segment. A zero-length segment uses t = 0, the distance to a. Example: a (0,0), b
// (10,0), p (15,3) gives t = 1.5, clamped to 1, and the distance is hypot(5, 3).
double PointToSegment(core::pattern::Point p, const Segment& s) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// The z part of (a − o) × (b − o): positive when b lies to the left of the line from o towards a,
// zero when the three points are collinear.
double Cross(core::pattern::Point o, core::pattern::Point a, core::pattern::Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The distance between two edges; below 0 where they cross.
double Distance(const Segment& s, const Segment& t) {
    // Only a strict sign change on both segments counts as a crossing. Touching or collinear cases
    // fall through to the endpoint distances, and a touch gives 0 there. For segments that do not
    // cross, the least distance is always reached at one of the four endpoints.
    const double d1 = Cross(s.a, s.b, t.a), d2 = Cross(s.a, s.b, t.b);
    const double d3 = Cross(t.a, t.b, s.a), d4 = Cross(t.a, t.b, s.b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return -1.0;  // they cross: the pieces overlap
    }
    return std::min({PointToSegment(t.a, s), PointToSegment(t.b, s), PointToSegment(s.a, t),
                     PointToSegment(s.b, t)});
}

bool Inside(core::pattern::Point p, const Polygon& polygon) {
    // Even-odd ray cast towards +x: each edge that straddles p.y and meets the ray right of p
    // flips the answer. The half-open test counts a vertex at p.y once and skips horizontal edges,
    // so the division never has b.y == a.y.
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& a = polygon[i];
        const auto& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

// The edges of `polygon` that come within `reach` of `box`.
std::vector<Segment> EdgesNear(const Polygon& polygon, const Box& box, double reach) {
    // The index (i + 1) % size wraps the last vertex back to the first, closing the outline. An
    // edge is kept when its own box overlaps box grown by reach.
    std::vector<Segment> edges;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Segment s{polygon[i], polygon[(i + 1) % polygon.size()]};
        if (std::max(s.a.x, s.b.x) < box.x0 - reach || std::min(s.a.x, s.b.x) > box.x1 + reach ||
            std::max(s.a.y, s.b.y) < box.y0 - reach || std::min(s.a.y, s.b.y) > box.y1 + reach) {
            continue;
        }
        edges.push_back(s);
    }
    return edges;
}

// Whether two outlines overlap or come closer than `reach`: an edge of one within reach of
// an edge of the other, or one lying inside the other. The edges of the second are sorted
// into a grid, so long pieces side by side stay quick to compare.
bool CloserThan(const Polygon& first, const Box& firstBox, const Polygon& second,
                const Box& secondBox, double reach) {
    if (first.empty() || second.empty()) return false;
    // Testing one vertex each finds an outline lying wholly inside the other, which no edge test
    // sees. Partial overlaps are left to the edge crossings below.
    if (Inside(first.front(), second) || Inside(second.front(), first)) return true;
    // A gap below the tolerance makes reach negative. Clamped to zero, only crossings count as
    // faults, since a distance of 0 is not below 0.
    reach = std::max(reach, 0.0);
    const std::vector<Segment> mine = EdgesNear(first, secondBox, reach);
    const std::vector<Segment> theirs = EdgesNear(second, firstBox, reach);
    if (mine.empty() || theirs.empty()) return false;
    // At least 5 mm, so a tiny reach does not spread one edge over very many cells. With reach 2
    // the cells are 5 mm square.
    const double cell = std::max(reach, 5.0);
    const double x0 = secondBox.x0 - reach, y0 = secondBox.y0 - reach;
    const auto column = [&](double x) { return static_cast<long>(std::floor((x - x0) / cell)); };
    const auto row = [&](double y) { return static_cast<long>(std::floor((y - y0) / cell)); };
    std::map<std::pair<long, long>, std::vector<std::size_t>> grid;
    // Each of their edges is entered in every cell its box, grown by reach, covers. Any of my
    // edges within reach of it therefore shares a cell with it, so my edges only look up the cells
    // of their own box.
    for (std::size_t k = 0; k < theirs.size(); ++k) {
        const Segment& s = theirs[k];
        for (long c = column(std::min(s.a.x, s.b.x) - reach);
             c <= column(std::max(s.a.x, s.b.x) + reach); ++c) {
            for (long r = row(std::min(s.a.y, s.b.y) - reach);
                 r <= row(std::max(s.a.y, s.b.y) + reach); ++r) {
                grid[{c, r}].push_back(k);
            }
        }
    }
    for (const Segment& s : mine) {
        for (long c = column(std::min(s.a.x, s.b.x)); c <= column(std::max(s.a.x, s.b.x)); ++c) {
            for (long r = row(std::min(s.a.y, s.b.y)); r <= row(std::max(s.a.y, s.b.y)); ++r) {
                const auto found = grid.find({c, r});
                if (found == grid.end()) continue;
                for (const std::size_t k : found->second) {
                    const double distance = Distance(s, theirs[k]);
                    if (distance < 0 || distance < reach) return true;
                }
            }
        }
    }
    return false;
}

// The sheet is shown only when positive, since a placement on a roll carries sheet 0.
std::string Name(const Placement& p) {
    std::ostringstream out;
    out << p.id << " of gore " << p.gore;
    if (p.sheet > 0) out << " on sheet " << p.sheet;
    out << " at (" << p.x << ", " << p.y << ") turned " << p.rotation;
    if (p.mirrored) out << " mirrored";
    return out.str();
}

// Keeps at most `most` messages; Add silently drops any beyond that. Add streams all its parts in
// order into one message.
class Faults {
  public:
    explicit Faults(std::size_t most) : most_(most) {}
    template <class... Parts>
    void Add(const Parts&... parts) {
        if (list_.size() >= most_) return;
        std::ostringstream out;
        (out << ... << parts);
        list_.push_back(out.str());
    }
    std::vector<std::string> Take() { return std::move(list_); }

  private:
    std::size_t most_;
    std::vector<std::string> list_;
};

}  // namespace

// Counts every piece of every gore as belonging to this layout.
std::vector<std::string> LayoutFaults(const Pattern& pattern, const Layout& layout,
                                      const Material& material, const LayoutSettings& settings,
                                      std::size_t most) {
    return LayoutFaults(
        pattern, layout, material, settings, [](std::size_t, int) { return true; }, most);
}

std::vector<std::string> LayoutFaults(const Pattern& pattern, const Layout& layout,
                                      const Material& material, const LayoutSettings& settings,
                                      const PieceOfGore& takes, std::size_t most) {
    Faults faults(most);
    // A half gore's mirrored piece is laid out twice, once mirrored.
    std::size_t expected = 0;
    for (int gore = 1; gore <= pattern.goreCount; ++gore) {
        for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
            if (!takes(i, gore)) continue;
            expected += static_cast<std::size_t>(core::pattern::CopiesPerGore(pattern.pieces[i]));
        }
    }
    // A wrong count returns at once, without the per-placement checks.
    if (layout.placements.size() != expected) {
        faults.Add(layout.placements.size(), " placements for ", expected, " pieces");
        return faults.Take();
    }
    // Keyed by piece, gore and mirroring, so the two copies of a mirrored pair may coexist while a
    // true repeat is reported.
    std::set<std::tuple<std::size_t, int, bool>> seen;
    std::vector<Polygon> outlines;
    std::vector<Box> boxes;
    double area = 0.0;
    for (const Placement& p : layout.placements) {
        // Must return before pattern.pieces is indexed with p.piece below.
        if (p.piece >= pattern.pieces.size()) {
            faults.Add("piece index ", p.piece, " beyond the pattern");
            return faults.Take();
        }
        if (!seen.insert({p.piece, p.gore, p.mirrored}).second) {
            faults.Add(Name(p), ": placed twice");
        }
        if (p.gore < 1 || p.gore > pattern.goreCount || !takes(p.piece, p.gore)) {
            faults.Add(Name(p), ": not a piece of this layout");
        }
        if (p.mirrored && pattern.pieces[p.piece].cutAs != core::pattern::PieceCut::Mirrored) {
            faults.Add(Name(p), ": mirrored, but not a mirrored pair");
        }
        if (p.id != pattern.pieces[p.piece].id) faults.Add(Name(p), ": not the piece's id");
        outlines.push_back(core::pattern::PlacedOutline(pattern.pieces[p.piece], p, material.kind));
        boxes.push_back(BoxOf(outlines.back()));
        const Box& b = boxes.back();
        // The placement's x and y must be the lower-left corner of its placed outline's box,
        // within the tolerance.
        if (std::abs(b.x0 - p.x) > kTolerance || std::abs(b.y0 - p.y) > kTolerance) {
            faults.Add(Name(p), ": its outline starts at (", b.x0, ", ", b.y0, ")");
        }
        // Clipper's area is in square micrometres, and dividing by 1e6 gives mm². The absolute
        // value drops the sign that the winding direction gives. A 10 mm square is 10000 units a
        // side, so 1e8 / 1e6 = 100 mm².
        area += std::abs(ClipperLib::Area(ToPath(outlines.back()))) / 1e6;
        if (material.kind == MaterialKind::Roll) {
            if (p.sheet != 0) faults.Add(Name(p), ": a sheet on a roll");
            // On a roll, x must lie within [0, rollLength] and y within the selvedges on both
            // edges, each with the tolerance.
            if (b.x0 < -kTolerance || b.x1 > layout.rollLength + kTolerance) {
                faults.Add(Name(p), ": beyond the roll's length ", layout.rollLength);
            }
            if (b.y0 < settings.selvedge - kTolerance ||
                b.y1 > material.rollWidth - settings.selvedge + kTolerance) {
                faults.Add(Name(p), ": across a selvedge (y ", b.y0, " … ", b.y1, ")");
            }
        } else {
            if (p.sheet < 1 || p.sheet > layout.sheets) faults.Add(Name(p), ": no such sheet");
            if (b.x0 < -kTolerance || b.y0 < -kTolerance ||
                b.x1 > material.sheetWidth + kTolerance ||
                b.y1 > material.sheetHeight + kTolerance) {
                faults.Add(Name(p), ": off its sheet (", b.x0, ", ", b.y0, ") … (", b.x1, ", ",
                           b.y1, ")");
            }
        }
    }
    // The allowed difference is relative: one part in a million of the placed area.
    if (std::abs(layout.pieceArea - area) > area * 1e-6) {
        faults.Add("piece area ", layout.pieceArea, " against ", area, " placed");
    }
    if (material.kind == MaterialKind::Roll) {
        double farthest = 0.0;
        for (const Box& b : boxes) farthest = std::max(farthest, b.x1);
        // The roll must end at the rightmost edge of any box, within the tolerance.
        if (std::abs(layout.rollLength - farthest) > kTolerance) {
            faults.Add("roll length ", layout.rollLength, " against ", farthest, " used");
        }
        // Compared exactly, so the layout's material area must be this very product.
        if (layout.materialArea != layout.rollLength * material.rollWidth) {
            faults.Add("material area ", layout.materialArea, " is not length × width");
        }
    } else if (layout.materialArea != layout.sheets * material.sheetWidth * material.sheetHeight) {
        faults.Add("material area ", layout.materialArea, " is not sheets × B × H");
    }
    // Written negated so that NaN also fails.
    if (!(layout.utilisation > 0.0 && layout.utilisation <= 1.0)) {
        faults.Add("utilisation ", layout.utilisation);
    }

    // Each outline grown by the gap (less the rounding) may touch no other outline. Only the
    // part of an outline within reach of the other's box can come near it, so each is cut to
    // that box first: long pieces side by side stay quick to compare.
    const double reach = settings.gap - kTolerance;
    // Swept by sheet and along x: only pieces whose boxes come within reach are compared, so
    // tens of thousands of placements stay quick.
    std::vector<std::size_t> order(outlines.size());
    // The order starts as 0, 1, 2, … and is then sorted by sheet, then by left edge.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int sa = layout.placements[a].sheet, sb = layout.placements[b].sheet;
        return sa != sb ? sa < sb : boxes[a].x0 < boxes[b].x0;
    });
    for (std::size_t m = 0; m < order.size(); ++m) {
        const std::size_t i = order[m];
        const Box& a = boxes[i];
        for (std::size_t n = m + 1; n < order.size(); ++n) {
            const std::size_t j = order[n];
            // All placements on one sheet are adjacent in the order, so the first other sheet ends
            // the comparisons for i.
            if (layout.placements[j].sheet != layout.placements[i].sheet) break;
            const Box& b = boxes[j];
            // Later pieces on this sheet start no further left, so once one starts beyond a.x1 +
            // reach, none after it can come near.
            if (b.x0 > a.x1 + reach) break;
            // Boxes apart in y are only skipped, since a later box may still overlap in y.
            if (b.y0 > a.y1 + reach || a.y0 > b.y1 + reach) continue;
            // The grid inside is built from j's edges, and i's edges are looked up in it.
            if (CloserThan(outlines[i], a, outlines[j], b, reach)) {
                faults.Add(Name(layout.placements[i]), " and ", Name(layout.placements[j]),
                           ": closer than the gap");
            }
        }
    }
    // A list no longer than `most`; empty when nothing was found.
    return faults.Take();
}

}  // namespace testing_layout
