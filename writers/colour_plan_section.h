// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page "Farbplan" after the overview, with a colour plan of two or more fabrics: a flat
// grid of the gores (columns 1 … N) by the rows of pieces (row 1 at the mouth, at the bottom),
// each cell in its fabric's colour with its piece's id; the pieces side by side in one row
// share their cell. Many gores are shared out over pages of at most kMostGoresPerPage each.

#include <QRectF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "writers/page_section.h"

namespace writers {

struct FabricPrint;

inline constexpr int kMostGoresPerPage = 32;

class ColourPlanSection final : public PageSection {
  public:
    // No pages without a plan of two or more fabrics, or for a paper without tiles.
    ColourPlanSection(const PrintedPattern& print, const FabricPrint* fabrics);

    int count() const override { return static_cast<int>(pages_.size()); }
    QPageLayout layout(int index) const override;
    void paint(QPainter& painter, int index, PageNumber number) const override;

    // One page: gores `firstGore` to `endGore` (one past the last), the grid's top-left corner
    // in mm from the paper's, and the size of the ids (0 where they do not fit their cells).
    struct Page {
        QString heading;
        int firstGore = 1;
        int endGore = 1;
        double gridLeft = 0.0;
        double gridTop = 0.0;
        double idSize = 0.0;
    };
    const std::vector<Page>& pages() const { return pages_; }
    double cellWidth() const { return cellW_; }
    double cellHeight() const { return cellH_; }

    // Where piece `piece` of gore `gore` (from 1) stands: the index of its page and its cell
    // in mm from the paper's top-left corner; nothing for a piece or gore the plan lacks.
    struct Place {
        int page = 0;
        QRectF cell;
    };
    std::optional<Place> placeOf(int gore, std::size_t piece) const;

  private:
    void plan();

    // What every page shows under its heading: the legend's lines, and each fabric's name
    // with its swatch.
    struct Text {
        double x = 0.0;
        double baseline = 0.0;
        double size = 0.0;
        QString text;
    };
    struct Swatch {
        double left = 0.0;
        double baseline = 0.0;
        std::size_t fabric = 0;
    };

    const PrintedPattern& print_;
    const FabricPrint* fabrics_ = nullptr;
    std::vector<std::vector<std::size_t>> rows_;  // [row − 1]: its pieces, side by side
    double cellW_ = 0.0;
    double cellH_ = 0.0;
    double numberSize_ = 0.0;  // the gores' and rows' numbers
    std::vector<Text> head_;
    std::vector<Swatch> swatches_;
    std::vector<Page> pages_;
};

}  // namespace writers
