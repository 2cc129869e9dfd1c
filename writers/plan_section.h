// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan's pages, where a material is chosen: every sheet or stretch of roll with
// its pieces, drawn at a whole scale 1:n that fits the page, each piece labelled.

#include <QString>
#include <optional>
#include <vector>

#include "core/locale.h"
#include "core/pattern/layout.h"
#include "writers/page_section.h"

namespace writers {

// What the plan pages show: the pieces as the pattern cuts them, where the layout put every
// piece of every gore, and the material it lies on. `labels` gives the numbers' separator.
struct CuttingPlan {
    std::vector<core::pattern::Piece> pieces;
    core::pattern::Layout layout;
    core::pattern::Material material;
    core::Locale labels;
};

class PlanSection final : public PageSection {
  public:
    // No pages without a plan, for a layout without material or a paper without tiles.
    PlanSection(const PrintedPattern& print, std::optional<CuttingPlan> plan);

    int count() const override { return static_cast<int>(pages_.size()); }
    QPageLayout layout(int index) const override;
    void paint(QPainter& painter, int index, PageNumber number) const override;

    // One sheet, or one stretch of roll, on a page: page mm per material mm, and where its
    // drawing's top-left corner lies on the page. A stretch runs down the page from `from`
    // to `to` mm along the roll.
    struct Panel {
        int sheet = 0;  // 1 … on sheets, 0 on a roll
        double from = 0.0;
        double to = 0.0;
        double left = 0.0;
        double top = 0.0;
        double scale = 0.0;
    };
    struct Page {
        QString heading;
        std::vector<Panel> panels;
    };
    const std::vector<Page>& pages() const { return pages_; }

  private:
    void plan();

    const PrintedPattern& print_;
    std::optional<CuttingPlan> cutting_;
    std::vector<core::pattern::Polygon> placed_;  // each placement's outline on its material
    std::vector<Page> pages_;
};

}  // namespace writers
