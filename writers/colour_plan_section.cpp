// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/colour_plan_section.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/pattern/colour_plan.h"
#include "texts/fabric_texts.h"
#include "writers/fabric_print.h"
#include "writers/label_fitting.h"
#include "writers/millimetre_canvas.h"

namespace writers {

namespace {

// The plan is laid out in the page's millimetres, the unit the page size is read in; these sizes
// and gaps share it.
constexpr double kLegendSize = 3.0;
constexpr double kNumberSize = 2.5;      // the gores' and rows' numbers, at most
constexpr double kIdSize = 3.5;          // a piece's id in its cell, at most …
constexpr double kSmallestId = 1.3;      // … and at least; smaller ones are left out
constexpr double kSmallestNumber = 1.3;  // the numbers never smaller
constexpr double kPieceCell = 5.0;       // a piece's part of a cell is at least this wide
constexpr double kTallestCell = 25.0;    // a cell no taller than this, however few rows
constexpr double kSwatchSide = 0.72 * kLegendSize;
constexpr double kGridLine = 0.1;
constexpr unsigned kGridColour = 0x404040;

// Wraps to width with WrapText, measuring each part by TextWidth at this size, not bold; WrapText
// works on UTF-8 strings, hence the conversions.
QStringList Wrapped(const QString& text, double size, double width) {
    const TextMeasure measure = [&](std::string_view part) {
        return TextWidth(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())), size,
                         false);
    };
    QStringList lines;
    for (const std::string& line : WrapText(text.toStdString(), width, measure)) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// Division rounding up for positive b: DivideUp(7, 3) is 3.
int DivideUp(int a, int b) { return (a + b - 1) / b; }

}  // namespace

ColourPlanSection::ColourPlanSection(const PrintedPattern& print, const FabricPrint* fabrics)
    : print_(print), fabrics_(fabrics) {
    plan();
}

QPageLayout ColourPlanSection::layout(int) const { return print_.sheetLayout(); }

// With fewer than two fabrics, paper that CheckPaper objects to, no tile columns, no pieces or no
// gores, pages_ stays empty.
void ColourPlanSection::plan() {
    pages_.clear();
    if (!fabrics_ || fabrics_->fabrics.size() < 2 || CheckPaper(print_.paper) ||
        print_.tiles.columns < 1) {
        return;
    }
    const auto& pieces = fabrics_->pattern.pieces;
    const int gores = static_cast<int>(fabrics_->grid.size());
    if (pieces.empty() || gores < 1) return;
    // Groups pieces by the row RowOfPiece gives their id, keeping their order within a row; rows
    // count from 1, so rows_[0] holds row 1.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto row = static_cast<std::size_t>(core::pattern::RowOfPiece(pieces[i].id));
        if (rows_.size() < row) rows_.resize(row);
        rows_[row - 1].push_back(i);
    }
    // The row with the most pieces decides how narrow a gore's column may get.
    std::size_t widest = 1;  // pieces side by side in one row, at most
    for (const auto& row : rows_) widest = std::max(widest, row.size());

    const QSizeF size = print_.sheetLayout().pageSize().size(QPageSize::Millimeter);
    const double m = print_.paper.margin;
    const double width = size.width() - 2.0 * m;
    // y is the next line's top: below the heading, then each legend line with its baseline one
    // legend size lower.
    double y = m + kHeadingSize * kLineHeight;
    for (const QString& line : Wrapped(texts::ColourPlanLegend(), kLegendSize, width)) {
        head_.push_back({m, y + kLegendSize, kLegendSize, line});
        y += kLegendSize * kLineHeight;
    }
    // The fabrics one after another, each its swatch and its name, on as many lines as needed.
    y += 1.0;
    double x = m;
    for (std::size_t f = 0; f < fabrics_->fabrics.size(); ++f) {
        const QString name = QString::fromStdString(fabrics_->fabrics[f].name);
        const double itemW = kSwatchSide + 1.5 + TextWidth(name, kLegendSize, false);
        // A fabric that would run past the right edge starts a new line unless it already starts
        // one, so a name wider than the page is still placed.
        if (x > m && x + itemW > m + width) {
            x = m;
            y += kLegendSize * kLineHeight;
        }
        swatches_.push_back({x, y + kLegendSize, f});
        head_.push_back({x + kSwatchSide + 1.5, y + kLegendSize, kLegendSize, name});
        x += itemW + 6.0;
    }
    y += kLegendSize * kLineHeight + 2.0;

    // The rows' numbers left of the grid, the gores' above it.
    const int rows = static_cast<int>(rows_.size());
    const double rowLabelW = TextWidth(QString::number(rows), kNumberSize, false) + 2.0;
    const double gridLeft = m + rowLabelW;
    const double gridW = width - rowLabelW;
    const double gridTop = y + kNumberSize + 1.5;
    const double gridH = size.height() - m - gridTop;
    // With no room left for a grid the section stays without pages.
    if (gridW <= 0.0 || gridH <= 0.0) return;
    // Gores per page: as many as fit at kPieceCell per piece of the widest row, at least 1 and at
    // most kMostGoresPerPage; a grid 180 wide with 3 pieces in a row fits 12.
    const int most =
        std::clamp(static_cast<int>(std::floor(gridW / (kPieceCell * static_cast<double>(widest)))),
                   1, kMostGoresPerPage);
    // Spreads the gores evenly: 14 gores at most 10 a page give 2 pages of 7, not 10 and 4.
    const int pageCount = DivideUp(gores, most);
    const int perPage = DivideUp(gores, pageCount);
    cellW_ = gridW / perPage;
    // Every row the same height, shared out of the height left but no taller than kTallestCell.
    cellH_ = std::min(gridH / rows, kTallestCell);
    // The gore numbers: at most kNumberSize, 0.8 of a cell's height, and what SizeWithin gives for
    // the highest number within a cell less 0.5, yet never below kSmallestNumber.
    numberSize_ = std::max(
        kSmallestNumber,
        std::min({kNumberSize, cellH_ * 0.8,
                  SizeWithin(kNumberSize, TextWidth(QString::number(gores), kNumberSize, false),
                             cellW_ - 0.5)}));

    // One size for every id, the largest at which each fits its part of a cell.
    double idSize = std::min(kIdSize, cellH_ * 0.6);
    // A piece's room is its share of the cell less 0.8; the smallest fit over all pieces is kept,
    // so every id prints at one size.
    for (const auto& row : rows_) {
        for (const std::size_t piece : row) {
            const QString id = QString::fromStdString(pieces[piece].id);
            const double room = cellW_ / static_cast<double>(row.size()) - 0.8;
            idSize = std::min(idSize, SizeWithin(idSize, TextWidth(id, idSize, false), room));
        }
    }
    // Below kSmallestId the ids are dropped, and paint leaves the cells without text.
    if (idSize < kSmallestId) idSize = 0.0;

    // endGore is one past the page's last gore: 14 gores at 7 a page give pages from 1 to 8 and
    // from 8 to 15.
    for (int first = 1; first <= gores; first += perPage) {
        const int end = std::min(gores + 1, first + perPage);
        pages_.push_back({texts::ColourPlanHeading(first, end - 1, gores), first, end, gridLeft,
                          gridTop, idSize});
    }
}

// Finds the page holding the gore and the piece's cell on it; nullopt for an unknown piece or a
// gore on no page.
std::optional<ColourPlanSection::Place> ColourPlanSection::placeOf(int gore,
                                                                   std::size_t piece) const {
    if (!fabrics_ || piece >= fabrics_->pattern.pieces.size()) return std::nullopt;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        const Page& page = pages_[p];
        if (gore < page.firstGore || gore >= page.endGore) continue;
        const int row = core::pattern::RowOfPiece(fabrics_->pattern.pieces[piece].id);
        const auto& inRow = rows_[static_cast<std::size_t>(row - 1)];
        // The piece's position within its row gives its slice of the gore's cell: in a row of 3
        // the second starts a third of cellW_ in.
        const auto at = std::find(inRow.begin(), inRow.end(), piece) - inRow.begin();
        const double w = cellW_ / static_cast<double>(inRow.size());
        const double left = page.gridLeft + (gore - page.firstGore) * cellW_ + at * w;
        // Row 1 is at the bottom: with 4 rows, row 1 starts 3 cell heights below gridTop and row 4
        // at gridTop.
        const double top = page.gridTop + (static_cast<double>(rows_.size()) - row) * cellH_;
        return Place{static_cast<int>(p), QRectF(left, top, w, cellH_)};
    }
    return std::nullopt;
}

void ColourPlanSection::paint(QPainter& painter, int index, PageNumber number) const {
    MillimetreCanvas c(painter);
    const Page& page = pages_[static_cast<std::size_t>(index)];
    const double m = print_.paper.margin;
    const QSizeF size = layout(index).pageSize().size(QPageSize::Millimeter);
    const double width = size.width() - 2.0 * m;
    PaintPageNumber(c, size.width(), m, number);
    c.pen(0x000000, 0.2);
    // The heading shrinks to fit 98% of the text width.
    c.font(SizeWithin(kHeadingSize, TextWidth(page.heading, kHeadingSize, true), width * 0.98),
           true);
    c.text(m, m + kHeadingSize, page.heading);
    for (const Swatch& swatch : swatches_) {
        PaintSwatch(c, swatch.left, swatch.baseline, kSwatchSide,
                    fabrics_->fabrics[swatch.fabric].colour);
    }
    c.pen(0x000000, 0.2);
    for (const Text& text : head_) {
        c.font(text.size);
        c.text(text.x, text.baseline, text.text);
    }

    // The cells, each in its fabric's colour with its id in black or white.
    const auto& pieces = fabrics_->pattern.pieces;
    // Gores count from 1 and grid[gore - 1] holds one fabric per piece; a missing entry or a
    // fabric out of range leaves the cell unpainted.
    for (int gore = page.firstGore; gore < page.endGore; ++gore) {
        const auto& fabricsOfGore = fabrics_->grid[static_cast<std::size_t>(gore - 1)];
        for (std::size_t piece = 0; piece < pieces.size() && piece < fabricsOfGore.size();
             ++piece) {
            const auto place = placeOf(gore, piece);
            if (!place) continue;
            const int fabric = fabricsOfGore[piece];
            if (fabric < 0 || fabric >= static_cast<int>(fabrics_->fabrics.size())) continue;
            const core::pattern::Rgb colour =
                fabrics_->fabrics[static_cast<std::size_t>(fabric)].colour;
            const QRectF& cell = place->cell;
            c.pen(kGridColour, kGridLine);
            painter.setBrush(QColor(colour.red, colour.green, colour.blue));
            painter.drawRect(c.rect(cell.left(), cell.top(), cell.width(), cell.height()));
            if (page.idSize <= 0.0) continue;
            c.pen(TextColourOn(colour), 0.2);
            c.font(page.idSize);
            // Centred in the cell; lowering the baseline by 0.35 of the size puts the text about
            // mid-height.
            c.text(cell.center().x(), cell.center().y() + page.idSize * 0.35,
                   QString::fromStdString(pieces[piece].id), Anchor::Centre);
        }
    }

    // The gores' numbers above their columns, the rows' left of theirs.
    c.pen(0x000000, 0.2);
    c.font(numberSize_);
    for (int gore = page.firstGore; gore < page.endGore; ++gore) {
        // Each gore number is centred over its column, 1 above the grid.
        c.text(page.gridLeft + (gore - page.firstGore + 0.5) * cellW_, page.gridTop - 1.0,
               QString::number(gore), Anchor::Centre);
    }
    const int rows = static_cast<int>(rows_.size());
    // The row numbers take their own size, bounded by the cell's height but not its width.
    const double rowSize = std::max(kSmallestNumber, std::min(kNumberSize, cellH_ * 0.8));
    c.font(rowSize);
    for (int row = 1; row <= rows; ++row) {
        c.text(page.gridLeft - 1.0, page.gridTop + (rows - row + 0.5) * cellH_ + rowSize * 0.35,
               QString::number(row), Anchor::Right);
    }
}

}  // namespace writers
