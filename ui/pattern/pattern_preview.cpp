// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_preview.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "writers/label_fitting.h"

namespace ui {
namespace {

constexpr double kStationGap = 4.0;     // px between station marks at least
constexpr double kSmallestLabel = 7.0;  // px: a piece number no smaller than this

QPolygonF ToPolygon(const core::pattern::Polygon& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(points.size()) + 1);
    for (const auto& p : points) polygon << QPointF(p.x, p.y);
    if (!polygon.isEmpty()) polygon << polygon.front();
    return polygon;
}

QRectF BoundsOf(const core::pattern::Polygon& points) {
    if (points.empty()) return {};
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

}  // namespace

PatternPreview::PatternPreview(QWidget* parent) : PatternView(parent) {}

void PatternPreview::setPattern(core::pattern::Pattern pattern) {
    pattern_ = std::move(pattern);
    // Room for the station labels left of the gore.
    const QRectF cut = BoundsOf(pattern_->cut).united(BoundsOf(pattern_->sew));
    extent_ = cut.adjusted(-0.12 * cut.width() - 40, 0, 10, 0);
    contentChanged();
}

QRectF PatternPreview::extent() const { return extent_; }

void PatternPreview::paintContent(QPainter& painter) {
    if (!pattern_) return;
    const core::pattern::Pattern& pat = *pattern_;
    marksDrawn_ = 0;
    const QTransform toPixels = millimetresToPixels();
    const double scale = pixelsPerMillimetre();

    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPolyline(toPixels.map(ToPolygon(pat.cut)));
    QPen sewing(QColor(0x0000C0), 1.0, Qt::DashLine);
    painter.setPen(sewing);
    painter.drawPolyline(toPixels.map(ToPolygon(pat.sew)));

    // Centre line (the fold line of a half gore), dash-dotted.
    painter.setPen(QPen(QColor(0x808080), 1.0, Qt::DashDotLine));
    painter.drawLine(toPixels.map(QPointF(0, 0)), toPixels.map(QPointF(0, pat.goreLength)));

    // Station marks; labels only where they do not run into each other.
    const QRectF sewBox = BoundsOf(pat.sew);
    const QFontMetricsF metrics(painter.font());
    const double labelStep = metrics.height() * 1.1;
    double lastLabelY = std::numeric_limits<double>::max();
    // Marks closer than a few pixels would fill the gore at high step counts; the files keep
    // them all.
    double lastMarkY = std::numeric_limits<double>::max();
    painter.setPen(QPen(QColor(0x006000), 1.0));
    for (const auto& station : pat.stations) {
        const double left = pat.sew.empty() || sewBox.left() >= -0.001 ? 0.0 : -station.halfWidth;
        const QPointF a = toPixels.map(QPointF(left - 4, station.y));
        const QPointF b = toPixels.map(QPointF(station.halfWidth + 4, station.y));
        if (std::abs(a.y() - lastMarkY) < kStationGap) continue;
        lastMarkY = a.y();
        ++marksDrawn_;
        painter.drawLine(a, b);
        if (std::abs(a.y() - lastLabelY) >= labelStep) {
            const QString text = QString::number(station.label);
            const QPointF at = toPixels.map(QPointF(sewBox.left(), station.y));
            painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) - 8 - 4 * scale,
                                     a.y() + metrics.ascent() / 2 - 1),
                             text);
            lastLabelY = a.y();
        }
    }

    // Cuts across and piece numbers.
    painter.setPen(QPen(QColor(0xC00000), 1.2));
    for (double y : pat.cutPositions) {
        painter.drawLine(toPixels.map(QPointF(sewBox.left() - 15, y)),
                         toPixels.map(QPointF(sewBox.right() + 15, y)));
    }
    // Each piece's number where it has the most room inside its sewing line, across or along
    // the piece and shrunk a little where needed (the plan's way); a number that would still
    // cross the line is left out rather than cut off.
    QFont bold = painter.font();
    bold.setBold(true);
    const double size = QFontInfo(bold).pixelSize();
    labelsDrawn_.clear();
    for (const auto& piece : pat.pieces) {
        const QPolygonF outline = toPixels.map(ToPolygon(piece.sew));
        const QRectF box = outline.boundingRect();
        const QString id = QString::fromStdString(piece.id);
        if (outline.size() < 3 || box.height() < kSmallestLabel) continue;
        std::vector<writers::FitPoint> points;
        points.reserve(static_cast<std::size_t>(outline.size()));
        for (const QPointF& p : outline) points.push_back({p.x(), p.y()});
        const double width = QFontMetricsF(bold).horizontalAdvance(id);
        const writers::LabelPlace place = writers::PlacePieceLabel(
            points, {box.x(), box.y(), box.width(), box.height()}, width, size, kSmallestLabel);
        QFont font = bold;
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(place.size))));
        const QFontMetricsF fitted(font);
        // The inked box of the text, centred on the place; its baseline follows from it.
        const QRectF ink = fitted.tightBoundingRect(id);
        const QPointF baseline = -ink.center();
        const QRectF text = ink.translated(baseline);
        QTransform at;
        at.translate(place.centre.x, place.centre.y);
        if (place.upright) at.rotate(-90.0);
        const QPolygonF filled = at.map(QPolygonF(text));
        const bool inside = std::all_of(filled.begin(), filled.end(), [&](const QPointF& p) {
            return outline.containsPoint(p, Qt::OddEvenFill);
        });
        if (!inside) continue;
        painter.save();
        painter.setFont(font);
        painter.setTransform(at, true);
        painter.drawText(baseline, id);
        painter.restore();
        labelsDrawn_.push_back({piece.id, filled});
    }
}

}  // namespace ui
