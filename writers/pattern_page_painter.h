// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full-size print: first the overview (title block, a 100 mm check square, the tile map
// with each tile's page number), on as many pages as the paper and its margin need, with a
// colour plan of two or more fabrics its page "Farbplan", then, for
// a shape other than the design, its table of widths, then, where a material is chosen, the
// cutting plan (every sheet or stretch of roll with its pieces, drawn to fit the page), then
// one page per tile that holds part of the pattern. Each kind of page is a section; the
// painter numbers their pages one after another and paints onto any paged device at 1:1, so
// the PDF file and the printer get the same pages.

#include <QPageLayout>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "writers/colour_plan_section.h"
#include "writers/fabric_print.h"
#include "writers/overview_section.h"
#include "writers/page_section.h"
#include "writers/pattern_drawing.h"
#include "writers/plan_section.h"
#include "writers/tile_layout.h"
#include "writers/tile_section.h"
#include "writers/width_table_section.h"

class QPagedPaintDevice;
class QPainter;

namespace writers {

// Called after each painted page with the pages done and the total; false cancels.
using PageProgress = std::function<bool(int done, int total)>;

class PatternPagePainter {
  public:
    // Without a paper that passes CheckPaper there are no pages, and paint() fails.
    // A table of widths has pages of its own right after the overview; with a plan whose
    // layout has a material, its pages follow. With `fabrics` (two or more), the overview
    // shows the shopping list and the balloon, and the page of the colour plan comes next.
    PatternPagePainter(PatternDrawing drawing, QStringList titleBlock, const PaperSettings& paper,
                       std::optional<CuttingPlan> plan = std::nullopt, WidthTable table = {},
                       std::optional<FabricPrint> fabrics = std::nullopt);
    // The sections keep a reference to the printed pattern.
    PatternPagePainter(const PatternPagePainter&) = delete;
    PatternPagePainter& operator=(const PatternPagePainter&) = delete;

    const TileLayout& tiles() const { return print_.tiles; }
    const OverviewSection& overview() const { return *overview_; }
    const WidthTableSection& table() const { return *table_; }
    const PlanSection& plan() const { return *plan_; }
    const ColourPlanSection& colourPlan() const { return *colourPlan_; }

    int pageCount() const;
    // The page that shows `tiles().printed[index]`, counted from 1.
    int tilePage(std::size_t index) const;

    // The overview's first page, which the table of widths and the plan share.
    QPageLayout overviewLayout() const { return print_.sheetLayout(); }
    // The layout of page `page` (from 1).
    QPageLayout layoutOfPage(int page) const;

    // Every page, one after another. The device's page layout is set here, without margins:
    // a QPrinter must be in full-page mode. False where painting could not begin or
    // `progress` cancelled it.
    bool paint(QPagedPaintDevice& device, const PageProgress& progress = {}) const {
        return paint(device, 1, pageCount(), progress);
    }
    // Pages `first` to `last` (from 1, both included, within pageCount()), so that a torn
    // tile can be printed again alone; each keeps its number "Seite k von n".
    bool paint(QPagedPaintDevice& device, int first, int last,
               const PageProgress& progress = {}) const;

    // One page onto a painter whose origin is the paper's top-left corner.
    void paintPage(QPainter& painter, int page) const;

  private:
    // The section that holds page `page` (from 1) and the page's index in it; null outside
    // the print.
    std::pair<const PageSection*, int> sectionOf(int page) const;

    PrintedPattern print_;
    std::optional<FabricPrint> fabrics_;
    std::unique_ptr<OverviewSection> overview_;
    std::unique_ptr<ColourPlanSection> colourPlan_;
    std::unique_ptr<WidthTableSection> table_;
    std::unique_ptr<PlanSection> plan_;
    std::unique_ptr<TileSection> tilePages_;
    std::vector<const PageSection*> sections_;  // in the order they are printed
};

}  // namespace writers
