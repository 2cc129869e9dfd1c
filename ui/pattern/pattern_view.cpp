// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kFitMargin = 12.0;  // px around the fitted drawing
constexpr double kWheelStep = 1.25;  // zoom per wheel notch
constexpr double kMinScale = 1e-4;   // px per mm
constexpr double kMaxScale = 50.0;

}  // namespace

PatternView::PatternView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(200, 200);
}

QTransform PatternView::millimetresToPixels() const {
    return QTransform(scale_, 0, 0, -scale_, origin_.x(), origin_.y());
}

void PatternView::fit() {
    fitted_ = true;
    const QRectF box = extent();
    if (box.isEmpty() || width() <= 2 * kFitMargin || height() <= 2 * kFitMargin) {
        update();
        return;
    }
    scale_ = std::clamp(std::min((width() - 2 * kFitMargin) / box.width(),
                                 (height() - 2 * kFitMargin) / box.height()),
                        kMinScale, kMaxScale);
    // Centre the box; y runs upwards, so its top (maxY) goes to the upper pixel edge.
    const QPointF centre = box.center();
    origin_ = QPointF(width() / 2.0 - centre.x() * scale_, height() / 2.0 + centre.y() * scale_);
    update();
}

void PatternView::contentChanged() {
    if (fitted_) {
        fit();
    } else {
        update();
    }
}

void PatternView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintContent(painter);
}

void PatternView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    const double next = std::clamp(scale_ * std::pow(kWheelStep, notches), kMinScale, kMaxScale);
    // Keep the millimetre point under the pointer where it is.
    const QPointF pointer = event->position();
    const QPointF mm = millimetresToPixels().inverted().map(pointer);
    scale_ = next;
    origin_ = QPointF(pointer.x() - mm.x() * scale_, pointer.y() + mm.y() * scale_);
    fitted_ = false;
    update();
    event->accept();
}

void PatternView::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(millimetresToPixels().inverted().map(event->position()), true);
}

void PatternView::leaveEvent(QEvent*) { emit pointerMoved({}, false); }

void PatternView::resizeEvent(QResizeEvent*) {
    if (fitted_) fit();
}

}  // namespace ui
