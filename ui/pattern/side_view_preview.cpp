// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/side_view_preview.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

#include "texts/pattern_texts.h"

namespace ui {
namespace {

// Draws an envelope side view, held as an optional, on a PatternView. setView stores the view and
// calls contentChanged, extent reports the millimetre rectangle to fit, and paintContent maps each
// polyline through millimetresToPixels. The drawing order runs from the dash-dot axis through
// seams, ropes, the thick outline and top ring, to the mouth. ToPolygon copies a side polyline's
// points unchanged, while Arrow and Dimension work in pixels after mapping.
QPolygonF ToPolygon(const core::SidePolyline& line) {
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(line.size()));
    for (const auto& p : line) polygon << QPointF(p.x, p.y);
    return polygon;
}

// Each wing starts at tip and is turned 18° to either side of the line back toward from. A wing is
// 9 px long, or half the line if that is shorter; lines under 1 px get no head.
void Arrow(QPainter& painter, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    if (back.length() < 1) return;
    QLineF wing = back;
    wing.setLength(std::min(9.0, back.length() / 2));
    for (double turn : {-18.0, 18.0}) {
        QLineF side = wing;
        side.setAngle(back.angle() + turn);
        painter.drawLine(side);
    }
}

enum class LabelAt { AboveMiddle, BeyondEnd };

// Dimension line with arrows at both ends and extension lines from the measured points; the
// label stands above the line's middle (turned along a vertical line), or beyond its end
// where the middle is crowded, as at the mouth between cone wall and ropes.
void Dimension(QPainter& painter, const QTransform& t, const core::SideDimension& d,
               LabelAt where) {
    const QPointF from = t.map(QPointF(d.from.x, d.from.y));
    const QPointF to = t.map(QPointF(d.to.x, d.to.y));
    const QPointF anchorFrom = t.map(QPointF(d.anchorFrom.x, d.anchorFrom.y));
    const QPointF anchorTo = t.map(QPointF(d.anchorTo.x, d.anchorTo.y));
    painter.setPen(QPen(QColor(0x404040), 0.8, Qt::DotLine));
    // An extension line is skipped when the anchor lies within 1 px of the measured point.
    if (QLineF(anchorFrom, from).length() > 1) painter.drawLine(anchorFrom, from);
    if (QLineF(anchorTo, to).length() > 1) painter.drawLine(anchorTo, to);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawLine(from, to);
    Arrow(painter, from, to);
    Arrow(painter, to, from);

    const QString text = texts::SideViewLabel(d.measure, QString::fromStdString(d.valueText));
    const QFontMetricsF metrics(painter.font());
    const QPointF middle = (from + to) / 2;
    // The line counts as vertical when its pixel extent is taller than wide; only then is the
    // middle label turned by -90° to run along it.
    const bool vertical = std::abs(to.x() - from.x()) < std::abs(to.y() - from.y());
    const double width = metrics.horizontalAdvance(text);
    painter.save();
    if (where == LabelAt::BeyondEnd) {
        // Moving the origin half a label width plus 10 px past the end makes the centred text
        // start 10 px beyond the line's end, lowered roughly level with it.
        painter.translate(to + QPointF(width / 2 + 10, metrics.ascent() / 2 + metrics.descent()));
    } else {
        painter.translate(middle);
        if (vertical) painter.rotate(-90);
    }
    // The baseline sits 3 px plus the descent above the origin, so descenders clear the dimension
    // line.
    const double y = -metrics.descent() - 3;
    // A white band keeps the label readable over seams and outline.
    const QRectF band(-width / 2 - 2, y - metrics.ascent(), width + 4, metrics.height());
    painter.fillRect(band, Qt::white);
    painter.drawText(QPointF(-width / 2, y), text);
    painter.restore();
}

}  // namespace

SideViewPreview::SideViewPreview(QWidget* parent) : PatternView(parent) {}

void SideViewPreview::setView(core::EnvelopeSideView view) {
    view_ = std::move(view);
    contentChanged();
}

QRectF SideViewPreview::extent() const {
    if (!view_) return {};
    // The height dimension stands left of the envelope; leave room for its label.
    const double left = view_->height.from.x - 0.10 * view_->widest;
    const double right = view_->widest * 1.04;
    return QRectF(QPointF(left, -0.03 * view_->top), QPointF(right, view_->top * 1.03));
}

void SideViewPreview::paintContent(QPainter& painter) {
    if (!view_) return;
    const core::EnvelopeSideView& v = *view_;
    const QTransform t = millimetresToPixels();

    painter.setPen(QPen(QColor(0xA0A0A0), 0.8, Qt::DashDotLine));
    painter.drawPolyline(t.map(ToPolygon(v.axis)));

    painter.setPen(QPen(QColor(0xB060B0), 0.8));
    for (const auto& seam : v.seams) painter.drawPolyline(t.map(ToPolygon(seam)));

    painter.setPen(QPen(QColor(0x806000), 1.0));
    for (const auto& rope : v.ropes) painter.drawPolyline(t.map(ToPolygon(rope)));

    painter.setPen(QPen(Qt::black, 2.0));
    painter.drawPolyline(t.map(ToPolygon(v.outline)));
    painter.drawPolyline(t.map(ToPolygon(v.topRing)));
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawPolyline(t.map(ToPolygon(v.mouth)));

    // The dimensions come last, so their white label bands cover the seams and outline beneath.
    Dimension(painter, t, v.height, LabelAt::AboveMiddle);
    Dimension(painter, t, v.greatestRadius, LabelAt::AboveMiddle);
    Dimension(painter, t, v.mouthRadius, LabelAt::BeyondEnd);
}

}  // namespace ui
