// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print's last pages: one per tile that holds part of the pattern, the drawing at 1:1
// with every layer, the tile's name, "Seite k von n", alignment crosses in the overlap
// corners and a 50 mm scale bar.

#include "writers/page_section.h"

namespace writers {

class TileSection final : public PageSection {
  public:
    explicit TileSection(const PrintedPattern& print) : print_(print) {}

    int count() const override { return static_cast<int>(print_.tiles.printed.size()); }
    // A roll's last row is shorter.
    QPageLayout layout(int index) const override;
    void paint(QPainter& painter, int index, PageNumber number) const override;

  private:
    const PrintedPattern& print_;
};

}  // namespace writers
