// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/page_section.h"

#include <algorithm>
#include <utility>

#include "texts/pattern_file_texts.h"
#include "writers/millimetre_canvas.h"
#include "writers/paper_page_size.h"

namespace writers {

namespace {

// Every page is planned from the paper's top-left corner, so its layout is portrait with zero
// margins in millimetres, and any white border is left to the page's own drawing.
QPageLayout Unmargined(const QPageSize& size) {
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Only the Cut layer's lines count as outlines. The pointers point into `drawing.lines`, so they
// stay valid only while that vector is unchanged.
std::vector<const std::vector<Point>*> Outlines(const PatternDrawing& drawing) {
    std::vector<const std::vector<Point>*> outlines;
    for (const auto& line : drawing.lines) {
        if (line.layer == Layer::Cut) outlines.push_back(&line.points);
    }
    return outlines;
}

}  // namespace

PrintedPattern::PrintedPattern(PatternDrawing shown, const PaperSettings& sheets)
    : drawing(std::move(shown)), paper(sheets) {
    // The tiles are laid out in the body, after `drawing` has been moved into the member, so the
    // outlines point into the member and not into the moved-from argument.
    tiles = LayOutTiles(drawing.cutBox, Outlines(drawing), paper);
}

QPageLayout PrintedPattern::sheetLayout() const {
    if (paper.kind == core::pattern::PaperKind::Roll) return rollLayout(297.0);
    return tileLayout();
}

QPageLayout PrintedPattern::rollLayout(double height) const {
    return Unmargined(PageSizeOf(core::pattern::PaperKind::Roll, {paper.rollWidth, height}));
}

QPageLayout PrintedPattern::tileLayout() const {
    return Unmargined(PageSizeOf(paper.kind, tiles.page));
}

QPageLayout PrintedPattern::tileLayout(const Tile& tile) const {
    return Unmargined(PageSizeOf(paper.kind, tiles.pageOf(tile)));
}

void PaintPageNumber(MillimetreCanvas& canvas, double width, double margin, PageNumber number) {
    canvas.pen(0x000000, 0.2);
    // The size follows the margin, capped at 4: a 10 mm margin gives 4.5, so 4; a 6 mm margin
    // gives 2.7. The text ends at the right margin, 2 mm above the margin's lower edge.
    canvas.font(std::min(4.0, margin * 0.45));
    canvas.text(width - margin, margin - 2.0, texts::PageOfPages(number.page, number.total),
                Anchor::Right);
}

}  // namespace writers
