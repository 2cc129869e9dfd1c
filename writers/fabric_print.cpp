// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/fabric_print.h"

#include <QPainter>

#include "texts/fabric_texts.h"
#include "writers/millimetre_canvas.h"

namespace writers {

namespace {

constexpr unsigned kSwatchFrame = 0x303030;
constexpr double kSwatchFrameWidth = 0.15;  // mm

}  // namespace

// Each gore's row adds the piece's copies per gore to that row's fabric: a mirrored pair (2
// copies) in fabric 0 on all 12 gores gives counts[0] = 24. A piece past the pattern, a row too
// short for it, or a fabric index outside fabrics adds nothing.
std::vector<int> PieceCountsPerFabric(const FabricPrint& print, std::size_t piece) {
    std::vector<int> counts(print.fabrics.size(), 0);
    if (piece >= print.pattern.pieces.size()) return counts;
    const int copies = core::pattern::CopiesPerGore(print.pattern.pieces[piece]);
    for (const auto& row : print.grid) {
        if (piece >= row.size()) continue;
        const int fabric = row[piece];
        if (fabric >= 0 && fabric < static_cast<int>(counts.size())) {
            counts[static_cast<std::size_t>(fabric)] += copies;
        }
    }
    return counts;
}

CountedLabel PieceCountLabel(const FabricPrint& print, std::size_t piece, const QString& id) {
    const std::vector<int> counts = PieceCountsPerFabric(print, piece);
    QStringList parts;
    CountedLabel label;
    // Colours are pushed in the same order as parts, so countStarts[i] and colours[i] describe the
    // same fabric.
    for (std::size_t f = 0; f < counts.size(); ++f) {
        if (counts[f] == 0) continue;
        parts << texts::FabricCount(counts[f], QString::fromStdString(print.fabrics[f].name));
        label.colours.push_back(print.fabrics[f].colour);
    }
    label.text = texts::PieceCountsLabel(id, parts);
    // Each count after the one before it: the id in front is no count.
    qsizetype from = id.size();
    for (const QString& part : parts) {
        const qsizetype at = label.text.indexOf(part, from);
        // If a count is not found, its start falls back to where the search stood, so there is
        // still one start per colour.
        label.countStarts.push_back(at < 0 ? from : at);
        from = (at < 0 ? from : at) + part.size();
    }
    return label;
}

unsigned RgbValue(core::pattern::Rgb colour) {
    // For example, (255, 128, 0) gives 0xFF8000.
    return (unsigned{colour.red} << 16) | (unsigned{colour.green} << 8) | unsigned{colour.blue};
}

unsigned TextColourOn(core::pattern::Rgb fill) {
    // Relative luminance as the eye weighs the channels (sRGB, roughly).
    const double light = 0.299 * fill.red + 0.587 * fill.green + 0.114 * fill.blue;
    return light < 140.0 ? 0xffffff : 0x000000;
}

void PaintSwatch(MillimetreCanvas& canvas, double left, double baseline, double side,
                 core::pattern::Rgb colour) {
    QPainter& painter = canvas.painter();
    // save and restore keep the frame pen and the fill brush from carrying over into later drawing
    // on the same painter.
    painter.save();
    canvas.pen(kSwatchFrame, kSwatchFrameWidth);
    painter.setBrush(QColor(colour.red, colour.green, colour.blue));
    // The top edge is baseline − side, so the square stands on the baseline.
    painter.drawRect(canvas.rect(left, baseline - side, side, side));
    painter.restore();
}

}  // namespace writers
