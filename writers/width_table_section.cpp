// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/width_table_section.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "texts/pattern_file_texts.h"
#include "writers/label_fitting.h"
#include "writers/millimetre_canvas.h"

namespace writers {

namespace {

// The lines at this size where they fit the page's width, smaller where they do not; a gap
// between the heading and the table.
constexpr double kTableTextSize = 3.5;
constexpr double kTableGap = 3.0;

}  // namespace

WidthTableSection::WidthTableSection(const PrintedPattern& print, WidthTable table)
    : print_(print), table_(std::move(table)) {
    plan();
}

QPageLayout WidthTableSection::layout(int) const { return print_.sheetLayout(); }

double WidthTableSection::linePitch() const { return textSize_ * kLineHeight; }

double WidthTableSection::LineWidth(const QString& line, double textSize) {
    return FixedTextWidth(line, textSize);
}

// The lines on pages of the overview's size, the head repeated on each: at the size where the
// widest line fits the page's width, as many rows per page as its height holds.
void WidthTableSection::plan() {
    pages_.clear();
    if (table_.rows.isEmpty() || CheckPaper(print_.paper) || print_.tiles.columns < 1) return;
    const QSizeF size = print_.sheetLayout().pageSize().size(QPageSize::Millimeter);
    const double m = print_.paper.margin;
    const double width = size.width() - 2.0 * m;
    // Every character of the fixed-width font is as wide: the longest line is the widest.
    const QString* longest = &table_.rows.front();
    for (const QStringList* lines : {&table_.head, &table_.rows}) {
        for (const QString& line : *lines) {
            if (line.size() > longest->size()) longest = &line;
        }
    }
    const double widest = LineWidth(*longest, kTableTextSize);
    if (!(width > 0.0) || !(widest > 0.0)) return;
    // A little room to spare, as the font's size is whole dots on the device.
    textSize_ = widest > width * 0.98 ? kTableTextSize * width * 0.98 / widest : kTableTextSize;
    top_ = m + kHeadingSize * kLineHeight + kTableGap;
    const int lines = static_cast<int>(std::floor((size.height() - m - top_) / linePitch()));
    const int rowsPer = std::max(1, lines - static_cast<int>(table_.head.size()));
    const int rows = static_cast<int>(table_.rows.size());
    const int parts = (rows + rowsPer - 1) / rowsPer;
    for (int part = 0; part < parts; ++part) {
        pages_.push_back({texts::WidthTableHeading(part + 1, parts), part * rowsPer,
                          std::min(rows, (part + 1) * rowsPer)});
    }
}

void WidthTableSection::paint(QPainter& painter, int index, PageNumber number) const {
    MillimetreCanvas c(painter);
    const Page& page = pages_[static_cast<std::size_t>(index)];
    const double m = print_.paper.margin;
    const QSizeF size = print_.sheetLayout().pageSize().size(QPageSize::Millimeter);
    PaintPageNumber(c, size.width(), m, number);
    const double width = size.width() - 2.0 * m;
    c.font(SizeWithin(kHeadingSize, TextWidth(page.heading, kHeadingSize, true), width * 0.98),
           true);
    c.text(m, m + kHeadingSize, page.heading);

    c.fixedFont(textSize_);
    double baseline = top_ + textSize_;
    for (const QString& line : table_.head) {
        c.text(m, baseline, line);
        baseline += linePitch();
    }
    for (int row = page.first; row < page.end; ++row) {
        c.text(m, baseline, table_.rows[row]);
        baseline += linePitch();
    }
}

}  // namespace writers
