// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape's table of widths on pages of the overview's size, right after it: its head on top
// of every page, its rows on as many pages as they need, in a fixed-width font small enough
// for the widest line.

#include <QString>
#include <QStringList>
#include <vector>

#include "writers/page_section.h"

namespace writers {

// A shape's table of widths as lines of fixed width (texts::ShapeTableLines): `head`, the
// columns' heading, stands on top of every page, `rows` follow on as many pages as they need.
// Empty for the design, whose table is the gore window's.
struct WidthTable {
    QStringList head;
    QStringList rows;
};

class WidthTableSection final : public PageSection {
  public:
    // No pages for an empty table or a paper without tiles.
    WidthTableSection(const PrintedPattern& print, WidthTable table);

    int count() const override { return static_cast<int>(pages_.size()); }
    QPageLayout layout(int index) const override;
    void paint(QPainter& painter, int index, PageNumber number) const override;

    // One page: its heading, then the table's head and its rows `first` to `end` (one past
    // the last), one line each, in the fixed-width font of textSize() mm on every page, the
    // first line's top top() mm below the paper's top edge.
    struct Page {
        QString heading;
        int first = 0;
        int end = 0;
    };
    const std::vector<Page>& pages() const { return pages_; }
    double textSize() const { return textSize_; }
    double top() const { return top_; }
    // The lines' pitch, mm.
    double linePitch() const;
    // A line's width in the table's font, mm.
    static double LineWidth(const QString& line, double textSize);

  private:
    void plan();

    const PrintedPattern& print_;
    WidthTable table_;
    std::vector<Page> pages_;
    double textSize_ = 0.0;
    double top_ = 0.0;
};

}  // namespace writers
