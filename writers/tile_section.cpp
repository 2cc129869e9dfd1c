// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/tile_section.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <string>

#include "io/core_locale.h"
#include "texts/page_texts.h"
#include "texts/pattern_file_texts.h"
#include "writers/fabric_print.h"
#include "writers/layer_style.h"
#include "writers/millimetre_canvas.h"

namespace writers {

namespace {

constexpr unsigned kCrossColour = 0xc800c8;
// Length of the scale bar in mm; since the drawing is printed at 1:1, measuring it on paper checks
// the printer's scale.
constexpr double kScaleBar = 50.0;
constexpr double kSwatchSide = 0.72;  // a swatch's side per text size: a capital's height
constexpr double kSwatchGap = 0.25;   // between a swatch and its count, per text size

// A label whose counts each have their fabric's swatch in front: the words in pieces, the
// swatches between them, the whole anchored as the label is.
void SwatchedText(MillimetreCanvas& c, double x, double y, const Label& label,
                  const std::vector<Swatch>& swatches) {
    // The metrics are in device units, so every advance below is divided by c.k() to get the
    // canvas's millimetres, the unit x and y are in.
    QPainter& painter = c.painter();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double side = kSwatchSide * label.height;
    // With a label 5 mm high, a swatch is 3.6 mm square and each swatch with its gap takes 4.85
    // mm.
    const double step = side + kSwatchGap * label.height;
    // Cut at each swatch's `at`, in the given order, so n swatches give n + 1 runs and swatch i -
    // 1 stands in front of run i.
    std::vector<std::pair<qsizetype, qsizetype>> parts;  // [start, end) of each run of words
    qsizetype start = 0;
    for (const Swatch& swatch : swatches) {
        parts.emplace_back(start, swatch.at);
        start = swatch.at;
    }
    parts.emplace_back(start, label.text.size());
    // The whole label's width is found first, so that a centred or right-anchored label can be
    // moved left before anything is painted.
    double width = step * static_cast<double>(swatches.size());
    for (const auto& [from, to] : parts) {
        width += metrics.horizontalAdvance(label.text.mid(from, to - from)) / c.k();
    }
    if (label.anchor == Anchor::Centre) x -= width / 2.0;
    if (label.anchor == Anchor::Right) x -= width;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Only runs after the first have a swatch in front of them.
        if (i > 0) {
            PaintSwatch(c, x, y, side, swatches[i - 1].colour);
            x += step;
        }
        const QString words = label.text.mid(parts[i].first, parts[i].second - parts[i].first);
        // The pen is set again for each run because a swatch is painted between runs.
        c.pen(StyleOf(label.layer).rgb, 0.2);
        c.text(x, y, words);
        x += metrics.horizontalAdvance(words) / c.k();
    }
}

}  // namespace

QPageLayout TileSection::layout(int index) const {
    return print_.tileLayout(print_.tiles.printed[static_cast<std::size_t>(index)]);
}

void TileSection::paint(QPainter& painter, int index, PageNumber number) const {
    MillimetreCanvas c(painter);
    const TileLayout& tiles = print_.tiles;
    const Tile& tile = tiles.printed[static_cast<std::size_t>(index)];
    const double m = print_.paper.margin;
    const double o = print_.paper.tileOverlap;
    const double pageW = tiles.page.width;
    const double pageH = tiles.pageOf(tile).height;
    const double printW = pageW - 2.0 * m;
    const double printH = pageH - 2.0 * m;
    // Maps drawing coordinates (y upwards) to the page (y downwards from the top): with a margin
    // of 10, a tile top of 300 and a point at y 280, the point lands 30 mm below the page's top
    // edge.
    auto toPage = [&](const Point& p) {
        return c.at(m + (p.x - tile.area.left), m + (tile.area.top - p.y));
    };

    // The clip to the printable area is restored before the guides and texts, which stand in the
    // margins.
    painter.save();
    painter.setClipRect(c.rect(m, m, printW, printH));
    // Lines are clipped 2 mm beyond the tile, so their cut ends fall outside the painter's clip
    // and strokes reach the printable edge unbroken.
    const Rect reach{tile.area.left - 2.0, tile.area.bottom - 2.0, tile.area.right + 2.0,
                     tile.area.top + 2.0};
    for (const auto& line : print_.drawing.lines) {
        const LayerStyle& style = StyleOf(line.layer);
        for (const auto& part : ClipPolylineAlong(line.points, line.closed, reach)) {
            // part.start continues the dash pattern where the neighbouring tile's part of the line
            // left off.
            c.pen(style.rgb, style.lineWidth, style.stroke, part.start);
            QPolygonF polyline;
            polyline.reserve(static_cast<qsizetype>(part.points.size()));
            for (const Point& p : part.points) polyline << toPage(p);
            painter.drawPolyline(polyline);
        }
    }
    for (std::size_t index = 0; index < print_.drawing.labels.size(); ++index) {
        const Label& label = print_.drawing.labels[index];
        // A rough bound on the label's width, one text height per character: labels anchored
        // farther off cannot reach the tile and are skipped.
        const double slack = label.height * label.text.size();
        if (label.at.x < reach.left - slack || label.at.x > reach.right + slack ||
            label.at.y < reach.bottom - label.height || label.at.y > reach.top + label.height) {
            continue;
        }
        c.pen(StyleOf(label.layer).rgb, 0.2);
        c.font(label.height);
        const QPointF at = toPage(label.at);
        const auto swatches = print_.drawing.swatches.find(index);
        if (swatches != print_.drawing.swatches.end()) {
            // toPage gives device units, so the position is turned back into mm.
            SwatchedText(c, at.x() / c.k(), at.y() / c.k(), label, swatches->second);
            continue;
        }
        c.text(at.x() / c.k(), at.y() / c.k(), label.text, label.anchor);
    }
    painter.restore();

    // Where the printable area ends, and the crosses in the overlap corners: the same
    // drawing points on the neighbouring pages.
    c.pen(kGuideColour, 0.1);
    painter.drawRect(c.rect(m, m, printW, printH));
    c.pen(kCrossColour, 0.15);
    // At most 4 mm, shorter for a narrow overlap: an overlap of 6 gives 2.5, so each cross stays
    // 0.5 mm inside the overlap band.
    const double arm = std::min(4.0, o / 2.0 - 0.5);
    for (const double x : {m + o / 2.0, m + printW - o / 2.0}) {
        for (const double y : {m + o / 2.0, m + printH - o / 2.0}) {
            c.line(x - arm, y, x + arm, y);
            c.line(x, y - arm, x, y + arm);
        }
    }

    // A margin of 8 gives 3.6 mm text.
    const double textSize = std::min(4.0, m * 0.45);
    c.pen(0x000000, 0.2);
    c.font(textSize, true);
    // Baselines 2 mm above the printable area, in the top margin.
    c.text(m, m - 2.0, QString::fromStdString(TileName(tile)));
    c.font(textSize);
    c.text(pageW / 2.0, m - 2.0, texts::TileHeading(), Anchor::Centre);
    c.text(pageW - m, m - 2.0, texts::PageOfPages(number.page, number.total), Anchor::Right);

    // The 50 mm scale bar in the lower margin.
    const double barY = pageH - m * 0.6;
    // Starts past the overlap, clear of the lower-left cross.
    const double barLeft = m + o + 5.0;
    c.pen(0x000000, 0.2);
    c.line(barLeft, barY, barLeft + kScaleBar, barY);
    c.line(barLeft, barY - 1.5, barLeft, barY + 1.5);
    c.line(barLeft + kScaleBar, barY - 1.5, barLeft + kScaleBar, barY + 1.5);
    c.font(std::min(3.5, m * 0.4));
    c.text(barLeft + kScaleBar + 3.0, barY + 1.2,
           texts::ScaleBarLength(kScaleBar, io::SystemLabelLocale()));
}

}  // namespace writers
