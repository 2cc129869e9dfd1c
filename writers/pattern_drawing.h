// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern as lines and labels on layers, laid out once for every writer so that SVG, DXF,
// PDF and printer show the same drawing. Millimetres, y upwards, the lower end at the bottom;
// the cutting line's box starts at (0, 0). With panels the pieces stand in rows, 10 mm
// apart, the pieces of a row with their lower edges on one line.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <limits>
#include <map>
#include <vector>

#include "core/pattern/pattern.h"
#include "core/pattern/rgb.h"

namespace writers {

using core::pattern::Point;

enum class Layer { Cut, Sew, Centre, Stations, Pieces, Labels };
inline constexpr int kLayerCount = 6;

struct Box {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

struct Polyline {
    Layer layer = Layer::Cut;
    std::vector<Point> points;
    bool closed = false;
};

enum class Anchor { Left, Centre, Right };

struct Label {
    Layer layer = Layer::Labels;
    Point at;             // baseline point
    double height = 5.0;  // cap height in mm
    Anchor anchor = Anchor::Left;
    QString text;
};

// A fabric's colour as a small square in front of the character `at` of a label's text: the
// PDF shows one before each count of a piece's label; SVG and DXF have the words alone.
struct Swatch {
    qsizetype at = 0;
    core::pattern::Rgb colour;
};

struct PatternDrawing {
    std::vector<Polyline> lines;
    std::vector<Label> labels;
    Box cutBox;  // the cutting lines' box: what the tiles of a print must cover
    std::map<std::size_t, std::vector<Swatch>> swatches;  // by the label's index
};

struct FabricPrint;

inline constexpr double kPieceGap = 10.0;  // between neighbouring pieces and rows

// With `fabrics` (two or more), each piece's label also counts its copies per fabric.
PatternDrawing LayOutPattern(const core::pattern::Pattern& pattern,
                             double rowWidth = std::numeric_limits<double>::infinity(),
                             const FabricPrint* fabrics = nullptr);

// Rows no wider than this, unless one piece is wider: plotters, cutters and viewers handle a
// drawing of a few metres, not one of hundreds.
inline constexpr double kWidestRow = 5000.0;

// For every file and print: pieces in rows about as wide as the whole gore (at most
// kWidestRow), so that the drawing and its tiles stay close to the gore's own shape instead
// of one long strip.
double PrintRowWidth(const core::pattern::Pattern& pattern);

// The title block as labels, to the right of the drawing, its first line level with the top.
std::vector<Label> TitleBlockLabels(const PatternDrawing& drawing, const QStringList& lines);

// A box around every line and label (labels estimated from their text length).
Box DrawingExtent(const PatternDrawing& drawing, const std::vector<Label>& extra);

Box BoxOf(const std::vector<Point>& points);

}  // namespace writers
