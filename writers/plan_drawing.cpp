// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "texts/pattern_file_texts.h"
#include "texts/plan_texts.h"

namespace writers {

namespace {

using core::pattern::MaterialKind;

constexpr double kPieceText = 20.0;  // mm, height of a piece's label
constexpr double kSheetText = 25.0;  // mm, height of a sheet's number below it
constexpr double kMetreTick = 20.0;  // mm, length of a metre mark across the roll's edge

// A bounding box that starts inverted at plus and minus infinity, so the first Add sets both
// corners. An Extent that gets no points stays inverted, which is why callers add (0, 0) when
// nothing was drawn.
struct Extent {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    void Add(double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// Every plan label sits on the Labels layer, centred on its point.
Label Centred(Point at, double height, const QString& text) {
    return Label{Layer::Labels, at, height, Anchor::Centre, text};
}

}  // namespace

PlanOrigin SheetOrigin(int sheet, const core::pattern::Material& material) {
    // A roll, or a sheet number below 1, gets the origin (0, 0), so roll placements stay where the
    // layout put them.
    if (material.kind != MaterialKind::Sheet || sheet < 1) return {};
    const double step = material.sheetWidth + kPlanSheetGap;
    // Sheets per row: 1000 mm sheets give a step of 1050, and (5000 + 50) / 1050 = 4.8 floors to
    // 4. A sheet wider than the row still gets a row of one.
    const int perRow =
        std::max(1, static_cast<int>(std::floor((kPlanRowWidth + kPlanSheetGap) / step)));
    // Counted from 0: with 4 per row, sheet 6 is index 5, column 1 and row 1, so x = 1050 and y =
    // -rowStep.
    const int index = sheet - 1;
    // Rows go downwards, each leaves room for the sheet numbers below it.
    const double rowStep = material.sheetHeight + kPlanSheetGap + 2 * kSheetText;
    return {(index % perRow) * step, -(index / perRow) * rowStep};
}

// For example, gore 3, id A, mirrored gives g3-A-m. The suffix keeps the two copies of a pair
// apart.
QString PlanPieceId(const core::pattern::Placement& placement) {
    // A mirrored pair's two copies share gore and number.
    return QStringLiteral("g%1-%2%3")
        .arg(placement.gore)
        .arg(QString::fromStdString(placement.id),
             placement.mirrored ? QStringLiteral("-m") : QString());
}

PlanDrawing BuildPlanDrawing(const std::vector<core::pattern::Piece>& pieces,
                             const core::pattern::Layout& layout,
                             const core::pattern::Material& material, const core::Locale& labels) {
    PlanDrawing plan;
    plan.roll = layout.kind == MaterialKind::Roll;
    Extent extent;
    // Each placement.piece must index pieces. Every outline is shifted by its sheet's origin,
    // which is zero on a roll.
    for (const auto& placement : layout.placements) {
        std::vector<Point> outline =
            core::pattern::PlacedOutline(pieces[placement.piece], placement, layout.kind);
        const PlanOrigin origin = SheetOrigin(placement.sheet, material);
        Extent box;
        for (Point& p : outline) {
            p = {p.x + origin.x, p.y + origin.y};
            box.Add(p.x, p.y);
        }
        // The label is centred on the outline's bounding box, lowered by a third of its height: 20
        // mm text sits about 6.7 mm below the box centre.
        plan.labels.push_back(Centred(
            {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2 - kPieceText / 3}, kPieceText,
            texts::PieceLabel(placement, texts::PieceLabelForm::Named, labels)));
        plan.pieces.push_back({PlanPieceId(placement), std::move(outline)});
    }
    // The roll is drawn as four open lines: its two long edges, its start and its end.
    if (plan.roll) {
        const double length = layout.rollLength;
        const double width = material.rollWidth;
        for (const std::vector<Point>& edge : {std::vector<Point>{{0, 0}, {length, 0}},
                                               std::vector<Point>{{0, width}, {length, width}},
                                               std::vector<Point>{{0, 0}, {0, width}},
                                               std::vector<Point>{{length, 0}, {length, width}}}) {
            plan.material.push_back({Layer::Pieces, edge, false});
        }
        // There is a mark at each whole metre within the length. A 2500 mm roll gets marks at 1000
        // and 2000; a roll shorter than a metre gets none. Marks and their numbers hang below the
        // edge y = 0.
        for (int metre = 1; metre * 1000.0 <= length; ++metre) {
            const double x = metre * 1000.0;
            plan.marks.push_back({Layer::Labels, {{x, 0}, {x, -kMetreTick}}, false});
            plan.labels.push_back(Centred({x, -kMetreTick - kPieceText}, kPieceText,
                                          texts::PlanMetreMark(QString::number(metre))));
        }
        // The roll length is shown in metres with two decimals in the user's separator, so 2500 mm
        // reads 2.50 or 2,50. It stands half a text height beyond the far edge.
        plan.labels.push_back(Centred({length / 2, width + kPieceText / 2}, kPieceText,
                                      texts::PlanRollLength(QString::fromStdString(
                                          core::FixedText(length / 1000, 2, labels)))));
        // The extent reaches down to the metre numbers (-40 mm) and up past the length label
        // (width + 40 mm). Piece outlines are not added to it.
        extent.Add(0, -kMetreTick - kPieceText);
        extent.Add(length, width + 2 * kPieceText);
    } else {
        for (int sheet = 1; sheet <= layout.sheets; ++sheet) {
            const PlanOrigin o = SheetOrigin(sheet, material);
            const double w = material.sheetWidth, h = material.sheetHeight;
            plan.material.push_back(
                {Layer::Pieces,
                 {{o.x, o.y}, {o.x + w, o.y}, {o.x + w, o.y + h}, {o.x, o.y + h}},
                 true});
            // A sheet's name stands 1.5 text heights below its lower edge, so the extent reaches 2
            // text heights below to hold it.
            plan.labels.push_back(Centred({o.x + w / 2, o.y - 1.5 * kSheetText}, kSheetText,
                                          texts::PlanSheetName(QString::number(sheet))));
            extent.Add(o.x, o.y - 2 * kSheetText);
            extent.Add(o.x + w, o.y + h);
        }
    }
    // With no material drawn, for example a sheet layout with 0 sheets, the extent becomes the
    // single point (0, 0) instead of staying infinite.
    if (plan.material.empty()) extent.Add(0, 0);
    plan.extent = {extent.minX, extent.minY, extent.maxX, extent.maxY};
    return plan;
}

namespace {

// Moves everything by dy on the y axis and keeps -dy as shift, so a plan moved down (dy < 0) has a
// positive shift.
void Shift(PlanDrawing& plan, double dy) {
    for (Polyline& line : plan.material) {
        for (Point& p : line.points) p.y += dy;
    }
    for (PlanPiece& piece : plan.pieces) {
        for (Point& p : piece.outline) p.y += dy;
    }
    for (Polyline& mark : plan.marks) {
        for (Point& p : mark.points) p.y += dy;
    }
    for (Label& label : plan.labels) label.at.y += dy;
    plan.extent.minY += dy;
    plan.extent.maxY += dy;
    plan.shift = -dy;
}

}  // namespace

std::vector<PlanDrawing> BuildFabricPlanDrawings(const std::vector<core::pattern::Piece>& pieces,
                                                 const std::vector<FabricPlan>& fabrics,
                                                 const core::pattern::Material& material,
                                                 const core::Locale& labels) {
    std::vector<PlanDrawing> plans;
    // bottom starts at 0 but is read only from the second plan on, once it holds the previous
    // plan's shifted minY.
    double bottom = 0.0;  // of the plan above
    for (const FabricPlan& fabric : fabrics) {
        PlanDrawing plan = BuildPlanDrawing(pieces, fabric.layout, material, labels);
        // Each plan's heading stands a line above its own top, the next plan a clear gap below.
        const double headingY = plan.extent.maxY + kFabricHeadingText / 2;
        plan.labels.push_back({Layer::Labels,
                               {plan.extent.minX, headingY},
                               kFabricHeadingText,
                               Anchor::Left,
                               texts::PlanFabricHeading(fabric.name)});
        plan.extent.maxY = headingY + kFabricHeadingText;
        // Room for the heading's words, estimated as DrawingExtent does.
        plan.extent.maxX =
            std::max(plan.extent.maxX,
                     plan.extent.minX + 0.6 * kFabricHeadingText * plan.labels.back().text.size());
        // The first plan stays put. Each next plan moves so that its top lies kFabricPlanGap below
        // the previous bottom: with a previous bottom of -300 and this top at 900, dy = -300 - 200
        // - 900 = -1400.
        if (!plans.empty()) Shift(plan, bottom - kFabricPlanGap - plan.extent.maxY);
        bottom = plan.extent.minY;
        plans.push_back(std::move(plan));
    }
    return plans;
}

// The union of all the plans' extents. An empty list gives the point (0, 0).
Box FabricPlansExtent(const std::vector<PlanDrawing>& plans) {
    Extent extent;
    for (const PlanDrawing& plan : plans) {
        extent.Add(plan.extent.minX, plan.extent.minY);
        extent.Add(plan.extent.maxX, plan.extent.maxY);
    }
    if (plans.empty()) extent.Add(0, 0);
    return {extent.minX, extent.minY, extent.maxX, extent.maxY};
}

}  // namespace writers
