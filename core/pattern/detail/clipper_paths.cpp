// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/clipper_paths.h"
#include "core/detail/failure.h"

#include <cmath>
#include <cstdlib>

namespace core::pattern::detail {
using namespace core::detail;

namespace {

constexpr double kMicrometres = 1000.0;  // per mm
constexpr double kMitreLimit = 2.0;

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
    return polygon;
}

Paths Offset(const Paths& paths, double distance) {
    ClipperLib::ClipperOffset offset(kMitreLimit);
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths out;
    offset.Execute(out, static_cast<double>(Micrometres(distance)));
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
