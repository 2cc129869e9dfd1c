// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/overview_section.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/number_format.h"
#include "core/pattern/envelope_mesh.h"
#include "core/pattern/envelope_render.h"
#include "io/core_locale.h"
#include "texts/fabric_texts.h"
#include "texts/page_texts.h"
#include "texts/plan_texts.h"
#include "writers/fabric_print.h"
#include "writers/label_fitting.h"
#include "writers/millimetre_canvas.h"

namespace writers {

namespace {

constexpr unsigned kTileFill = 0xdcdcdc;
constexpr double kSquare = 100.0;          // the check square, mm
constexpr double kSquareLine = 0.1;        // its line, mm (at most 0.2)
constexpr double kOverviewTextSize = 3.2;  // title block on the overview
constexpr double kOverviewLineGap = 1.4;
constexpr double kMapTextSize = 2.5;     // names and page numbers in the tile map …
constexpr double kMinMapTextSize = 1.6;  // … no smaller than this (4.5 pt)
constexpr double kDigitWidth = 0.64;     // a digit's advance per text size (DejaVu Sans)
// The shopping list beside the balloon from the front: the picture's side at most, the gap
// between them, each fabric's swatch and the room it takes before the fabric's line.
constexpr double kFrontViewSide = 75.0;
constexpr double kFrontViewGap = 6.0;
constexpr double kListSwatch = 0.72 * kOverviewTextSize;
constexpr double kListSwatchRoom = kListSwatch + 2.0;
constexpr int kFrontViewPixels = 900;  // the picture's side: about 300 dpi at its size

// Lines of at most `width` mm in the pages' font.
QStringList Wrap(const QString& text, double size, bool bold, double width) {
    const TextMeasure measure = [&](std::string_view part) {
        return TextWidth(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())), size,
                         bold);
    };
    QStringList lines;
    for (const std::string& line : WrapText(text.toStdString(), width, measure)) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// The largest size up to `size`, but not below the smallest map text, at which the text
// fits `width`.
double FittingSize(const QString& text, double size, double width) {
    return ShrunkSize(size, TextWidth(text, size, false), width, kMinMapTextSize);
}

}  // namespace

OverviewSection::OverviewSection(const PrintedPattern& print, const QStringList& titleBlock,
                                 int pagesBetween, const FabricPrint* fabrics)
    : print_(print), pagesBetween_(pagesBetween), fabrics_(fabrics) {
    plan(titleBlock);
}

QPageLayout OverviewSection::layout(int index) const {
    if (index < 0 || index >= count() || pages_[static_cast<std::size_t>(index)].height <= 0.0) {
        return print_.sheetLayout();
    }
    return print_.rollLayout(pages_[static_cast<std::size_t>(index)].height);
}

// The overview flows from page to page: texts, the check square, then the tile map, at a
// scale where every cell can carry its page number, split into parts where the whole grid
// does not fit one page at that scale. Every count here comes from a positive size.
void OverviewSection::plan(const QStringList& titleBlock) {
    const TileLayout& tiles = print_.tiles;
    pages_.clear();
    if (CheckPaper(print_.paper) || tiles.columns < 1 || tiles.rows < 1) {
        return;
    }
    const QSizeF size = print_.sheetLayout().pageSize().size(QPageSize::Millimeter);
    const double m = print_.paper.margin;
    const double left = m;
    const double right = size.width() - m;
    const double top = m;
    const double bottom = size.height() - m;
    const double width = right - left;

    double y = top;
    pages_.emplace_back();
    auto fresh = [&] {
        const Page& page = pages_.back();
        return page.texts.empty() && !page.square && !page.map;
    };
    auto newPage = [&] {
        pages_.emplace_back();
        y = top;
    };
    auto addText = [&](const QString& text, double textSize, bool bold, double gapAfter) {
        for (const QString& line : Wrap(text, textSize, bold, width)) {
            const double height = textSize * kLineHeight;
            if (y + height > bottom && !fresh()) newPage();
            pages_.back().texts.push_back({left, y + textSize, textSize, bold, line});
            y += height;
        }
        y += gapAfter;
    };

    addText(texts::OverviewHeading(), 6.0, true, 2.0);
    addText(texts::OverviewPrintHint(), 4.5, true, 1.5);
    for (const QString& line : titleBlock)
        addText(line, kOverviewTextSize, false, kOverviewLineGap);
    addText(
        texts::OverviewTilePlan(QString::number(tiles.printed.size()),
                                QString::number(static_cast<qint64>(tiles.columns) * tiles.rows),
                                QString::fromStdString(core::DisplayText(print_.paper.tileOverlap,
                                                                         io::SystemLabelLocale()))),
        kOverviewTextSize, false, 6.0);

    // The shopping list, its fabrics' swatches before their lines, beside the balloon from
    // the front; both on one page.
    if (fabrics_) {
        const QStringList lines = texts::ShoppingListLines(fabrics_->fabrics, fabrics_->layouts,
                                                           fabrics_->kind, fabrics_->labels);
        const double side = std::min(kFrontViewSide, width * 0.4);
        const double listLeft = left + side + kFrontViewGap;
        const double textLeft = listLeft + kListSwatchRoom;
        std::vector<QStringList> wrapped;
        const double headingH = kHeadingSize * kLineHeight + 1.5;
        double listH = headingH;
        for (const QString& line : lines) {
            wrapped.push_back(Wrap(line, kOverviewTextSize, false, right - textLeft));
            listH += wrapped.back().size() * kOverviewTextSize * kLineHeight + kOverviewLineGap;
        }
        if (y + std::max(side, listH) > bottom && !fresh()) newPage();
        Page& page = pages_.back();
        page.frontView = true;
        page.viewLeft = left;
        page.viewTop = y;
        page.viewSide = side;
        double row = y;
        page.texts.push_back(
            {listLeft, row + kHeadingSize, kHeadingSize, true, texts::ShoppingListHeading()});
        row += headingH;
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            const double baseline = row + kOverviewTextSize;
            // The last line is the totals': no fabric, no swatch.
            if (i < fabrics_->fabrics.size() && i + 1 < wrapped.size()) {
                page.swatches.push_back(
                    {listLeft, baseline, kListSwatch, fabrics_->fabrics[i].colour});
            }
            for (const QString& part : wrapped[i]) {
                page.texts.push_back({textLeft, row + kOverviewTextSize, kOverviewTextSize,
                                      i + 1 == wrapped.size(), part});
                row += kOverviewTextSize * kLineHeight;
            }
            row += kOverviewLineGap;
        }
        y += std::max(side, listH) + 8.0;
    }

    // The check square, its line centres exactly 100 mm apart.
    if (y + kSquare > bottom && !fresh()) newPage();
    Page& squarePage = pages_.back();
    squarePage.square = true;
    squarePage.squareLeft = left + std::min(5.0, (width - kSquare) / 2.0);
    squarePage.squareTop = y;
    y += kSquare + 8.0;

    // Room for the row numbers left of the map and the column names above it.
    const int digits = static_cast<int>(QString::number(tiles.rows).size());
    const double labelLeft = 1.5 + digits * kDigitWidth * kMapTextSize;
    const double labelTop = kMapTextSize + 1.5;
    // The smallest cell that holds the largest page number in the smallest map text.
    const int pageDigits = static_cast<int>(
        QString::number(count() + pagesBetween_ + static_cast<int>(tiles.printed.size()) + 64)
            .size());
    const double minCellW = std::max(5.0, pageDigits * kDigitWidth * kMinMapTextSize + 1.5);
    const double minCellH = kMinMapTextSize * 2.0;
    const double stepX = tiles.stepX();
    const double stepY = tiles.stepY();
    const double gridW = tiles.grid.right - tiles.grid.left;
    const double gridH = tiles.grid.top - tiles.grid.bottom;
    const double minScale = std::max(minCellW / stepX, minCellH / stepY);

    // The whole grid in the region, where it fits at a readable scale.
    auto placeWhole = [&](double x, double top, double w, double h) {
        const double mapW = w - labelLeft;
        const double mapH = h - labelTop;
        if (mapW <= 0.0 || mapH <= 0.0) return false;
        const double scale = std::min(mapW / gridW, mapH / gridH);
        if (!(scale >= minScale)) return false;
        Page& page = pages_.back();
        page.map = true;
        page.part = {0, tiles.columns, 0, tiles.rows, x + labelLeft, top + labelTop, scale};
        return true;
    };
    const double besideLeft = squarePage.squareLeft + kSquare + 10.0;
    const bool placed = (right - besideLeft >= 60.0 &&
                         placeWhole(besideLeft, squarePage.squareTop, right - besideLeft,
                                    bottom - squarePage.squareTop)) ||
                        placeWhole(left, y, width, bottom - y);
    if (placed) return;

    // Pages of their own, each headed by the part it shows. On a roll they may be as long
    // as a tile page, so that the narrow, long cells of a narrow roll stay readable.
    const double headH = kHeadingSize * kLineHeight + 2.0;
    const double mapW = width - labelLeft;
    const double mapH = bottom - top - headH - labelTop;
    const bool roll = print_.paper.kind == core::pattern::PaperKind::Roll;
    const double longestMapH =
        roll ? std::max(mapH, tiles.page.height - 2.0 * m - headH - labelTop) : mapH;
    const double wholeScale = std::min(mapW / gridW, mapH / gridH);
    // A cell never outgrows the page, even where that makes it narrower than planned.
    const double largestScale =
        std::min(mapW / (stepX + tiles.overlap), longestMapH / (stepY + tiles.overlap));
    const double scale = std::min(std::max(wholeScale, minScale), largestScale);
    // The last column and row are wider by the overlap: leave room for it in every part.
    const int columnsPer =
        std::max(1, static_cast<int>(std::floor((mapW - tiles.overlap * scale) / (stepX * scale))));
    const int rowsPer =
        std::max(1, static_cast<int>(std::floor(
                        (std::max(mapH, (stepY + tiles.overlap) * scale) - tiles.overlap * scale) /
                        (stepY * scale))));
    for (int row = 0; row < tiles.rows; row += rowsPer) {
        for (int column = 0; column < tiles.columns; column += columnsPer) {
            newPage();
            Page& page = pages_.back();
            const int endColumn = std::min(tiles.columns, column + columnsPer);
            const int endRow = std::min(tiles.rows, row + rowsPer);
            const QString heading =
                texts::TileMapHeading(QString::fromStdString(ColumnName(column)),
                                      QString::fromStdString(ColumnName(endColumn - 1)), row + 1,
                                      endRow, io::SystemLabelLocale());
            page.texts.push_back({left, top + kHeadingSize, kHeadingSize, true, heading});
            page.map = true;
            page.part = {column, endColumn, row, endRow, left + labelLeft, top + headH + labelTop,
                         scale};
            if (roll) {
                const double used =
                    top + headH + labelTop + ((endRow - row) * stepY + tiles.overlap) * scale + m;
                page.height = std::clamp(std::ceil(used + 1.0), size.height(), kRollPageLimit);
            }
        }
    }
}

void OverviewSection::paint(QPainter& painter, int index, PageNumber number) const {
    MillimetreCanvas c(painter);
    const Page& page = pages_[static_cast<std::size_t>(index)];
    const double m = print_.paper.margin;
    const QSizeF size = layout(index).pageSize().size(QPageSize::Millimeter);

    PaintPageNumber(c, size.width(), m, number);
    if (page.frontView) {
        paintFrontView(painter, page);
        for (const Swatch& swatch : page.swatches) {
            PaintSwatch(c, swatch.left, swatch.baseline, swatch.side, swatch.colour);
        }
        c.pen(0x000000, 0.2);
    }
    for (const Text& text : page.texts) {
        c.font(text.size, text.bold);
        c.text(text.x, text.baseline, text.text);
    }
    if (page.square) {
        c.pen(0x000000, kSquareLine);
        painter.drawRect(c.rect(page.squareLeft, page.squareTop, kSquare, kSquare));
        c.font(4.5, true);
        c.text(page.squareLeft + kSquare / 2.0, page.squareTop + kSquare / 2.0 + 1.5,
               texts::CheckSquareText(kSquare, io::SystemLabelLocale()), Anchor::Centre);
    }
    if (page.map) paintMap(painter, page.part);
}

// The first view of the window's tab and of --picture, each panel in its fabric's colour by
// the plan in force. Fewer cells across a gore where there are many gores: a gore is then a
// few dots wide on paper.
void OverviewSection::paintFrontView(QPainter& painter, const Page& page) const {
    if (!fabrics_ || !fabrics_->shape) return;
    namespace cp = core::pattern;
    const int columns =
        std::clamp(240 / std::max(1, fabrics_->pattern.goreCount), 2, cp::kViewColumns);
    const cp::EnvelopeMesh mesh =
        cp::BuildEnvelopeMesh(*fabrics_->shape, fabrics_->pattern, cp::kViewRings / 2, columns);
    std::vector<cp::Rgb> colours;
    for (const cp::Fabric& fabric : fabrics_->fabrics) colours.push_back(fabric.colour);
    const cp::EnvelopeImage image = cp::RenderEnvelope(
        mesh, cp::PlanColours(std::move(colours), fabrics_->grid), cp::kFirstEnvelopeView,
        kFrontViewPixels, kFrontViewPixels, cp::kEnvelopeBackground);
    static_assert(sizeof(cp::Rgb) == 3);
    const QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                         image.height, image.width * 3, QImage::Format_RGB888);
    MillimetreCanvas c(painter);
    const QRectF area = c.rect(page.viewLeft, page.viewTop, page.viewSide, page.viewSide);
    painter.drawImage(area, picture);
    c.pen(kGuideColour, 0.15);
    painter.drawRect(area);
}

void OverviewSection::paintMap(QPainter& painter, const MapPart& part) const {
    MillimetreCanvas c(painter);
    const TileLayout& tiles = print_.tiles;
    const double scale = part.scale;
    const double cellW = tiles.stepX() * scale;
    const double cellH = tiles.stepY() * scale;
    const Rect& grid = tiles.grid;
    // Drawing coordinates of the part's top-left corner.
    const double x0 = grid.left + part.firstColumn * tiles.stepX();
    const double y0 = grid.top - part.firstRow * tiles.stepY();
    auto cellRect = [&](int column, int row) {
        const double x = part.left + (column - part.firstColumn) * cellW;
        const double y = part.top + (row - part.firstRow) * cellH;
        const double w =
            column + 1 == tiles.columns ? (grid.right - grid.left) * scale - column * cellW : cellW;
        const double h =
            row + 1 == tiles.rows ? (grid.top - grid.bottom) * scale - row * cellH : cellH;
        return std::array<double, 4>{x, y, w, h};
    };
    const auto [partX, partY, _w, _h] = cellRect(part.firstColumn, part.firstRow);
    const auto [lastX, lastY, lastW, lastH] = cellRect(part.endColumn - 1, part.endRow - 1);
    const QRectF area = c.rect(partX, partY, lastX + lastW - partX, lastY + lastH - partY);

    // Printed tiles grey, every cell framed, the cutting lines over them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kTileFill));
    for (const Tile& tile : tiles.printed) {
        if (tile.column < part.firstColumn || tile.column >= part.endColumn ||
            tile.row < part.firstRow || tile.row >= part.endRow) {
            continue;
        }
        const auto [x, y, w, h] = cellRect(tile.column, tile.row);
        painter.drawRect(c.rect(x, y, w, h));
    }
    c.pen(kGuideColour, 0.15);
    for (int row = part.firstRow; row < part.endRow; ++row) {
        for (int column = part.firstColumn; column < part.endColumn; ++column) {
            const auto [x, y, w, h] = cellRect(column, row);
            painter.drawRect(c.rect(x, y, w, h));
        }
    }
    painter.save();
    painter.setClipRect(area);
    c.pen(0x000000, 0.2);
    for (const auto& line : print_.drawing.lines) {
        if (line.layer != Layer::Cut) continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(line.points.size()));
        for (const Point& p : line.points) {
            polygon << c.at(part.left + (p.x - x0) * scale, part.top + (y0 - p.y) * scale);
        }
        painter.drawPolygon(polygon);
    }
    painter.restore();

    // Each printed tile's page number in its cell, every column and row named.
    c.pen(0x000000, 0.2);
    for (std::size_t index = 0; index < tiles.printed.size(); ++index) {
        const Tile& tile = tiles.printed[index];
        if (tile.column < part.firstColumn || tile.column >= part.endColumn ||
            tile.row < part.firstRow || tile.row >= part.endRow) {
            continue;
        }
        const QString number = QString::number(tilePage(index));
        const double textSize =
            FittingSize(number, std::min(kMapTextSize, cellH * 0.6), cellW - 1.0);
        const auto [x, y, w, h] = cellRect(tile.column, tile.row);
        c.font(textSize);
        c.text(x + std::min(w, cellW) / 2.0, y + std::min(h, cellH) / 2.0 + textSize * 0.35, number,
               Anchor::Centre);
    }
    for (int column = part.firstColumn; column < part.endColumn; ++column) {
        const QString name = QString::fromStdString(ColumnName(column));
        const auto [x, y, w, h] = cellRect(column, part.firstRow);
        c.font(FittingSize(name, kMapTextSize, cellW - 0.5));
        c.text(x + std::min(w, cellW) / 2.0, y - 1.0, name, Anchor::Centre);
    }
    for (int row = part.firstRow; row < part.endRow; ++row) {
        const auto [x, y, w, h] = cellRect(part.firstColumn, row);
        const double textSize = std::min(kMapTextSize, cellH * 0.8);
        c.font(textSize);
        c.text(x - 1.0, y + std::min(h, cellH) / 2.0 + textSize * 0.35, QString::number(row + 1),
               Anchor::Right);
    }
}

}  // namespace writers
