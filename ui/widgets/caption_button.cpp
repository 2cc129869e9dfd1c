// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/caption_button.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ui {
namespace {

// This matches the two-pixel edge that qDrawWinButton draws.
constexpr int kBevel = 2;          // raised edge, two pixels on every side
constexpr int kCaptionMargin = 2;  // between the bevel and the caption

}  // namespace

// The button's auto-default is turned off as well as its default, because in a dialog an
// auto-default button would take Enter once it has the focus.
CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

// A 100 × 30 button lays its caption out in the 92 × 22 rectangle at (4, 4).
QRect CaptionButton::captionRect() const {
    const int inset = kBevel + kCaptionMargin;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A checked button is drawn pressed in, just as one held down is.
    const bool sunken = isDown() || isChecked();
    const QBrush fill = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), sunken, &fill);

    QRect caption = captionRect();
    // The caption moves one pixel right and down while the button is pressed, so it follows the
    // sunken bevel.
    if (sunken) caption.translate(1, 1);
    style()->drawItemText(&painter, caption, kCaptionFlags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits one pixel inside the bevel, drawn on the button's own fill colour.
        focus.rect = rect().adjusted(kBevel + 1, kBevel + 1, -kBevel - 1, -kBevel - 1);
        focus.backgroundColor = fill.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace ui
