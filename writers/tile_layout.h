// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tiling a drawing onto sheets of paper: page size, the grid of tiles with their overlap,
// which tiles hold part of the pattern, and clipping lines to a tile. Pure arithmetic in mm,
// drawing coordinates (y upwards); pages are upright, the drawing's height along the page's
// long side.

#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/pattern/paper_settings.h"
#include "writers/pattern_drawing.h"

namespace writers {

using core::pattern::PaperSettings;

struct PageSize {
    double width = 0.0;   // mm, the short side
    double height = 0.0;  // mm, the long side
};

inline constexpr double kRollPageLimit = 5000.0;  // below PDF's 200-inch page limit

// The standard sizes as Qt's page sizes define them; a roll is its width by the pattern's
// height plus margins, at most kRollPageLimit long. A roll's page that holds less is
// shorter: see TileLayout::pageOf.
PageSize TilePageSize(const PaperSettings& paper, double drawingHeight);

// The first of the paper's settings out of the settings table's bounds, which keep the
// crosses, page texts and at least 60 mm of drawing on every page; nothing where the paper
// can carry tiles.
std::optional<core::CalcError> CheckPaper(const PaperSettings& paper);

struct Rect {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

struct Tile {
    int column = 0;  // 0 = "A"
    int row = 0;     // 0 = "1", the top row
    Rect area;       // the part of the drawing this tile shows
    // A roll's page ends just below what it holds instead of after the full page length:
    // paper that holds nothing is not printed. 0 for the full page.
    double pageHeight = 0.0;
};

struct TileLayout {
    PageSize page;
    double margin = 0.0;
    double overlap = 0.0;
    int columns = 0;
    int rows = 0;
    Rect grid;                  // the whole grid in drawing coordinates
    std::vector<Tile> printed;  // tiles that hold part of the pattern, row by row from the top
    double stepX() const { return page.width - 2.0 * margin - overlap; }
    double stepY() const { return page.height - 2.0 * margin - overlap; }
    PageSize pageOf(const Tile& tile) const {
        return {page.width, tile.pageHeight > 0.0 ? tile.pageHeight : page.height};
    }
};

// `outlines` are the closed cutting lines: a tile is printed when it overlaps one of them.
// No tiles at all (0 columns and rows) where the paper fails CheckPaper or the area is not
// finite or needs absurdly many tiles.
TileLayout LayOutTiles(const Box& area, const std::vector<const std::vector<Point>*>& outlines,
                       const PaperSettings& paper);

Rect TileArea(const TileLayout& layout, int column, int row);

// "A", "B", … "Z", "AA", "AB", …
std::string ColumnName(int column);
std::string TileName(const Tile& tile);

// The parts of a polyline inside the rectangle.
std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& points, bool closed,
                                             const Rect& rect);

// A part of a clipped polyline and how far along the whole line it begins, in mm: a dash
// pattern started there continues the one of the neighbouring tile.
struct ClippedPart {
    std::vector<Point> points;
    double start = 0.0;
};
std::vector<ClippedPart> ClipPolylineAlong(const std::vector<Point>& points, bool closed,
                                           const Rect& rect);

// Whether the closed polygon and the rectangle share any area or edge.
bool Overlaps(const std::vector<Point>& polygon, const Rect& rect);

}  // namespace writers
