// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full-size print: first the overview (title block, a 100 mm check square, the tile map
// with each tile's page number), on as many pages as the paper and its margin need, then, for
// a shape other than the design, its table of widths, then, where a material is chosen, the
// cutting plan (every sheet or stretch of roll with its pieces, drawn to fit the page), then
// one page per tile that holds part of the pattern, each with its name, "Seite k von n",
// alignment crosses in the overlap corners and a 50 mm scale bar. Paints onto any paged device
// at 1:1, so the PDF file and the printer get the same pages.

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/locale.h"
#include "core/pattern/layout.h"

#include "writers/pattern_drawing.h"
#include "writers/tile_layout.h"

class QPagedPaintDevice;
class QPainter;

namespace writers {

// Called after each painted page with the pages done and the total; false cancels.
using PageProgress = std::function<bool(int done, int total)>;

// What the plan pages show: the pieces as the pattern cuts them, where the layout put every
// piece of every gore, and the material it lies on. `labels` gives the numbers' separator.
struct CuttingPlan {
    std::vector<core::pattern::Piece> pieces;
    core::pattern::Layout layout;
    core::pattern::Material material;
    core::Locale labels;
};

// A shape's table of widths as lines of fixed width (texts::ShapeTableLines): `head`, the
// columns' heading, stands on top of every page, `rows` follow on as many pages as they need.
// Empty for the design, whose table is the gore window's.
struct WidthTable {
    QStringList head;
    QStringList rows;
};

class PatternPagePainter {
  public:
    // Without a paper that passes CheckPaper there are no pages, and paint() fails.
    // A table of widths has pages of its own right after the overview; with a plan whose
    // layout has a material, its pages follow.
    PatternPagePainter(PatternDrawing drawing, QStringList titleBlock, const PaperSettings& paper,
                       std::optional<CuttingPlan> plan = std::nullopt, WidthTable table = {});

    const TileLayout& tiles() const { return tiles_; }
    int overviewPageCount() const { return static_cast<int>(overview_.size()); }
    int tablePageCount() const { return static_cast<int>(table_.size()); }
    int planPageCount() const { return static_cast<int>(plan_.size()); }
    int pageCount() const {
        return overviewPageCount() + tablePageCount() + planPageCount() +
               static_cast<int>(tiles_.printed.size());
    }
    // The page that shows `tiles().printed[index]`, counted from 1.
    int tilePage(std::size_t index) const {
        return overviewPageCount() + tablePageCount() + planPageCount() + 1 +
               static_cast<int>(index);
    }

    QPageLayout overviewLayout() const;
    // The overview's page `index` (from 0): on a roll, a page of the tile map may be longer.
    QPageLayout overviewLayout(std::size_t index) const;
    QPageLayout tileLayout() const;  // the tiles' full page; a roll's last row is shorter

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
    // The layout of page `page` (from 1).
    QPageLayout layoutOfPage(int page) const;

    // One page onto a painter whose origin is the paper's top-left corner.
    void paintPage(QPainter& painter, int page) const;

    // One overview page as planned in mm from the paper's top-left corner.
    struct OverviewText {
        double x = 0.0;
        double baseline = 0.0;
        double size = 0.0;
        bool bold = false;
        QString text;
    };
    struct MapPart {
        int firstColumn = 0;
        int endColumn = 0;  // one past the last
        int firstRow = 0;
        int endRow = 0;
        double left = 0.0;  // the first cell's top-left corner
        double top = 0.0;
        double scale = 0.0;  // page mm per drawing mm
    };
    struct OverviewPage {
        std::vector<OverviewText> texts;
        bool square = false;
        double squareLeft = 0.0;
        double squareTop = 0.0;
        bool map = false;
        MapPart part;
        double height = 0.0;  // mm; 0: as overviewLayout()
    };
    const std::vector<OverviewPage>& overview() const { return overview_; }

    // One sheet, or one stretch of roll, on a plan page: page mm per material mm, and where
    // its drawing's top-left corner lies on the page. A stretch runs down the page from
    // `from` to `to` mm along the roll.
    struct PlanPanel {
        int sheet = 0;  // 1 … on sheets, 0 on a roll
        double from = 0.0;
        double to = 0.0;
        double left = 0.0;
        double top = 0.0;
        double scale = 0.0;
    };
    struct PlanPage {
        QString heading;
        std::vector<PlanPanel> panels;
    };
    const std::vector<PlanPage>& plan() const { return plan_; }

    // One page of the table of widths: its heading, then the table's head and its rows
    // `first` to `end` (one past the last), one line each, in the fixed-width font of
    // tableTextSize() mm on every page, the first line's top tableTop() mm below the paper's
    // top edge.
    struct TablePage {
        QString heading;
        int first = 0;
        int end = 0;
    };
    const std::vector<TablePage>& tablePages() const { return table_; }
    double tableTextSize() const { return tableTextSize_; }
    double tableTop() const { return tableTop_; }
    // The lines' pitch, mm.
    double tableLinePitch() const;
    // A line's width in the table's font, mm.
    static double TableLineWidth(const QString& line, double textSize);

  private:
    void planOverview();
    void planTable();
    void planPlan();
    void paintTable(QPainter& painter, const TablePage& page, int number) const;
    void paintPlan(QPainter& painter, const PlanPage& page, int number) const;
    void paintOverview(QPainter& painter, const OverviewPage& page, int number) const;
    void paintMap(QPainter& painter, const MapPart& part) const;
    void paintTile(QPainter& painter, std::size_t index) const;

    PatternDrawing drawing_;
    QStringList title_;
    PaperSettings paper_;
    TileLayout tiles_;
    std::vector<OverviewPage> overview_;
    std::optional<CuttingPlan> cutting_;
    std::vector<core::pattern::Polygon> placed_;  // each placement's outline on its material
    std::vector<PlanPage> plan_;
    WidthTable widths_;
    std::vector<TablePage> table_;
    double tableTextSize_ = 0.0;
    double tableTop_ = 0.0;
};

}  // namespace writers
