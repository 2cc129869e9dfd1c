// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/tile_layout.h"

#include <algorithm>
#include <cmath>

#include "core/pattern/polygon_contains.h"
#include "core/pattern/setting_table.h"

namespace writers {

namespace {

// Liang-Barsky: the part of segment a-b inside the rectangle, as parameters t0 <= t1.
bool ClipSegment(const Point& a, const Point& b, const Rect& r, double& t0, double& t1) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.bottom, r.top - a.y};
    t0 = 0.0;
    t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

Point At(const Point& a, const Point& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Far more than any paper the settings allow can need; keeps the counts and their product
// inside int.
constexpr double kMostTilesPerSide = 30000.0;

constexpr double kRollSlack = 0.5;  // mm of paper above and below a roll's drawing

// A roll page for `held` mm of drawing: whole millimetres, at most the longest page.
double RollPageHeight(double held, double margin) {
    return std::min(std::ceil(held + 2.0 * margin + 2.0 * kRollSlack), kRollPageLimit);
}

// 0 where the length or the step is unusable, so that no loop runs on it.
int TilesFor(double length, double printable, double step) {
    if (!std::isfinite(length) || !std::isfinite(printable) || !(step > 0.0)) return 0;
    if (length <= printable) return 1;
    const double count = std::ceil((length - printable) / step - 1e-9) + 1.0;
    return count <= kMostTilesPerSide ? static_cast<int>(count) : 0;
}

}  // namespace

PageSize TilePageSize(const PaperSettings& paper, double drawingHeight) {
    const core::pattern::PaperKindRow& kind = core::pattern::PaperKindOf(paper.kind);
    if (kind.standard()) return {kind.width, kind.height};
    // One page where the pattern fits; pages of the longest length otherwise. Whole
    // millimetres keep the page size exact in PDF points.
    return {paper.rollWidth, RollPageHeight(drawingHeight, paper.margin)};
}

std::optional<core::CalcError> CheckPaper(const PaperSettings& paper) {
    core::pattern::SettingValues values;
    values.paper = paper;
    for (core::InputField id : {core::InputField::Margin, core::InputField::TileOverlap,
                                core::InputField::PaperRollWidth}) {
        if (!core::pattern::Applies(values, id)) continue;
        if (auto problem = core::pattern::CheckSetting(id, core::pattern::ValueOf(values, id))) {
            return problem;
        }
    }
    return std::nullopt;
}

namespace {

Rect BoundsOf(const std::vector<Point>& outline) {
    if (outline.empty()) return {};
    Rect r{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
    for (const Point& p : outline) {
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.bottom = std::min(r.bottom, p.y);
        r.top = std::max(r.top, p.y);
    }
    return r;
}

bool Meet(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace

Rect TileArea(const TileLayout& layout, int column, int row) {
    const double left = layout.grid.left + column * layout.stepX();
    const double top = layout.grid.top - row * layout.stepY();
    return {left, top - (layout.page.height - 2.0 * layout.margin),
            left + layout.page.width - 2.0 * layout.margin, top};
}

TileLayout LayOutTiles(const Box& area, const std::vector<const std::vector<Point>*>& outlines,
                       const PaperSettings& paper) {
    TileLayout layout;
    layout.page = TilePageSize(paper, area.height());
    layout.margin = paper.margin;
    layout.overlap = paper.tileOverlap;
    const double printableW = layout.page.width - 2.0 * paper.margin;
    const double printableH = layout.page.height - 2.0 * paper.margin;
    if (CheckPaper(paper)) return layout;
    layout.columns = TilesFor(area.width(), printableW, layout.stepX());
    layout.rows = TilesFor(area.height(), printableH, layout.stepY());
    if (layout.columns == 0 || layout.rows == 0) {
        layout.columns = layout.rows = 0;
        return layout;
    }
    // The grid is centred on the drawing, so the spare paper is shared by both sides. A roll
    // starts just above the drawing, and its last row ends just below it.
    const double gridW = (layout.columns - 1) * layout.stepX() + printableW;
    const double gridH = (layout.rows - 1) * layout.stepY() + printableH;
    const bool roll = paper.kind == core::pattern::PaperKind::Roll;
    const double top = roll ? area.maxY + kRollSlack : area.maxY + (gridH - area.height()) / 2.0;
    const double left = area.minX - (gridW - area.width()) / 2.0;
    layout.grid = {left, top - gridH, left + gridW, top};
    // A tile beside an outline's bounds is settled without looking at its edges.
    std::vector<Rect> bounds;
    for (const auto* outline : outlines) bounds.push_back(BoundsOf(*outline));
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            Tile tile{column, row, TileArea(layout, column, row)};
            bool used = false;
            for (std::size_t i = 0; i < outlines.size() && !used; ++i) {
                used = Meet(bounds[i], tile.area) && Overlaps(*outlines[i], tile.area);
            }
            if (!used) continue;
            if (roll) {
                // The roll is cut below the lowest line this page holds.
                double lowest = tile.area.top;
                for (const auto* outline : outlines) {
                    for (const auto& part : ClipPolyline(*outline, true, tile.area)) {
                        for (const Point& p : part) lowest = std::min(lowest, p.y);
                    }
                }
                const double height =
                    RollPageHeight(tile.area.top - lowest - kRollSlack, paper.margin);
                if (height < layout.page.height) {
                    tile.pageHeight = height;
                    tile.area.bottom = tile.area.top - (height - 2.0 * paper.margin);
                }
            }
            layout.printed.push_back(tile);
        }
    }
    return layout;
}

std::string ColumnName(int column) {
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

std::string TileName(const Tile& tile) {
    return ColumnName(tile.column) + std::to_string(tile.row + 1);
}

std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& points, bool closed,
                                             const Rect& rect) {
    std::vector<std::vector<Point>> parts;
    for (ClippedPart& part : ClipPolylineAlong(points, closed, rect)) {
        parts.push_back(std::move(part.points));
    }
    return parts;
}

std::vector<ClippedPart> ClipPolylineAlong(const std::vector<Point>& points, bool closed,
                                           const Rect& rect) {
    std::vector<ClippedPart> parts;
    const std::size_t n = points.size();
    if (n < 2) return parts;
    const std::size_t segments = closed ? n : n - 1;
    ClippedPart current;
    double along = 0.0;  // length of the line before segment i
    for (std::size_t i = 0; i < segments; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        double t0 = 0.0;
        double t1 = 0.0;
        if (!ClipSegment(a, b, rect, t0, t1)) {
            if (current.points.size() > 1) parts.push_back(std::move(current));
            current = {};
            along += length;
            continue;
        }
        if (current.points.empty() || t0 > 0.0) {
            if (current.points.size() > 1) parts.push_back(std::move(current));
            current = {{At(a, b, t0)}, along + t0 * length};
        }
        current.points.push_back(At(a, b, t1));
        if (t1 < 1.0) {
            parts.push_back(std::move(current));
            current = {};
        }
        along += length;
    }
    if (current.points.size() > 1) parts.push_back(std::move(current));
    // A closed line whose start lies inside continues across its first point.
    if (closed && parts.size() > 1) {
        auto& first = parts.front().points;
        auto& last = parts.back().points;
        if (first.front().x == last.back().x && first.front().y == last.back().y &&
            first.front().x == points.front().x && first.front().y == points.front().y) {
            last.insert(last.end(), first.begin() + 1, first.end());
            parts.erase(parts.begin());
        }
    }
    return parts;
}

bool Overlaps(const std::vector<Point>& polygon, const Rect& rect) {
    if (polygon.size() < 3) return false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        // Most edges lie wholly to one side of a tile; that is settled without clipping.
        if ((a.x < rect.left && b.x < rect.left) || (a.x > rect.right && b.x > rect.right) ||
            (a.y < rect.bottom && b.y < rect.bottom) || (a.y > rect.top && b.y > rect.top)) {
            continue;
        }
        double t0 = 0.0;
        double t1 = 0.0;
        if (ClipSegment(a, b, rect, t0, t1)) return true;
    }
    return core::pattern::Contains(
        polygon, {(rect.left + rect.right) / 2.0, (rect.bottom + rect.top) / 2.0});
}

}  // namespace writers
