// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pattern_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "texts/pattern_file_texts.h"
#include "writers/fabric_print.h"

namespace writers {

namespace {

using core::pattern::Pattern;
using core::pattern::Polygon;

constexpr double kEps = 0.01;            // mm: a point on an edge counts as on it
constexpr double kMarkHalfLength = 4.0;  // station marks reach 4 mm to either side
constexpr double kStationTextSize = 5.0;
constexpr double kTitleTextSize = 6.0;
constexpr double kTitleLineStep = 9.0;
constexpr double kTitleGap = 20.0;  // between the drawing and the title block
// A label with counts spans at most this share of its piece's width, in letters no larger
// than the largest and no smaller than the smallest: it is long, and shares the tiles.
constexpr double kCountWidth = 0.9;
constexpr double kLargestCountText = 12.0;
constexpr double kSmallestCountText = 2.5;

struct Item {
    const Polygon* sew = nullptr;
    const Polygon* cut = nullptr;
    QString id;  // empty for the whole gore in one piece
    core::pattern::PieceCut cutAs = core::pattern::PieceCut::Single;
    std::size_t piece = 0;  // its index in the pattern's pieces
};

// A half gore's piece says under its number how it is cut: on the fold or as a mirrored pair.
// `labelSize`: the size of the label above it, 0 where the piece has none.
void AddCutNote(const Item& item, const Box& sewBox, double labelSize, double dx, double dy,
                PatternDrawing& out) {
    const QString note = texts::PieceCutNote(item.cutAs);
    if (note.isEmpty()) return;
    const double size = std::clamp(sewBox.width() * 0.04, 2.5, 8.0);
    const double below = labelSize > 0.0 ? labelSize / 2.0 + 1.6 * size : 0.0;
    out.labels.push_back(
        {Layer::Pieces,
         {(sewBox.minX + sewBox.maxX) / 2.0 + dx, (sewBox.minY + sewBox.maxY) / 2.0 - below + dy},
         size,
         Anchor::Centre,
         note});
}

std::vector<Point> Shifted(const Polygon& polygon, double dx, double dy) {
    std::vector<Point> result;
    result.reserve(polygon.size());
    for (const Point& p : polygon) result.push_back({p.x + dx, p.y + dy});
    return result;
}

// Where the horizontal y meets the polygon: its leftmost and rightmost x there.
bool SpanAt(const Polygon& polygon, double y, double& left, double& right) {
    left = std::numeric_limits<double>::infinity();
    right = -left;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (std::abs(a.y - y) <= kEps) {
            left = std::min(left, a.x);
            right = std::max(right, a.x);
        }
        if ((a.y - y) * (b.y - y) < 0.0) {
            const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return left <= right;
}

void AddStations(const Pattern& pattern, const Box& sewBox, double dx, double dy,
                 PatternDrawing& out) {
    const bool half = pattern.sew.empty() ? false : BoxOf(pattern.sew).minX >= -kEps;
    for (const auto& station : pattern.stations) {
        if (station.y < sewBox.minY - kEps || station.y > sewBox.maxY + kEps) continue;
        double visibleLeft = std::numeric_limits<double>::infinity();
        double visibleRight = -visibleLeft;
        for (const double side : {-1.0, 1.0}) {
            if (half && side < 0.0) continue;
            const double x = side * station.halfWidth;
            if (x < sewBox.minX - kEps || x > sewBox.maxX + kEps) continue;
            out.lines.push_back({Layer::Stations,
                                 {{x - kMarkHalfLength + dx, station.y + dy},
                                  {x + kMarkHalfLength + dx, station.y + dy}},
                                 false});
        }
        visibleLeft = std::max(half ? 0.0 : -station.halfWidth, sewBox.minX);
        visibleRight = std::min(station.halfWidth, sewBox.maxX);
        if (visibleLeft > visibleRight) continue;
        out.labels.push_back({Layer::Stations,
                              {(visibleLeft + visibleRight) / 2.0 + dx, station.y + 1.5 + dy},
                              kStationTextSize,
                              Anchor::Centre,
                              QString::number(station.label)});
    }
}

// The piece's label in its middle: its id, with the fabrics' counts where there are several,
// as large as the piece's width allows. Gives the label's size.
double AddPieceLabel(const Item& item, const Box& sewBox, const FabricPrint* fabrics, double dx,
                     double dy, PatternDrawing& out) {
    double size = std::clamp(sewBox.width() * 0.3, 5.0, 25.0);
    QString text = item.id;
    std::vector<Swatch> swatches;
    if (fabrics) {
        const CountedLabel counted = PieceCountLabel(*fabrics, item.piece, item.id);
        text = counted.text;
        for (std::size_t i = 0; i < counted.countStarts.size(); ++i) {
            swatches.push_back({counted.countStarts[i], counted.colours[i]});
        }
        // As DrawingExtent estimates a label's width, with room for the PDF's swatches.
        const double perSize = 0.62 * (text.size() + 1.2 * swatches.size());
        size = std::max(kSmallestCountText,
                        std::min({size, kLargestCountText,
                                  kCountWidth * sewBox.width() / std::max(perSize, 1.0)}));
    }
    if (text.isEmpty()) return 0.0;
    if (!swatches.empty()) out.swatches[out.labels.size()] = std::move(swatches);
    out.labels.push_back({Layer::Pieces,
                          {(sewBox.minX + sewBox.maxX) / 2.0 + dx,
                           (sewBox.minY + sewBox.maxY) / 2.0 - size / 2.0 + dy},
                          size,
                          Anchor::Centre,
                          text});
    return size;
}

void AddPieceMarks(const Pattern& pattern, const Item& item, const Box& sewBox, double dx,
                   double dy, PatternDrawing& out) {
    for (const double cut : pattern.cutPositions) {
        if (std::abs(cut - sewBox.minY) > kEps && std::abs(cut - sewBox.maxY) > kEps) continue;
        double left = 0.0;
        double right = 0.0;
        if (!SpanAt(*item.sew, cut, left, right)) continue;
        out.lines.push_back(
            {Layer::Pieces, {{left + dx, cut + dy}, {right + dx, cut + dy}}, false});
    }
}

}  // namespace

Box BoxOf(const std::vector<Point>& points) {
    Box box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Point& p : points) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return points.empty() ? Box{} : box;
}

double PrintRowWidth(const Pattern& pattern) {
    // As many rows as fit into the whole gore's length, the pieces shared out among them.
    double widest = 0.0;
    double tallest = 0.0;
    double total = 0.0;
    for (const auto& piece : pattern.pieces) {
        const Box box = BoxOf(piece.cut);
        widest = std::max(widest, box.width());
        tallest = std::max(tallest, box.height());
        total += box.width() + kPieceGap;
    }
    const double rows =
        std::max(1.0, std::floor(BoxOf(pattern.cut).height() / (tallest + kPieceGap)));
    return std::max(widest, std::min(total / rows + kPieceGap, kWidestRow));
}

PatternDrawing LayOutPattern(const Pattern& pattern, double rowWidth, const FabricPrint* fabrics) {
    std::vector<Item> items;
    if (pattern.pieces.size() <= 1) {
        items.push_back({&pattern.sew,
                         &pattern.cut,
                         {},
                         pattern.pieces.empty() ? core::pattern::PieceCut::Single
                                                : pattern.pieces.front().cutAs,
                         0});
    } else {
        for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
            const auto& piece = pattern.pieces[i];
            items.push_back(
                {&piece.sew, &piece.cut, QString::fromStdString(piece.id), piece.cutAs, i});
        }
    }
    // A whole gore in one piece has a label only for its counts.
    if (fabrics && pattern.pieces.empty()) fabrics = nullptr;
    PatternDrawing out;
    double x = 0.0;
    double base = 0.0;       // the current row's base line
    double rowHeight = 0.0;  // its tallest piece
    bool first = true;
    for (const Item& item : items) {
        const Box cutBox = BoxOf(*item.cut);
        const Box sewBox = BoxOf(*item.sew);
        if (x > 0.0 && x + cutBox.width() > rowWidth) {
            base += rowHeight + kPieceGap;
            x = 0.0;
            rowHeight = 0.0;
        }
        rowHeight = std::max(rowHeight, cutBox.height());
        const double dx = x - cutBox.minX;
        const double dy = base - cutBox.minY;
        out.lines.push_back({Layer::Cut, Shifted(*item.cut, dx, dy), true});
        out.lines.push_back({Layer::Sew, Shifted(*item.sew, dx, dy), true});
        // A mirrored piece's edge on the centre line is a seam, not the fold.
        if (sewBox.minX <= kEps && sewBox.maxX >= -kEps &&
            item.cutAs != core::pattern::PieceCut::Mirrored) {
            out.lines.push_back(
                {Layer::Centre, {{dx, sewBox.minY + dy}, {dx, sewBox.maxY + dy}}, false});
        }
        AddStations(pattern, sewBox, dx, dy, out);
        if (!item.id.isEmpty()) AddPieceMarks(pattern, item, sewBox, dx, dy, out);
        const double labelSize =
            item.id.isEmpty() && !fabrics ? 0.0 : AddPieceLabel(item, sewBox, fabrics, dx, dy, out);
        AddCutNote(item, sewBox, labelSize, dx, dy, out);
        const Box placed{cutBox.minX + dx, cutBox.minY + dy, cutBox.maxX + dx, cutBox.maxY + dy};
        if (first) {
            out.cutBox = placed;
            first = false;
        } else {
            out.cutBox.maxX = std::max(out.cutBox.maxX, placed.maxX);
            out.cutBox.maxY = std::max(out.cutBox.maxY, placed.maxY);
        }
        x = placed.maxX + kPieceGap;
    }
    return out;
}

std::vector<Label> TitleBlockLabels(const PatternDrawing& drawing, const QStringList& lines) {
    std::vector<Label> labels;
    double y = drawing.cutBox.maxY - kTitleTextSize;
    for (const QString& line : lines) {
        labels.push_back({Layer::Labels,
                          {drawing.cutBox.maxX + kTitleGap, y},
                          kTitleTextSize,
                          Anchor::Left,
                          line});
        y -= kTitleLineStep;
    }
    return labels;
}

Box DrawingExtent(const PatternDrawing& drawing, const std::vector<Label>& extra) {
    std::vector<Point> points;
    for (const auto& line : drawing.lines) {
        points.insert(points.end(), line.points.begin(), line.points.end());
    }
    auto addLabel = [&](const Label& label) {
        const double width = 0.62 * label.height * label.text.size();
        double left = label.at.x;
        if (label.anchor == Anchor::Centre) left -= width / 2.0;
        if (label.anchor == Anchor::Right) left -= width;
        points.push_back({left, label.at.y - 0.3 * label.height});
        points.push_back({left + width, label.at.y + 0.9 * label.height});
    };
    for (const auto& label : drawing.labels) addLabel(label);
    for (const auto& label : extra) addLabel(label);
    return BoxOf(points);
}

}  // namespace writers
