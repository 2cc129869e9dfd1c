// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One kind of page of the full-size print (overview, table of widths, cutting plan, tiles)
// and what all of them share: the drawing, the paper and the tiles it is cut into. A section
// plans its pages when it is made and paints any of them later, so a new kind of page is one
// new section in the painter's list.

#include <QPageLayout>

#include "core/pattern/paper_settings.h"
#include "writers/pattern_drawing.h"
#include "writers/tile_layout.h"

class QPainter;

namespace writers {

class MillimetreCanvas;

// Where a page stands in the whole print, for its "Seite k von n".
struct PageNumber {
    int page = 0;  // from 1
    int total = 0;
};

class PageSection {
  public:
    virtual ~PageSection() = default;
    virtual int count() const = 0;
    // The paper of the section's page `index` (from 0), without margins.
    virtual QPageLayout layout(int index) const = 0;
    // Page `index` onto a painter whose origin is the paper's top-left corner.
    virtual void paint(QPainter& painter, int index, PageNumber number) const = 0;
};

// The drawing as the print shows it, the paper and the tiles that cover the drawing.
struct PrintedPattern {
    PrintedPattern(PatternDrawing drawing, const PaperSettings& paper);

    // The overview's page, which the table of widths and the plan share: a tile's full page;
    // on a roll a length of 297 mm of it.
    QPageLayout sheetLayout() const;
    // A length of roll `height` mm long.
    QPageLayout rollLayout(double height) const;
    QPageLayout tileLayout() const;  // the tiles' full page
    QPageLayout tileLayout(const Tile& tile) const;

    PatternDrawing drawing;
    PaperSettings paper;
    TileLayout tiles;
};

// Shared by the pages that carry words.
inline constexpr double kHeadingSize = 4.0;  // heads a page
inline constexpr double kLineHeight = 1.3;   // line pitch per text size
inline constexpr unsigned kGuideColour = 0xb4b4b4;

// "Seite k von n" in the top right corner of a page `width` mm wide, in the top margin.
void PaintPageNumber(MillimetreCanvas& canvas, double width, double margin, PageNumber number);

}  // namespace writers
