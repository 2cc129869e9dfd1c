// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/clipper_paths.h"
#include "core/detail/failure.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace core::pattern::detail {
using namespace core::detail;

namespace {

constexpr double kMicrometres = 1000.0;  // per mm
constexpr double kMitreLimit = 2.0;
constexpr double kArcTolerance = 1.0;  // µm between a rounded corner's chords and arc

double Gap(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far `p` lies from the straight line through its neighbours `a` and `b`.
double Bend(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return Gap(p, a);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

ClipperLib::cInt Micrometres(double mm) { return std::llround(mm * kMicrometres); }

Paths Combine(ClipperLib::ClipType type, const Paths& subject, const Paths& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    Paths out;
    clipper.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

}  // namespace

Path ToPath(const Polygon& polygon) {
    Path path;
    path.reserve(polygon.size());
    for (const Point& p : polygon) path.emplace_back(Micrometres(p.x), Micrometres(p.y));
    return path;
}

Polygon LargestPolygon(const Paths& paths) {
    const Path* largest = nullptr;
    double largestArea = 0.0;
    for (const Path& path : paths) {
        const double area = ClipperLib::Area(path);
        if (area > largestArea || (largest == nullptr && area > 0)) {
            largest = &path;
            largestArea = area;
        }
    }
    Polygon polygon;
    if (largest == nullptr) return polygon;
    polygon.reserve(largest->size());
    for (const ClipperLib::IntPoint& p : *largest) {
        polygon.push_back(
            {static_cast<double>(p.X) / kMicrometres, static_cast<double>(p.Y) / kMicrometres});
    }
    return WithoutClosePoints(std::move(polygon));
}

namespace {

// One pass along the outline; a point kept in place of its neighbour can come close to the
// one before, so the caller repeats until nothing changes.
Polygon DropClosePoints(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    Polygon kept;
    kept.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = polygon[i];
        const Point next = polygon[(i + 1) % n];
        if (kept.empty() || Gap(kept.back(), p) >= kClosestPoints) {
            kept.push_back(p);
            continue;
        }
        // Keep whichever of the two bends the outline more.
        const Point before = kept.size() >= 2 ? kept[kept.size() - 2] : polygon[n - 1];
        if (Bend(p, kept.back(), next) > Bend(kept.back(), before, p)) kept.back() = p;
    }
    // The pair across the start.
    while (kept.size() > 3 && Gap(kept.back(), kept.front()) < kClosestPoints) {
        const Point& last = kept.back();
        const Point& first = kept.front();
        if (Bend(last, kept[kept.size() - 2], first) > Bend(first, last, kept[1])) {
            kept.erase(kept.begin());
        } else {
            kept.pop_back();
        }
    }
    return kept;
}

}  // namespace

Polygon WithoutClosePoints(Polygon polygon) {
    while (polygon.size() > 3) {
        Polygon fewer = DropClosePoints(polygon);
        if (fewer.size() == polygon.size()) break;
        polygon = std::move(fewer);
    }
    return polygon;
}

Paths Offset(const Paths& paths, double distance, CornerStyle corners) {
    ClipperLib::ClipperOffset offset(kMitreLimit, kArcTolerance);
    const ClipperLib::JoinType join = corners == CornerStyle::Round    ? ClipperLib::jtRound
                                      : corners == CornerStyle::Square ? ClipperLib::jtSquare
                                                                       : ClipperLib::jtMiter;
    offset.AddPaths(paths, join, ClipperLib::etClosedPolygon);
    Paths out;
    // An arc's chords cut inside its circle by up to the tolerance: rounded corners go out by
    // that much more, so that they keep the whole allowance.
    const double extra = corners == CornerStyle::Round ? kArcTolerance : 0.0;
    offset.Execute(out, static_cast<double>(Micrometres(distance)) + extra);
    return out;
}

Paths Intersection(const Paths& subject, const Paths& clip) {
    return Combine(ClipperLib::ctIntersection, subject, clip);
}

Paths Union(const Paths& subject, const Paths& clip) {
    return Combine(ClipperLib::ctUnion, subject, clip);
}

Paths Difference(const Paths& subject, const Paths& clip) {
    return Combine(ClipperLib::ctDifference, subject, clip);
}

Path Box(double x0, double y0, double x1, double y1) {
    return ToPath({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

double Area(const Polygon& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

}  // namespace core::pattern::detail
