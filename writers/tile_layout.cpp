// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/tile_layout.h"

#include <algorithm>
#include <cmath>

#include "core/pattern/setting_table.h"

namespace writers {

namespace {

using core::pattern::PaperKind;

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

bool Inside(const std::vector<Point>& polygon, const Point& p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

int TilesFor(double length, double printable, double step) {
    if (length <= printable) return 1;
    return static_cast<int>(std::ceil((length - printable) / step - 1e-9)) + 1;
}

}  // namespace

PageSize TilePageSize(const PaperSettings& paper, double drawingHeight) {
    switch (paper.kind) {
        case PaperKind::A4:
            return {210.0, 297.0};
        case PaperKind::A3:
            return {297.0, 420.0};
        case PaperKind::A2:
            return {420.0, 594.0};
        case PaperKind::A1:
            return {594.0, 841.0};
        case PaperKind::A0:
            return {841.0, 1189.0};
        case PaperKind::Letter:
            return {215.9, 279.4};
        case PaperKind::Roll:
            break;
    }
    // One page where the pattern fits; pages of the longest length otherwise. Whole
    // millimetres keep the page size exact in PDF points.
    const double needed = std::ceil(drawingHeight + 2.0 * paper.margin + 1.0);
    return {paper.rollWidth, std::clamp(needed, 297.0, kRollPageLimit)};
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
    layout.columns = TilesFor(area.width(), printableW, layout.stepX());
    layout.rows = TilesFor(area.height(), printableH, layout.stepY());
    // The grid is centred on the drawing, so the spare paper is shared by both sides.
    const double gridW = (layout.columns - 1) * layout.stepX() + printableW;
    const double gridH = (layout.rows - 1) * layout.stepY() + printableH;
    const double left = area.minX - (gridW - area.width()) / 2.0;
    const double top = area.maxY + (gridH - area.height()) / 2.0;
    layout.grid = {left, top - gridH, left + gridW, top};
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            const Rect tileArea = TileArea(layout, column, row);
            const bool used = std::any_of(outlines.begin(), outlines.end(),
                                          [&](const auto* o) { return Overlaps(*o, tileArea); });
            if (used) layout.printed.push_back({column, row, tileArea});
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
    const std::size_t n = points.size();
    if (n < 2) return parts;
    const std::size_t segments = closed ? n : n - 1;
    std::vector<Point> current;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % n];
        double t0 = 0.0;
        double t1 = 0.0;
        if (!ClipSegment(a, b, rect, t0, t1)) {
            if (current.size() > 1) parts.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (current.empty() || t0 > 0.0) {
            if (current.size() > 1) parts.push_back(std::move(current));
            current.clear();
            current.push_back(At(a, b, t0));
        }
        current.push_back(At(a, b, t1));
        if (t1 < 1.0) {
            parts.push_back(std::move(current));
            current.clear();
        }
    }
    if (current.size() > 1) parts.push_back(std::move(current));
    // A closed line whose start lies inside continues across its first point.
    if (closed && parts.size() > 1) {
        auto& first = parts.front();
        auto& last = parts.back();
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
        double t0 = 0.0;
        double t1 = 0.0;
        if (ClipSegment(polygon[i], polygon[(i + 1) % polygon.size()], rect, t0, t1)) {
            return true;
        }
    }
    return Inside(polygon, {(rect.left + rect.right) / 2.0, (rect.bottom + rect.top) / 2.0});
}

}  // namespace writers
