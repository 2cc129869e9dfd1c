// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_section.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_format.h"
#include "texts/pattern_file_texts.h"
#include "texts/plan_texts.h"
#include "writers/label_fitting.h"
#include "writers/millimetre_canvas.h"

namespace writers {

namespace {

// What a piece or sheet needs around it on paper.
constexpr double kPlanGap = 6.0;           // between two sheets or stretches on a page
constexpr double kPlanSheetLabel = 3.2;    // "Bogen 3" below each sheet
constexpr double kPlanPieceText = 3.5;     // a piece's label …
constexpr double kPlanMinPieceText = 1.6;  // … no smaller than this (4.5 pt)
constexpr double kPlanMetreRoom = 12.0;    // metre marks left of a stretch of roll …
constexpr double kPlanMetreText = 2.5;     // … in this size
constexpr double kPlanLegendSize = 3.0;
constexpr double kPlanSwatch = 4.0;  // the fabric's colour before its name
// A sheet or the roll's width is drawn at least this large where the page allows it: then a
// piece a tenth as wide as the material is still 8 mm wide on paper, room for its label in
// 2.5 mm letters. Beyond that, as many sheets or stretches share a page as fit at that size,
// so that hundreds of tissue sheets take tens of pages, not hundreds.
constexpr double kPlanReadableSide = 80.0;

QString Whole(double value) { return QString::number(static_cast<qint64>(std::lround(value))); }

// The next smaller scale 1:n with a whole n, so that the heading's scale is exact and a
// builder can measure on the plan; never larger than 1:1.
double WholeScale(double scale) {
    if (!(scale > 0.0)) return 0.0;
    return 1.0 / std::max(1.0, std::ceil(1.0 / scale - 1e-9));
}

// The room of a fabric's name above the heading, where there are two or more fabrics.
double FabricHeadRoom(int fabric) { return fabric < 0 ? 0.0 : kHeadingSize * kLineHeight + 1.0; }

}  // namespace

CuttingPlan FabricCut(const CuttingPlan& plan, std::size_t index) {
    return CuttingPlan{plan.pieces, plan.fabrics.at(index).layout, plan.material, plan.labels};
}

PlanSection::PlanSection(const PrintedPattern& print, std::optional<CuttingPlan> plan)
    : print_(print), cutting_(std::move(plan)) {
    this->plan();
}

QPageLayout PlanSection::layout(int) const { return print_.sheetLayout(); }

// Sheets in a grid, or the roll in stretches that run down the page side by side, all at one
// scale: the largest at which as many as possible share a page while each stays readable.
void PlanSection::plan() {
    pages_.clear();
    placed_.clear();
    if (!cutting_ || CheckPaper(print_.paper) || print_.tiles.columns < 1) return;
    if (cutting_->fabrics.empty()) {
        plan(cutting_->layout, -1);
        return;
    }
    // A fabric without pieces has nothing to cut and no pages.
    for (std::size_t f = 0; f < cutting_->fabrics.size(); ++f) {
        plan(cutting_->fabrics[f].layout, static_cast<int>(f));
    }
}

const core::pattern::Layout& PlanSection::layoutOf(const Page& page) const {
    return page.fabric < 0 ? cutting_->layout
                           : cutting_->fabrics[static_cast<std::size_t>(page.fabric)].layout;
}

void PlanSection::plan(const core::pattern::Layout& layout, int fabric) {
    const core::pattern::Material& material = cutting_->material;
    const bool roll = layout.kind == core::pattern::MaterialKind::Roll;
    placed_.resize(static_cast<std::size_t>(std::max(fabric, 0)) + 1);
    if (layout.kind == core::pattern::MaterialKind::None || layout.placements.empty()) return;
    std::vector<core::pattern::Polygon>& placed = placed_.back();
    for (const auto& placement : layout.placements) {
        placed.push_back(core::pattern::PlacedOutline(cutting_->pieces[placement.piece], placement,
                                                      layout.kind));
    }

    const QSizeF size = print_.sheetLayout().pageSize().size(QPageSize::Millimeter);
    const double m = print_.paper.margin;
    const double headH =
        FabricHeadRoom(fabric) + kHeadingSize * kLineHeight + kPlanLegendSize * kLineHeight + 3.0;
    const double areaLeft = m;
    const double areaTop = m + headH;
    const double areaW = size.width() - 2.0 * m;
    const double areaH = size.height() - 2.0 * m - headH;
    if (areaW <= 0.0 || areaH <= 0.0) return;
    const core::Locale& labels = cutting_->labels;
    auto metres = [&](double mm) {
        return QString::fromStdString(core::DisplayText(std::round(mm / 10.0) / 100.0, labels));
    };

    if (!roll) {
        const double w = material.sheetWidth;
        const double h = material.sheetHeight;
        const double labelH = kPlanSheetLabel * kLineHeight + 1.0;
        auto fit = [&](int columns, int rows) {
            return std::min((areaW - (columns - 1) * kPlanGap) / (columns * w),
                            (areaH - rows * labelH - (rows - 1) * kPlanGap) / (rows * h));
        };
        const double readable = std::min({kPlanReadableSide / std::min(w, h), fit(1, 1), 1.0});
        int columns = 1;
        int rows = 1;
        for (int c = 1; c <= 20; ++c) {
            for (int r = 1; r <= 20; ++r) {
                if (fit(c, r) >= readable && c * r > columns * rows) {
                    columns = c;
                    rows = r;
                }
            }
        }
        const double scale = WholeScale(fit(columns, rows));
        if (!(scale > 0.0)) return;
        const int perPage = columns * rows;
        // The grid in the middle of the page's width.
        const double gridLeft =
            areaLeft + (areaW - columns * w * scale - (columns - 1) * kPlanGap) / 2.0;
        for (int first = 1; first <= layout.sheets; first += perPage) {
            Page page;
            page.fabric = fabric;
            const int last = std::min(layout.sheets, first + perPage - 1);
            page.heading =
                texts::PlanSheetsHeading(QString::number(first), QString::number(last),
                                         QString::number(layout.sheets), Whole(1.0 / scale));
            for (int sheet = first; sheet <= last; ++sheet) {
                const int index = sheet - first;
                page.panels.push_back(
                    {sheet, 0.0, 0.0, gridLeft + (index % columns) * (w * scale + kPlanGap),
                     areaTop + (index / columns) * (h * scale + labelH + kPlanGap), scale});
            }
            pages_.push_back(std::move(page));
        }
        return;
    }

    const double width = material.rollWidth;
    const double readable =
        std::min({kPlanReadableSide / width, (areaW - kPlanMetreRoom) / width, 1.0});
    if (!(readable > 0.0)) return;
    const int strips =
        std::max(1, static_cast<int>(std::floor((areaW + kPlanGap) /
                                                (kPlanMetreRoom + width * readable + kPlanGap))));
    const double scale =
        WholeScale(((areaW + kPlanGap) / strips - kPlanGap - kPlanMetreRoom) / width);
    // Stretches of whole half metres where they are longer than a metre, so that the metre
    // marks fall alike on every stretch.
    double stretch = areaH / scale;
    if (stretch > 1000.0) stretch = std::floor(stretch / 500.0) * 500.0;
    const double length = layout.rollLength;
    for (double from = 0.0; from < length - 1e-6;) {
        Page page;
        page.fabric = fabric;
        const double start = from;
        for (int strip = 0; strip < strips && from < length - 1e-6; ++strip) {
            const double to = std::min(length, from + stretch);
            page.panels.push_back(
                {0, from, to,
                 areaLeft + kPlanMetreRoom + strip * (kPlanMetreRoom + width * scale + kPlanGap),
                 areaTop, scale});
            from = to;
        }
        page.heading =
            texts::PlanRollHeading(metres(start), metres(from), metres(length), Whole(1.0 / scale));
        pages_.push_back(std::move(page));
    }
}

void PlanSection::paint(QPainter& painter, int index, PageNumber number) const {
    MillimetreCanvas c(painter);
    const Page& page = pages_[static_cast<std::size_t>(index)];
    const double m = print_.paper.margin;
    const QSizeF size = print_.sheetLayout().pageSize().size(QPageSize::Millimeter);
    const core::pattern::Layout& layout = layoutOf(page);
    const std::vector<core::pattern::Polygon>& placed =
        placed_[static_cast<std::size_t>(std::max(page.fabric, 0))];
    const core::pattern::Material& material = cutting_->material;
    const bool roll = layout.kind == core::pattern::MaterialKind::Roll;

    PaintPageNumber(c, size.width(), m, number);
    // On narrow paper with wide margins the two lines grow smaller rather than leave it.
    const double width = size.width() - 2.0 * m;
    const auto fitting = [&](const QString& text, double textSize, bool bold) {
        return SizeWithin(textSize, TextWidth(text, textSize, bold), width);
    };
    // With two or more fabrics each one's pages begin with its colour and its name.
    const double top = m + FabricHeadRoom(page.fabric);
    if (page.fabric >= 0) {
        const FabricPlan& fabric = cutting_->fabrics[static_cast<std::size_t>(page.fabric)];
        const QString name = texts::PlanFabricHeading(fabric.name);
        const double swatchTop = m + kHeadingSize - kPlanSwatch * 0.9;
        c.pen(0x000000, 0.3);
        painter.setBrush(QColor(fabric.colour.red, fabric.colour.green, fabric.colour.blue));
        painter.drawRect(c.rect(m, swatchTop, kPlanSwatch, kPlanSwatch));
        painter.setBrush(Qt::NoBrush);
        const double textLeft = m + kPlanSwatch + 2.0;
        c.font(
            SizeWithin(kHeadingSize, TextWidth(name, kHeadingSize, true), width - (textLeft - m)),
            true);
        c.text(textLeft, m + kHeadingSize, name);
    }
    c.font(fitting(page.heading, kHeadingSize, true), true);
    c.text(m, top + kHeadingSize, page.heading);
    const bool halfGore = std::any_of(
        cutting_->pieces.begin(), cutting_->pieces.end(),
        [](const auto& piece) { return piece.cutAs != core::pattern::PieceCut::Single; });
    const QString legend = texts::PlanLegend(halfGore);
    c.font(fitting(legend, kPlanLegendSize, false));
    c.text(m, top + kHeadingSize * kLineHeight + kPlanLegendSize, legend);

    for (const Panel& panel : page.panels) {
        const double s = panel.scale;
        // Material millimetres to page millimetres: a sheet as it lies, y upwards; the roll
        // turned a quarter clockwise, its start at the top and its edge y = 0 on the left
        // (a turn, not a mirror, so that every piece keeps its side).
        auto toPage = [&](const core::pattern::Point& p) {
            if (roll) return QPointF(panel.left + p.y * s, panel.top + (p.x - panel.from) * s);
            return QPointF(panel.left + p.x * s, panel.top + (material.sheetHeight - p.y) * s);
        };
        const double panelW = (roll ? material.rollWidth : material.sheetWidth) * s;
        const double panelH = (roll ? panel.to - panel.from : material.sheetHeight) * s;

        c.pen(kGuideColour, 0.3);
        if (roll) {
            c.line(panel.left, panel.top, panel.left, panel.top + panelH);
            c.line(panel.left + panelW, panel.top, panel.left + panelW, panel.top + panelH);
            for (const double end : {0.0, layout.rollLength}) {
                if (end >= panel.from - 1e-6 && end <= panel.to + 1e-6) {
                    const double y = panel.top + (end - panel.from) * s;
                    c.line(panel.left, y, panel.left + panelW, y);
                }
            }
            // A mark at every whole metre, labelled left of the roll's edge.
            c.pen(0x000000, 0.2);
            c.font(kPlanMetreText);
            for (int metre = static_cast<int>(std::ceil(panel.from / 1000.0 - 1e-9));
                 metre * 1000.0 <= panel.to + 1e-6; ++metre) {
                const double y = panel.top + (metre * 1000.0 - panel.from) * s;
                c.line(panel.left - 2.0, y, panel.left, y);
                c.text(panel.left - 2.5, y + kPlanMetreText * 0.35,
                       texts::PlanMetreMark(QString::number(metre)), Anchor::Right);
            }
        } else {
            painter.drawRect(c.rect(panel.left, panel.top, panelW, panelH));
            c.pen(0x000000, 0.2);
            c.font(kPlanSheetLabel, true);
            c.text(panel.left + panelW / 2.0, panel.top + panelH + kPlanSheetLabel * kLineHeight,
                   texts::PlanSheetName(QString::number(panel.sheet)), Anchor::Centre);
        }

        const QRectF view = c.rect(panel.left, panel.top, panelW, panelH);
        painter.save();
        painter.setClipRect(view.adjusted(-1.0, -1.0, 1.0, 1.0));
        c.pen(0x000000, 0.25);
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < layout.placements.size(); ++i) {
            const auto& placement = layout.placements[i];
            if (!roll && placement.sheet != panel.sheet) continue;
            QPolygonF polygon;
            for (const auto& p : placed[i]) polygon << c.at(toPage(p).x(), toPage(p).y());
            if (roll && !polygon.boundingRect().intersects(view)) continue;
            painter.drawPolygon(polygon);
            shown.push_back(i);
        }
        painter.restore();

        // Each piece's label inside what this panel shows of it; a piece cut off by the end
        // of a stretch is labelled where at least half of it, or half the stretch, shows.
        c.pen(0x000000, 0.2);
        for (const std::size_t i : shown) {
            const auto& placement = layout.placements[i];
            QPolygonF polygon;
            std::vector<FitPoint> outline;
            for (const auto& p : placed[i]) {
                const QPointF at = toPage(p);
                polygon << at;
                outline.push_back({at.x(), at.y()});
            }
            const QRectF whole = polygon.boundingRect();
            const QRectF box = whole.intersected(QRectF(panel.left, panel.top, panelW, panelH));
            if (box.height() < std::min(whole.height(), panelH) / 2.0 - 1e-9) continue;
            const QString text =
                texts::PieceLabel(placement, texts::PieceLabelForm::Short, cutting_->labels);
            const LabelPlace place = PlacePieceLabel(
                outline, {box.x(), box.y(), box.width(), box.height()},
                TextWidth(text, kPlanPieceText, false), kPlanPieceText, kPlanMinPieceText);
            c.font(place.size);
            if (place.upright) {
                painter.save();
                painter.translate(c.at(place.centre.x, place.centre.y));
                painter.rotate(-90.0);
                c.text(0.0, place.size * 0.35, text, Anchor::Centre);
                painter.restore();
            } else {
                c.text(place.centre.x, place.centre.y + place.size * 0.35, text, Anchor::Centre);
            }
        }
    }
}

}  // namespace writers
