// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pattern_page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace writers {

// Every section keeps a reference to print_, and colourPlan_ and overview_ get a pointer into
// fabrics_. Both members are declared before the sections, so they are built first. The sections'
// own pointers into this object are why copying is deleted.
PatternPagePainter::PatternPagePainter(PatternDrawing drawing, QStringList titleBlock,
                                       const PaperSettings& paper, std::optional<CuttingPlan> plan,
                                       WidthTable table, std::optional<FabricPrint> fabrics)
    : print_(std::move(drawing), paper),
      fabrics_(std::move(fabrics)),
      colourPlan_(std::make_unique<ColourPlanSection>(print_, fabrics_ ? &*fabrics_ : nullptr)),
      table_(std::make_unique<WidthTableSection>(print_, std::move(table))),
      plan_(std::make_unique<PlanSection>(print_, std::move(plan))),
      tilePages_(std::make_unique<TileSection>(print_)) {
    // The overview's tile map counts every page before the tiles, so it is planned last.
    const std::vector<const PageSection*> between{colourPlan_.get(), table_.get(), plan_.get()};
    // The overview needs the number of pages between it and the tiles. For example, 1 colour plan
    // page, 2 table pages and 3 plan pages give 6, so the first tile follows the overview's pages
    // plus 6.
    int pagesBetween = 0;
    for (const PageSection* section : between) pagesBetween += section->count();
    overview_ = std::make_unique<OverviewSection>(print_, titleBlock, pagesBetween,
                                                  fabrics_ ? &*fabrics_ : nullptr);
    // This is the print order: overview, colour plan, table, plan, tiles. sectionOf walks this
    // order, and tilePage relies on the tiles coming last.
    sections_.push_back(overview_.get());
    sections_.insert(sections_.end(), between.begin(), between.end());
    sections_.push_back(tilePages_.get());
}

// The sum of the sections' counts. A section with no pages adds 0, so it simply drops out of the
// numbering.
int PatternPagePainter::pageCount() const {
    int count = 0;
    for (const PageSection* section : sections_) count += section->count();
    return count;
}

int PatternPagePainter::tilePage(std::size_t index) const {
    // The tiles are the last section, so their first page is pageCount - tiles + 1. With 10 pages
    // of which 4 are tiles, index 0 is page 7. The index is not range-checked.
    return pageCount() - tilePages_->count() + 1 + static_cast<int>(index);
}

std::pair<const PageSection*, int> PatternPagePainter::sectionOf(int page) const {
    // Subtracts each section's count until the index falls inside one. With overview 2, colour
    // plan 1, table 0 and plan 3, page 4 gives index 3, then 1, then 0 inside the plan. Page 0 or
    // a page past the end gives null.
    if (page < 1) return {nullptr, 0};
    int index = page - 1;
    for (const PageSection* section : sections_) {
        if (index < section->count()) return {section, index};
        index -= section->count();
    }
    return {nullptr, 0};
}

QPageLayout PatternPagePainter::layoutOfPage(int page) const {
    const auto [section, index] = sectionOf(page);
    // Pages outside the print fall back to the overview's sheet layout.
    return section ? section->layout(index) : print_.sheetLayout();
}

bool PatternPagePainter::paint(QPagedPaintDevice& device, int first, int last,
                               const PageProgress& progress) const {
    // Without an overview nothing is printed, as the paper carries no tiles.
    if (overview_->count() == 0) return false;
    // Clamps the request to the print, so pages 0 to 99 of a 12-page print paint 1 to 12. An empty
    // or inverted range fails before any painter begins.
    first = std::max(first, 1);
    last = std::min(last, pageCount());
    if (first > last) return false;
    // The first page's layout must be set before begin(). Later pages change the layout only where
    // it differs, and always before newPage(), so the new page gets that layout.
    device.setPageLayout(layoutOfPage(first));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Progress counts within the range, not absolute pages: painting pages 7 to 9 reports 1 of 3,
    // 2 of 3, 3 of 3.
    const int count = last - first + 1;
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            const QPageLayout layout = layoutOfPage(page);
            if (!layout.isEquivalentTo(device.pageLayout())) device.setPageLayout(layout);
            device.newPage();
        }
        paintPage(painter, page);
        if (progress && !progress(page - first + 1, count)) {
            painter.end();
            // A cancel returns false even when end() succeeds, so callers treat it as not written.
            return false;
        }
    }
    return painter.end();
}

void PatternPagePainter::paintPage(QPainter& painter, int page) const {
    const auto [section, index] = sectionOf(page);
    if (!section) return;
    // Saving and restoring around each page keeps one section's pen, brush, font and transform out
    // of the next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The number passed is the page's place in the whole print, so a reprinted single tile still
    // reads k of n.
    section->paint(painter, index, {page, pageCount()});
    painter.restore();
}

}  // namespace writers
