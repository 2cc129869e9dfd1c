// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan's pages, where a material is chosen: every sheet or stretch of roll with
// its pieces, drawn at a whole scale 1:n that fits the page, each piece labelled. With two
// or more fabrics each fabric has pages of its own, headed by its name and its colour.

#include <QString>
#include <optional>
#include <vector>

#include "core/locale.h"
#include "core/pattern/layout.h"
#include "writers/page_section.h"
#include "writers/plan_drawing.h"

namespace writers {

// What the plan pages show: the pieces as the pattern cuts them, where the layout put every
// piece of every gore, and the material it lies on. `labels` gives the numbers' separator.
// With two or more fabrics each has its own layout on its own material, in the fabrics'
// order, and `layout` holds only their totals.
struct CuttingPlan {
    std::vector<core::pattern::Piece> pieces;
    core::pattern::Layout layout;
    core::pattern::Material material;
    core::Locale labels;
    std::vector<FabricPlan> fabrics{};  // empty with one fabric
};

// Fabric `index`'s plan alone, as a plan of one fabric.
CuttingPlan FabricCut(const CuttingPlan& plan, std::size_t index);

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
        int fabric = -1;  // the fabric whose pages these are; -1 with one fabric
    };
    const std::vector<Page>& pages() const { return pages_; }

  private:
    void plan();
    // The pages of one layout: the plan's, or fabric `fabric`'s.
    void plan(const core::pattern::Layout& layout, int fabric);
    const core::pattern::Layout& layoutOf(const Page& page) const;

    const PrintedPattern& print_;
    std::optional<CuttingPlan> cutting_;
    // Each placement's outline on its material, per layout (the plan's, or each fabric's).
    std::vector<std::vector<core::pattern::Polygon>> placed_;
    std::vector<Page> pages_;
};

}  // namespace writers
