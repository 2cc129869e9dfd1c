// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/envelope_mesh.h"

#include <algorithm>
#include <cmath>

#include "core/pattern/polygon_contains.h"

namespace core::pattern {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The piece whose sewing line holds the point; where rounding puts it on no piece's (on a
// cut), the piece whose sewing line's band along the gore is nearest.
std::size_t PieceAt(const Pattern& pattern, Point p) {
    double nearest = 0.0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const Polygon& sew = pattern.pieces[i].sew;
        if (sew.size() < 3) continue;
        if (Contains(sew, p)) return i;
        double low = sew.front().y, high = low;
        for (const Point& q : sew) {
            low = std::min(low, q.y);
            high = std::max(high, q.y);
        }
        const double away = p.y < low ? low - p.y : p.y > high ? p.y - high : 0.0;
        if (i == 0 || away < nearest) {
            nearest = away;
            best = i;
        }
    }
    return best;
}

Point3 OnSeam(MeridianPoint m, double angle) {
    return {m.radius * std::cos(angle), m.radius * std::sin(angle), m.height};
}

Point3 Between(const Point3& a, const Point3& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

EnvelopeMesh BuildEnvelopeMesh(const Shape& shape, const Pattern& pattern, int rings, int columns) {
    EnvelopeMesh mesh;
    rings = std::max(rings, 2);
    columns = std::max(columns, 1);
    const int gores = std::max(pattern.goreCount, 1);
    mesh.goreCount = gores;
    mesh.pieceCount = pattern.pieces.size();
    mesh.height = shape.Height();
    const double end = std::min(shape.Length(), pattern.withTip ? shape.Length() : shape.TopEdge());

    std::vector<MeridianPoint> meridian;
    std::vector<double> along;
    for (int i = 0; i <= rings; ++i) {
        along.push_back(end * i / rings);
        meridian.push_back(shape.At(along.back()));
        mesh.maxRadius = std::max(mesh.maxRadius, meridian.back().radius);
    }
    // Which piece each cell of one gore is: every gore is cut alike.
    std::vector<std::size_t> pieces;
    for (int i = 0; i < rings; ++i) {
        const double s = (along[i] + along[i + 1]) / 2;
        const double width = kTwoPi * shape.At(s).radius / gores;
        for (int j = 0; j < columns; ++j) {
            const double u = (j + 0.5) / columns;
            // The drawn gore may be its right half; its left half is cut alike.
            double x = (u - 0.5) * width;
            if (pattern.halfGore) x = std::abs(x);
            pieces.push_back(PieceAt(pattern, {x, s}));
        }
    }
    mesh.cells.reserve(static_cast<std::size_t>(gores) * rings * columns);
    for (int g = 0; g < gores; ++g) {
        // Seen from outside, the gore runs from its seam at `first` to the right.
        const double first = kTwoPi * g / gores;
        const double next = kTwoPi * (g + 1) / gores;
        for (int i = 0; i < rings; ++i) {
            const Point3 r0 = OnSeam(meridian[i], first), l0 = OnSeam(meridian[i], next);
            const Point3 r1 = OnSeam(meridian[i + 1], first), l1 = OnSeam(meridian[i + 1], next);
            for (int j = 0; j < columns; ++j) {
                const double t0 = static_cast<double>(j) / columns;
                const double t1 = static_cast<double>(j + 1) / columns;
                MeshCell cell;
                cell.gore = g + 1;
                cell.piece = pieces[static_cast<std::size_t>(i * columns + j)];
                cell.corners[0] = Between(r0, l0, t0);
                cell.corners[1] = Between(r0, l0, t1);
                cell.corners[2] = Between(r1, l1, t1);
                cell.corners[3] = Between(r1, l1, t0);
                mesh.cells.push_back(cell);
            }
        }
    }
    return mesh;
}

}  // namespace core::pattern
