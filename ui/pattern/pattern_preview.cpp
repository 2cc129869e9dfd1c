// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_preview.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>

namespace ui {
namespace {

constexpr double kStationGap = 4.0;  // px between station marks at least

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
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetricsF boldMetrics(bold);
    for (const auto& piece : pat.pieces) {
        const QRectF box = toPixels.mapRect(BoundsOf(piece.sew));
        const QString id = QString::fromStdString(piece.id);
        if (box.height() < boldMetrics.height() || box.width() < boldMetrics.horizontalAdvance(id))
            continue;
        painter.drawText(box, Qt::AlignCenter, id);
    }
}

}  // namespace ui
