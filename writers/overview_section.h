// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print's first pages: the title block, a 100 mm check square and the tile map with each
// tile's page number, flowing over as many pages as the paper and its margin need. With a
// colour plan of two or more fabrics, the shopping list and the balloon from the front in its
// fabrics' colours come before the check square.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/pattern/rgb.h"
#include "writers/page_section.h"

namespace writers {

struct FabricPrint;

class OverviewSection final : public PageSection {
  public:
    // `pagesBetween`: the pages between the overview and the tiles, which the tile map's page
    // numbers count. `fabrics`: a colour plan of two or more fabrics, or none.
    OverviewSection(const PrintedPattern& print, const QStringList& titleBlock, int pagesBetween,
                    const FabricPrint* fabrics = nullptr);

    int count() const override { return static_cast<int>(pages_.size()); }
    // On a roll, a page of the tile map may be longer than the first.
    QPageLayout layout(int index) const override;
    void paint(QPainter& painter, int index, PageNumber number) const override;

    // One page as planned in mm from the paper's top-left corner.
    struct Text {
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
    struct Swatch {
        double left = 0.0;
        double baseline = 0.0;
        double side = 0.0;
        core::pattern::Rgb colour;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<Swatch> swatches;  // one before each fabric of the shopping list
        bool frontView = false;        // the balloon from the front, in a square
        double viewLeft = 0.0;
        double viewTop = 0.0;
        double viewSide = 0.0;
        bool square = false;
        double squareLeft = 0.0;
        double squareTop = 0.0;
        bool map = false;
        MapPart part;
        double height = 0.0;  // mm; 0: the print's sheet
    };
    const std::vector<Page>& pages() const { return pages_; }

  private:
    void plan(const QStringList& titleBlock);
    void paintMap(QPainter& painter, const MapPart& part) const;
    void paintFrontView(QPainter& painter, const Page& page) const;
    // The page that shows the printed tile `index`, counted from 1.
    int tilePage(std::size_t index) const {
        return count() + pagesBetween_ + 1 + static_cast<int>(index);
    }

    const PrintedPattern& print_;
    int pagesBetween_ = 0;
    const FabricPrint* fabrics_ = nullptr;
    std::vector<Page> pages_;
};

}  // namespace writers
