// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/nesting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace core::pattern::detail {

namespace {

constexpr double kMitreLimit = 2.0;
// How far behind the farthest piece a placement still looks for room, in the longest reach of
// a piece: a piece only slides back into the tapers of the last few along the roll.
constexpr cInt kDepth = 3;
// The pieces that Clipper compares a placement with, at most: the ones that reach farthest
// along x. Where hundreds of small pieces lie side by side across wide material, Clipper
// counts the room behind them as full.
constexpr std::size_t kNeighbours = 300;
// No-fit polygons kept at most, some kilobytes each.
constexpr std::size_t kMostCached = 40000;

// Cross product of (b - a) and (c - a); coordinates stay below 10^9 µm, so the products
// fit into 64 bits.
cInt Cross(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

cInt EdgeCross(const IntPoint& a0, const IntPoint& a1, const IntPoint& b0, const IntPoint& b1) {
    return (a1.X - a0.X) * (b1.Y - b0.Y) - (a1.Y - a0.Y) * (b1.X - b0.X);
}

bool Below(const IntPoint& a, const IntPoint& b) { return a.Y < b.Y || (a.Y == b.Y && a.X < b.X); }

// Starts the polygon at its lowest (then leftmost) vertex.
Path FromLowest(const Path& polygon) {
    const auto lowest = std::min_element(polygon.begin(), polygon.end(), Below);
    Path out(lowest, polygon.end());
    out.insert(out.end(), polygon.begin(), lowest);
    return out;
}

Path Translated(const Path& path, cInt dx, cInt dy) {
    Path out;
    out.reserve(path.size());
    for (const IntPoint& p : path) out.emplace_back(p.X + dx, p.Y + dy);
    return out;
}

Path Rectangle(cInt x0, cInt y0, cInt x1, cInt y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The lowest y from y0 to y1 where the vertical line at x lies inside none of the convex
// polygons (on an edge is outside). Each polygon's inside is widened by 1 µm against rounding.
std::optional<cInt> LowestOnLine(const Paths& polygons, cInt x, cInt y0, cInt y1) {
    struct Range {
        cInt from, to;
    };
    std::vector<Range> blocked;
    for (const Path& polygon : polygons) {
        bool crossed = false;
        double low = 0, high = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const IntPoint& p = polygon[i];
            const IntPoint& q = polygon[(i + 1) % polygon.size()];
            if ((p.X < x) == (q.X < x) || p.X == x || q.X == x) {
                // Not across the line, or through a vertex on it: the vertex is the crossing.
                if (p.X != x) continue;
                low = crossed ? std::min(low, static_cast<double>(p.Y)) : p.Y;
                high = crossed ? std::max(high, static_cast<double>(p.Y)) : p.Y;
                crossed = true;
                continue;
            }
            const double y = static_cast<double>(p.Y) + static_cast<double>(x - p.X) *
                                                            static_cast<double>(q.Y - p.Y) /
                                                            static_cast<double>(q.X - p.X);
            low = crossed ? std::min(low, y) : y;
            high = crossed ? std::max(high, y) : y;
            crossed = true;
        }
        if (!crossed || !(high > low)) continue;
        blocked.push_back(
            {static_cast<cInt>(std::floor(low)) - 1, static_cast<cInt>(std::ceil(high)) + 1});
    }
    std::sort(blocked.begin(), blocked.end(),
              [](const Range& a, const Range& b) { return a.from < b.from; });
    cInt y = y0;
    for (const Range& range : blocked) {
        if (range.from > y) break;
        y = std::max(y, range.to + 1);
    }
    if (y > y1) return std::nullopt;
    return y;
}

}  // namespace

Path ConvexHull(Path points) {
    std::sort(points.begin(), points.end(), [](const IntPoint& a, const IntPoint& b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    Path hull(2 * points.size());
    std::size_t k = 0;
    for (const IntPoint& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

Path ConvexSum(const Path& a, const Path& b) {
    Path p = FromLowest(a);
    Path q = FromLowest(b);
    const std::size_t n = p.size();
    const std::size_t m = q.size();
    p.push_back(p[0]);
    p.push_back(p[1]);
    q.push_back(q[0]);
    q.push_back(q[1]);
    Path sum;
    sum.reserve(n + m);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        sum.emplace_back(p[i].X + q[j].X, p[i].Y + q[j].Y);
        const cInt turn = EdgeCross(p[i], p[i + 1], q[j], q[j + 1]);
        if (turn >= 0 && i < n) ++i;
        if (turn <= 0 && j < m) ++j;
    }
    return ConvexHull(std::move(sum));
}

Path FewerVertices(const Path& hull, double tolerance) {
    struct P {
        double x, y;
    };
    const auto cross = [](P a, P b) { return a.x * b.y - a.y * b.x; };
    const auto minus = [](P a, P b) { return P{a.x - b.x, a.y - b.y}; };
    std::vector<P> v;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const IntPoint& p : hull) {
        const P q{static_cast<double>(p.X), static_cast<double>(p.Y)};
        if (v.empty()) {
            x0 = x1 = q.x;
            y0 = y1 = q.y;
        }
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
        v.push_back(q);
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < v.size() && v.size() > 3;) {
            const std::size_t n = v.size();
            const P a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n], d = v[(i + 2) % n];
            const P ab = minus(b, a), cd = minus(d, c), bc = minus(c, b);
            const double turn = cross(ab, cd);
            const double along = std::hypot(bc.x, bc.y);
            if (turn <= 0 || along == 0) {
                ++i;
                continue;
            }
            const double t = cross(minus(c, a), cd) / turn;  // meeting point a + t·ab
            const P meet{a.x + t * ab.x, a.y + t * ab.y};
            const double outside = -cross(bc, minus(meet, b)) / along;
            if (t >= 1 && outside <= tolerance && meet.x >= x0 && meet.x <= x1 && meet.y >= y0 &&
                meet.y <= y1 && outside >= 0 &&
                (meet.x - c.x) * cd.x + (meet.y - c.y) * cd.y <= 0) {
                v[i] = meet;
                v.erase(v.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
                changed = true;
            }
            ++i;
        }
    }
    Path out;
    for (const P& p : v) out.emplace_back(std::llround(p.x), std::llround(p.y));
    return ConvexHull(std::move(out));
}

Nester::Nester(std::vector<Kind> kinds, Bins bins, cInt gap)
    : kinds_(std::move(kinds)), material_(bins), gap_(gap) {
    for (const Kind& kind : kinds_) {
        std::vector<Path> grown;
        for (const Variant& variant : kind.variants) {
            ClipperLib::ClipperOffset offset(kMitreLimit);
            offset.AddPath(variant.hull, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
            Paths out;
            offset.Execute(out, static_cast<double>(gap_));
            Path all;
            for (const Path& path : out) all.insert(all.end(), path.begin(), path.end());
            grown.push_back(ConvexHull(all.empty() ? variant.hull : all));
        }
        std::vector<cInt> reach;
        for (const Path& path : grown) {
            cInt right = 0;
            for (const IntPoint& p : path) right = std::max(right, p.X);
            reach.push_back(right);
        }
        for (const cInt right : reach) depth_ = std::max(depth_, kDepth * right);
        grown_.push_back(std::move(grown));
        reach_.push_back(std::move(reach));
    }
}

bool Nester::Fits(std::size_t kind) const {
    for (const Variant& v : kinds_[kind].variants) {
        if (material_.roll ? v.height <= material_.high - material_.low
                           : v.width <= material_.width && v.height <= material_.height) {
            return true;
        }
    }
    return false;
}

// Where the moving piece's origin must not go: the fixed piece grown by the gap, summed
// with the moving piece turned about its origin.
const Nester::NoFitPolygon& Nester::NoFit(std::size_t fixedKind, std::size_t fixedVariant,
                                          std::size_t kind, std::size_t variant) {
    const std::size_t key =
        Key(fixedKind, fixedVariant) * kinds_.size() * kMostVariants + Key(kind, variant);
    auto it = noFit_.find(key);
    if (it == noFit_.end()) {
        if (noFit_.size() >= kMostCached) noFit_.clear();
        Path mirrored;
        for (const IntPoint& p : kinds_[kind].variants[variant].hull) {
            mirrored.emplace_back(-p.X, -p.Y);
        }
        NoFitPolygon noFit{ConvexSum(grown_[fixedKind][fixedVariant], mirrored), 0, 0};
        const auto [low, high] =
            std::minmax_element(noFit.path.begin(), noFit.path.end(),
                                [](const IntPoint& a, const IntPoint& b) { return a.X < b.X; });
        noFit.minX = low->X;
        noFit.maxX = high->X;
        it = noFit_.emplace(key, std::move(noFit)).first;
    }
    return it->second;
}

// The leftmost, then lowest, free position of the variant's origin in the bin.
Nester::Found Nester::Lowest(const Bin& bin, std::size_t kind, std::size_t variant) {
    const Variant& v = kinds_[kind].variants[variant];
    cInt x0 = std::max(bin.frontier[kind][variant], bin.closed), y0 = 0, x1 = 0, y1 = 0;
    if (material_.roll) {
        y0 = material_.low;
        y1 = material_.high - v.height;
        x1 = bin.reach + 1;  // there every piece is clear of all others
    } else {
        x1 = material_.width - v.width;
        y1 = material_.height - v.height;
    }
    if (x1 < x0 || y1 < y0) return {};
    Paths blocking;
    for (const std::size_t index : bin.active) {
        const Placed& fixed = bin.placed[index];
        if (fixed.x + reach_[fixed.kind][fixed.variant] < x0) continue;
        const NoFitPolygon& noFit = NoFit(fixed.kind, fixed.variant, kind, variant);
        if (fixed.x + noFit.maxX < x0 || fixed.x + noFit.minX > x1 + 1) continue;
        blocking.push_back(Translated(noFit.path, fixed.x, fixed.y));
    }
    // Left of x0 there is no room: where the line x = x0 has some, its lowest point is the
    // spot, found without Clipper. This is the rule where pieces of one kind fill a column.
    if (const auto y = LowestOnLine(blocking, x0, y0, y1)) return {true, {x0, *y}};

    // Otherwise Clipper searches the rest, beside the pieces that reach farthest only.
    x0 = std::max(x0, bin.crowded);
    if (x1 < x0) return {};
    // A piece that fits exactly leaves a line of positions; Clipper needs an area.
    const Path inside = Rectangle(x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1));
    ClipperLib::Clipper clipper;
    clipper.AddPath(inside, ClipperLib::ptSubject, true);
    for (const Path& path : blocking) {
        const auto right =
            std::max_element(path.begin(), path.end(),
                             [](const IntPoint& a, const IntPoint& b) { return a.X < b.X; });
        if (right->X >= x0) clipper.AddPath(path, ClipperLib::ptClip, true);
    }
    Paths free;
    clipper.Execute(ClipperLib::ctDifference, free, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    Found found;
    for (const Path& path : free) {
        for (const IntPoint& p : path) {
            if (!found.ok || p.X < found.at.X || (p.X == found.at.X && p.Y < found.at.Y)) {
                found.ok = true;
                found.at = p;
            }
        }
    }
    found.at.X = std::min(found.at.X, x1);
    found.at.Y = std::min(found.at.Y, y1);
    return found;
}

bool Nester::TryBin(int index, std::size_t kind, Spot& spot) {
    Bin& bin = bins_[static_cast<std::size_t>(index)];
    if (bin.failed[kind] || bin.freeArea < kinds_[kind].area) return false;
    bool ok = false;
    // The turns with the least room on their left first: a turn that has none left of the
    // spot found so far cannot do better and is not searched.
    std::array<std::size_t, kMostVariants> order{};
    const std::size_t count = kinds_[kind].variants.size();
    std::iota(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), 0);
    const std::vector<cInt>& frontier = bin.frontier[kind];
    std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                     [&](std::size_t a, std::size_t b) { return frontier[a] < frontier[b]; });
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t variant = order[i];
        if (ok && std::max(frontier[variant], bin.closed) > spot.x) break;
        const Found found = Lowest(bin, kind, variant);
        if (!found.ok) continue;
        bin.frontier[kind][variant] = found.at.X;
        const auto rank = [&](std::size_t v) { return laterTurns_ ? count - v : v; };
        const auto key = std::make_tuple(found.at.X, found.at.Y, rank(variant));
        if (!ok || key < std::make_tuple(spot.x, spot.y, rank(spot.variant))) {
            ok = true;
            spot = {variant, index, found.at.X, found.at.Y};
        }
    }
    if (!ok) {
        bin.failed[kind] = true;  // more pieces only take room away
        ++bin.failedCount;
    }
    return ok;
}

void Nester::Put(int index, std::size_t kind, const Spot& spot) {
    Bin& bin = bins_[static_cast<std::size_t>(index)];
    bin.placed.push_back({kind, spot.variant, spot.x, spot.y});
    bin.freeArea -= kinds_[kind].area;
    bin.right = std::max(bin.right, spot.x + kinds_[kind].variants[spot.variant].width);
    // Where its no-fit polygons end: no spot right of this can touch it.
    bin.ends.push(spot.x + reach_[kind][spot.variant]);
    bin.reach = std::max(bin.reach, spot.x + reach_[kind][spot.variant]);
    bin.active.push_back(bin.placed.size() - 1);
    if (bin.ends.size() > kNeighbours) {
        bin.ends.pop();
        bin.crowded = bin.ends.top();
    }
    bin.closed = std::max(bin.closed, bin.right - depth_);
    if (bin.active.size() > 2 * kNeighbours) {
        std::erase_if(bin.active, [&](std::size_t i) {
            const Placed& p = bin.placed[i];
            return p.x + reach_[p.kind][p.variant] < bin.closed;
        });
    }
}

Spot Nester::Place(std::size_t kind) {
    Spot spot;
    while (firstOpen_ < bins_.size() && bins_[firstOpen_].failedCount == kinds_.size()) {
        ++firstOpen_;
    }
    for (int index = static_cast<int>(firstOpen_); index < BinCount(); ++index) {
        if (TryBin(index, kind, spot)) {
            Put(index, kind, spot);
            return spot;
        }
    }
    Bin fresh;
    fresh.freeArea = material_.roll ? std::numeric_limits<double>::infinity()
                                    : static_cast<double>(material_.width) *
                                          static_cast<double>(material_.height);
    fresh.failed.assign(kinds_.size(), false);
    for (const Kind& k : kinds_) fresh.frontier.emplace_back(k.variants.size(), 0);
    bins_.push_back(std::move(fresh));
    const int index = BinCount() - 1;
    TryBin(index, kind, spot);  // the caller checked Fits
    Put(index, kind, spot);
    return spot;
}

}  // namespace core::pattern::detail
