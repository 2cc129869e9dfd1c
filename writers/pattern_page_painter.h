// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full-size print: page 1 is an overview (tile map, title block, a 100 mm check square),
// then one page per tile that holds part of the pattern, each with its name, "Seite k von n",
// alignment crosses in the overlap corners and a 50 mm scale bar. Paints onto any paged
// device at 1:1, so the PDF file and the printer get the same pages.

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "writers/pattern_drawing.h"
#include "writers/tile_layout.h"

class QPagedPaintDevice;
class QPainter;

namespace writers {

class PatternPagePainter {
  public:
    // `paper` must have passed CheckPaper.
    PatternPagePainter(PatternDrawing drawing, QStringList titleBlock, const PaperSettings& paper);

    const TileLayout& tiles() const { return tiles_; }
    int pageCount() const { return static_cast<int>(tiles_.printed.size()) + 1; }

    QPageLayout overviewLayout() const;
    QPageLayout tileLayout() const;          // the tiles' full page; a roll's last row is shorter
    QPageLayout pageLayout(int page) const;  // page 1 is the overview

    // Every page, one after another. The device's page layout is set here, without margins:
    // a QPrinter must be in full-page mode. False where painting could not begin.
    bool paint(QPagedPaintDevice& device) const;

    // One page onto a painter whose origin is the paper's top-left corner.
    void paintPage(QPainter& painter, int page) const;

  private:
    void paintOverview(QPainter& painter) const;
    void paintTile(QPainter& painter, std::size_t index) const;

    PatternDrawing drawing_;
    QStringList title_;
    PaperSettings paper_;
    TileLayout tiles_;
};

}  // namespace writers
