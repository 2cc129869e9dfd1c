// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {
namespace {

QPixmap BalloonPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // Envelope: a sphere running into a cone that ends at the mouth.
    QPainterPath envelope;
    envelope.moveTo(12.5, 22.5);
    envelope.cubicTo(4.0, 17.0, 3.0, 2.0, 16.0, 2.0);
    envelope.cubicTo(29.0, 2.0, 28.0, 17.0, 19.5, 22.5);
    envelope.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x00, 0x40), 1.0));
    p.setBrush(QColor(0xC0, 0x00, 0xC0));
    p.drawPath(envelope);

    // Gores: a lighter middle gore and two seams.
    QPainterPath gore;
    gore.moveTo(14.2, 22.5);
    gore.cubicTo(10.5, 16.0, 11.0, 3.0, 16.0, 2.0);
    gore.cubicTo(21.0, 3.0, 21.5, 16.0, 17.8, 22.5);
    gore.closeSubpath();
    p.setBrush(QColor(0x80, 0x80, 0xFF));
    p.drawPath(gore);

    // Ropes and basket.
    p.setPen(QPen(QColor(0x40, 0x20, 0x00), 0.8));
    p.drawLine(QPointF(12.8, 22.8), QPointF(14.0, 27.0));
    p.drawLine(QPointF(19.2, 22.8), QPointF(18.0, 27.0));
    p.setBrush(QColor(0xA0, 0x60, 0x20));
    p.drawRect(QRectF(13.5, 27.0, 5.0, 4.0));
    return pixmap;
}

}  // namespace

QIcon BalloonIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(BalloonPixmap(size));
    return icon;
}

}  // namespace ui
