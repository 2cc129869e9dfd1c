// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/plan_preview.h"

#include <QPainter>
#include <algorithm>

#include "core/number_format.h"
#include "texts/pattern_file_texts.h"
#include "texts/plan_texts.h"
#include "writers/plan_svg.h"

namespace ui {
namespace {

// Draws a cutting plan on a PatternView in plan millimetres, which paintPart maps to pixels
// through millimetresToPixels. Either setPlan overload fills parts_ with one Part per material,
// sets extent_ and then calls contentChanged. Each Part holds its pieces' outlines, already moved
// to their sheet's origin and offset by the part's shift. paintContent shows the hint instead
// while extent_ is empty; otherwise it paints each Part: its heading, the roll edges with metre
// ticks or the sheet frames, and then the outlines with short labels. Number formats label values
// in the view's number locale.
QString Number(double value, const core::Locale& locale) {
    return QString::fromStdString(core::DisplayText(value, locale));
}

}  // namespace

PlanPreview::PlanPreview(QWidget* parent) : PatternView(parent) {}

// placement.piece indexes pieces, so each placement must name an existing piece. Outlines are
// pushed in placement order, and paintPart relies on that order to pair outlines[i] with
// placements[i].
PlanPreview::Part PlanPreview::partOf(const std::vector<core::pattern::Piece>& pieces,
                                      core::pattern::Layout layout, double shift) const {
    Part part;
    part.layout = std::move(layout);
    part.shift = shift;
    // The same arrangement as the plan file: sheets side by side in rows, the roll in one.
    for (const auto& placement : part.layout.placements) {
        core::pattern::Polygon outline =
            core::pattern::PlacedOutline(pieces[placement.piece], placement, part.layout.kind);
        const writers::PlanOrigin origin = writers::SheetOrigin(placement.sheet, material_);
        // Subtracting shift applies the same offset that paintPart gives the frames as dy =
        // -shift, so pieces and frames stay aligned.
        for (auto& p : outline) p = {p.x + origin.x, p.y + origin.y - shift};
        part.outlines.push_back(std::move(outline));
    }
    return part;
}

void PlanPreview::setPlan(std::vector<core::pattern::Piece> pieces, core::pattern::Layout layout,
                          const core::pattern::Material& material) {
    // layout_ takes a copy before layout is moved into the part, because the extent below reads
    // its kind, length and sheet count.
    layout_ = layout;
    material_ = material;
    parts_.clear();
    parts_.push_back(partOf(pieces, std::move(layout), 0.0));
    QRectF extent;
    // The roll's extent reserves 60 mm above the material and is at least 1 mm long, so an empty
    // roll still gives a non-empty rectangle. For example, rollLength 0 and rollWidth 1500 give
    // (0, -60) with size 1 × 1560.
    if (layout_.kind == core::pattern::MaterialKind::Roll) {
        extent = QRectF(0, -60, std::max(1.0, layout_.rollLength), material_.rollWidth + 60);
    } else {
        // Sheets are numbered from 1. Each frame, plus its 60 mm band above, is united into
        // extent. With zero sheets the extent stays null, so paintContent can show the hint.
        for (int sheet = 1; sheet <= layout_.sheets; ++sheet) {
            const writers::PlanOrigin o = writers::SheetOrigin(sheet, material_);
            extent = extent.united(
                QRectF(o.x, o.y - 60, material_.sheetWidth, material_.sheetHeight + 60));
        }
    }
    extent_ = extent;
    contentChanged();
}

void PlanPreview::setPlan(const writers::CuttingPlan& plan) {
    // A plan without a fabrics list goes through the single-material overload, which leaves every
    // heading empty and so makes fabricNames empty.
    if (plan.fabrics.empty()) {
        setPlan(plan.pieces, plan.layout, plan.material);
        return;
    }
    layout_ = plan.layout;
    material_ = plan.material;
    parts_.clear();
    // Each fabric where its plan's file puts it, below the one before.
    const std::vector<writers::PlanDrawing> drawings =
        writers::BuildFabricPlanDrawings(plan.pieces, plan.fabrics, plan.material, plan.labels);
    // drawings[f] is taken to belong to fabrics[f]. Its shift places that fabric, and its last
    // label supplies the heading text and position, so each drawing is expected to carry at least
    // one label.
    const writers::Box box = writers::FabricPlansExtent(drawings);
    for (std::size_t f = 0; f < plan.fabrics.size(); ++f) {
        Part part = partOf(plan.pieces, plan.fabrics[f].layout, drawings[f].shift);
        part.heading = drawings[f].labels.back().text;
        part.at = drawings[f].labels.back().at;
        parts_.push_back(std::move(part));
    }
    // The extent comes from FabricPlansExtent over all drawings, not from the sheets, so it spans
    // every fabric's drawing.
    extent_ = QRectF(box.minX, box.minY, box.width(), box.height());
    contentChanged();
}

QStringList PlanPreview::fabricNames() const {
    QStringList names;
    for (const Part& part : parts_) {
        // Only parts with a heading count, so a single-material plan yields an empty list.
        if (!part.heading.isEmpty()) names << part.heading;
    }
    return names;
}

void PlanPreview::clear() {
    // material_ is kept. With extent_ emptied, paintContent shows the hint if one is set.
    parts_.clear();
    layout_ = {};
    extent_ = {};
    contentChanged();
}

QRectF PlanPreview::extent() const { return extent_; }

void PlanPreview::setHint(const QString& hint) {
    hint_ = hint;
    // Only a repaint is needed, because the extent is unchanged; the hint appears only while
    // extent_ is empty.
    update();
}

void PlanPreview::paintContent(QPainter& painter) {
    if (extent_.isEmpty() && !hint_.isEmpty()) {
        // Nothing laid out: say why, in the middle, wrapped to the view.
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                         hint_);
        return;
    }
    for (const Part& part : parts_) paintPart(painter, part);
}

void PlanPreview::paintPart(QPainter& painter, const Part& part) const {
    const QTransform toPixels = millimetresToPixels();
    const QFontMetricsF metrics(painter.font());
    const core::Locale& locale = numberLocale();
    const core::pattern::Layout& layout = part.layout;
    const double dy = -part.shift;
    if (!part.heading.isEmpty()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(toPixels.map(QPointF(part.at.x, part.at.y)), part.heading);
        painter.restore();
    }
    painter.setPen(QPen(QColor(0x808080), 1.0));
    if (layout.kind == core::pattern::MaterialKind::Roll) {
        const double length = layout.rollLength, width = material_.rollWidth;
        painter.drawLine(toPixels.map(QPointF(0, dy)), toPixels.map(QPointF(length, dy)));
        painter.drawLine(toPixels.map(QPointF(0, width + dy)),
                         toPixels.map(QPointF(length, width + dy)));
        // A tick every metre, a label every 1, 2, 5, 10, 20 … metres where the labels have
        // room side by side at this zoom.
        const double perMetre =
            toPixels.map(QPointF(1000, 0)).x() - toPixels.map(QPointF(0, 0)).x();
        // The label for the roll's last full metre is taken as the widest one, plus 8 px of gap
        // between neighbours.
        const double widest =
            metrics.horizontalAdvance(texts::PlanMetreMark(Number(int(length / 1000), locale))) + 8;
        int step = 1;
        // Steps 1, 2, 5, 10, 20, 50 … are tried until step metres span the widest label. For
        // example, with perMetre 12 px and widest 40 px, steps 1 (12 px) and 2 (24 px) are too
        // small, and 5 gives 60 px, so every fifth metre is labelled. The decade cap ends the
        // search at extreme zoom levels.
        for (int decade = 1; step * perMetre < widest && decade < 1000000; decade *= 10) {
            for (int factor : {1, 2, 5}) {
                step = factor * decade;
                if (step * perMetre >= widest) break;
            }
        }
        // Ticks hang from the first roll edge at each full metre within the length: 6 px where
        // labelled, 3 px otherwise, with the label centred just below the tick.
        for (int metre = 1; metre * 1000.0 <= length; ++metre) {
            const QPointF at = toPixels.map(QPointF(metre * 1000.0, dy));
            const bool labelled = metre % step == 0;
            painter.drawLine(at, at + QPointF(0, labelled ? 6 : 3));
            if (!labelled) continue;
            const QString text = texts::PlanMetreMark(Number(metre, locale));
            painter.drawText(
                at + QPointF(-metrics.horizontalAdvance(text) / 2, 8 + metrics.ascent()), text);
        }
    } else {
        for (int sheet = 1; sheet <= layout.sheets; ++sheet) {
            const writers::PlanOrigin o = writers::SheetOrigin(sheet, material_);
            const QRectF box = toPixels.mapRect(
                QRectF(o.x, o.y + dy, material_.sheetWidth, material_.sheetHeight));
            painter.drawRect(box);
            // The sheet's name is centred in a strip one line high, directly under its frame.
            painter.drawText(QRectF(box.left(), box.bottom(), box.width(), metrics.height() + 4),
                             Qt::AlignCenter, texts::PlanSheetName(Number(sheet, locale)));
        }
    }
    painter.setPen(QPen(Qt::black, 1.2));
    for (std::size_t i = 0; i < part.outlines.size(); ++i) {
        QPolygonF polygon;
        for (const auto& p : part.outlines[i]) polygon << toPixels.map(QPointF(p.x, p.y));
        painter.drawPolygon(polygon);
        // placements[i] belongs to outlines[i] because partOf built the outlines in placement
        // order.
        const auto& placement = layout.placements[i];
        const QString text = texts::PieceLabel(placement, texts::PieceLabelForm::Short, locale);
        const QRectF box = polygon.boundingRect();
        // The short label is drawn only where it fits inside the outline's bounding box in both
        // width and height, so small pieces stay unlabelled.
        if (box.width() > metrics.horizontalAdvance(text) && box.height() > metrics.height()) {
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

}  // namespace ui
