// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/design_frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui {
namespace {

// The caption's indent from the frame's left edge, in pixels.
constexpr int kCaptionLeft = 8;
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);

}  // namespace

DesignFrame::DesignFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {}

// The update() call repaints the frame with the new caption.
void DesignFrame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

// The width is the caption's own advance with no padding, so any gap between the outline and the
// text comes from blanks in the caption.
QRect DesignFrame::captionRect() const {
    const QFontMetrics metrics(font());
    return QRect(kCaptionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height());
}

void DesignFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();
    // The outline's top is set half a caption height down, so the line runs through the caption's
    // middle. The right and bottom edges are pulled in by two pixels, which leaves room for the
    // highlight copy drawn one pixel further on.
    const QRect outline = rect().adjusted(0, caption.height() / 2, -2, -2);
    painter.setPen(kShadow);
    painter.drawRect(outline);
    painter.setPen(kHighlight);
    // A grey outline with a white copy one pixel right and down gives the etched look.
    painter.drawRect(outline.translated(1, 1));
    // The caption's rectangle is filled with the window colour, which clears the outline under the
    // text before the text is drawn.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

}  // namespace ui
