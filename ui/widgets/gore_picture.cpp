// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gore_picture.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include "ui/widgets/caption_text.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

constexpr int kBorder = 2;  // sunken, as wide as the design's 3-D border

}  // namespace

GorePicture::GorePicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFocusPolicy(Qt::TabFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    setAutoFillBackground(true);
}

QSizeF GorePicture::innerSizeTwips() const {
    const QSize inner = contentsRect().size();
    return QSizeF(PixelsToTwipsX(inner.width()), PixelsToTwipsY(inner.height()));
}

void GorePicture::draw(const core::GoreDrawing& drawing) {
    fitImage();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor foreground = palette().color(QPalette::Text);

    // Twips to pixels by the painter, so the segments reach it as the floats they are.
    const double twipsPerPixelX = PixelsToTwipsX(1);
    const double twipsPerPixelY = PixelsToTwipsY(1);
    painter.save();
    painter.scale(1.0 / twipsPerPixelX, 1.0 / twipsPerPixelY);
    QPen pen(foreground);
    pen.setCosmetic(true);  // one device pixel whatever the scale and pixel ratio
    pen.setWidth(0);
    painter.setPen(pen);
    for (const core::GoreSegment& segment : drawing.segments) {
        painter.drawLine(QLineF(segment.x1, segment.y1, segment.x2, segment.y2));
    }
    painter.restore();

    // A caption's position is the top left of its text; drawText wants the baseline.
    painter.setFont(font());
    painter.setPen(foreground);
    const QFontMetricsF metrics(font(), &image_);
    for (const core::GoreCaption& caption : drawing.captions) {
        const QPointF topLeft(caption.x / twipsPerPixelX, caption.y / twipsPerPixelY);
        painter.drawText(topLeft + QPointF(0, metrics.ascent()), CaptionText(caption.text));
        writingPosition_ = QPointF(0, caption.y + metrics.lineSpacing() * twipsPerPixelY);
    }
    painter.end();
    update();
}

void GorePicture::clear() {
    fitImage();
    image_.fill(palette().color(QPalette::Base));
    writingPosition_ = QPointF();
    update();
}

void GorePicture::paintEvent(QPaintEvent* event) {
    fitImage();  // the window may have moved to a screen of another pixel ratio
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
}

void GorePicture::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitImage();
}

// Qt delivers the first resize event only on showing; drawing may come earlier. The image
// holds the screen's device pixels, so lines and captions are as sharp as the controls
// around them; painters on it still work in the picture's logical pixels.
void GorePicture::fitImage() {
    const QSize inner = contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    if (image_.deviceIndependentSize() == QSizeF(inner) && image_.devicePixelRatio() == ratio) {
        return;
    }
    QImage resized((QSizeF(inner) * ratio).toSize(), QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(palette().color(QPalette::Base));
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

}  // namespace ui
