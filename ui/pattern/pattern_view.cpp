// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "texts/page_texts.h"

namespace ui {
namespace {

constexpr double kFitMargin = 12.0;  // px around the fitted drawing
constexpr double kWheelStep = 1.25;  // zoom per wheel notch
// Every path that sets scale_ (fit and zoomAbout) clamps it to this range, so repeated zooming
// cannot drive it to zero or to a huge value.
constexpr double kMinScale = 1e-4;   // px per mm
constexpr double kMaxScale = 50.0;
constexpr double kKeyStep = 1.25;        // zoom per Strg++ or Strg+-
constexpr double kScaleBarPixels = 100;  // the scale bar's longest length

}  // namespace

PatternView::PatternView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(200, 200);
}

// x' = scale·x + origin.x and y' = −scale·y + origin.y; the negative factor makes mm run upwards.
// With scale 2 and origin (50, 300), mm (10, 20) lands at pixel (70, 260).
QTransform PatternView::millimetresToPixels() const {
    return QTransform(scale_, 0, 0, -scale_, origin_.x(), origin_.y());
}

void PatternView::fit() {
    fitted_ = true;
    const QRectF box = extent();
    // A zero or negative scale would follow here, so the old transform stays; fitted_ is already
    // true, so the next resize tries again.
    if (box.isEmpty() || width() <= 2 * kFitMargin || height() <= 2 * kFitMargin) {
        update();
        return;
    }
    // The smaller axis ratio makes both axes fit. A 424×724 px area and a 100×350 mm box give
    // min(4, 2) = 2 px/mm.
    scale_ = std::clamp(std::min((width() - 2 * kFitMargin) / box.width(),
                                 (height() - 2 * kFitMargin) / box.height()),
                        kMinScale, kMaxScale);
    // Centre the box; y runs upwards, so its top (maxY) goes to the upper pixel edge.
    const QPointF centre = box.center();
    // The y term is added because y is flipped.
    origin_ = QPointF(width() / 2.0 - centre.x() * scale_, height() / 2.0 + centre.y() * scale_);
    update();
}

void PatternView::zoomIn() { zoomAbout(rect().center(), kKeyStep); }
void PatternView::zoomOut() { zoomAbout(rect().center(), 1 / kKeyStep); }

void PatternView::zoomAbout(QPointF pixel, double factor) {
    // Keep the millimetre point at `pixel` where it is.
    const QPointF mm = millimetresToPixels().inverted().map(pixel);
    scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    // Solves pixel = mm·scale + origin for the new origin, so the point under the pointer stays
    // put even when the clamp cuts the factor short.
    origin_ = QPointF(pixel.x() - mm.x() * scale_, pixel.y() + mm.y() * scale_);
    fitted_ = false;
    update();
}

// The longest length of 1, 2 or 5 times a power of ten that fits in kScaleBarPixels.
double PatternView::scaleBarMillimetres() const {
    const double most = kScaleBarPixels / scale_;
    // For 0.3 px/mm, most is 333 mm and power is 100; 5·100 is too long, so 2·100 = 200 mm (60 px)
    // is chosen.
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * power <= most) return step * power;
    }
    return power;
}

void PatternView::paintScaleBar(QPainter& painter) {
    const double mm = scaleBarMillimetres();
    const double pixels = mm * scale_;
    // Metres from one metre on; below a millimetre (only at the closest zoom) in mm too.
    const QString text = texts::ScaleBarLength(mm, locale_);
    const QFontMetricsF metrics(painter.font());
    // The bar sits 12 px in from the lower left corner, and its end ticks are 6 px high.
    const QPointF start(12, height() - 12);
    const QPointF end = start + QPointF(pixels, 0);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(start, end);
    painter.drawLine(start, start - QPointF(0, 6));
    painter.drawLine(end, end - QPointF(0, 6));
    painter.drawText(QPointF(start.x() + (pixels - metrics.horizontalAdvance(text)) / 2,
                             start.y() - 6 - metrics.descent()),
                     text);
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
    // The content is painted first so that the scale bar lies on top of it.
    paintContent(painter);
    if (!extent().isEmpty()) paintScaleBar(painter);
}

void PatternView::wheelEvent(QWheelEvent* event) {
    // One notch is 120 eighths of a degree; finer wheels give fractions. One notch back gives
    // 1.25⁻¹ = 0.8. A purely horizontal scroll leaves notches at 0 and is ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    zoomAbout(event->position(), std::pow(kWheelStep, notches));
    event->accept();
}

void PatternView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void PatternView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        // Only the step since the last move is added, because dragFrom_ follows the pointer.
        origin_ += event->position() - *dragFrom_;
        dragFrom_ = event->position();
        fitted_ = false;
        update();
    }
    // Sent on every move, dragging or not, because mouse tracking is switched on.
    emit pointerMoved(millimetresToPixels().inverted().map(event->position()), true);
}

void PatternView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragFrom_.reset();
    unsetCursor();
}

void PatternView::leaveEvent(QEvent*) { emit pointerMoved({}, false); }

void PatternView::resizeEvent(QResizeEvent*) {
    // Once the user has zoomed or dragged, a resize keeps their scale and origin.
    if (fitted_) fit();
}

}  // namespace ui
