// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QFrame>

namespace ui {

// Caption style: white text on the window colour with no border; word wrap only when asked.
LabelStyle WhiteOnWindow(const QFont& font, bool wordWrap) {
    LabelStyle style;
    style.font = font;
    style.background = kWindowColor;
    style.text = kWhite;
    style.wordWrap = wordWrap;
    return style;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const TwipsBox& box,
                  const LabelStyle& style) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so a caption containing '<' or '&' is never read as rich text or markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setGeometry(TwipsRect(box));
    label->setFont(style.font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(style.wordWrap);
    label->setIndent(0);
    label->setMargin(0);
    // A bordered label gets a one-pixel plain box and a margin of 1 so its text stays off the
    // line; labels without a border keep the margin 0 set above.
    if (style.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setMargin(1);
    }
    SetColors(label, style.background, style.text);
    return label;
}

CaptionButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                          const TwipsBox& box, const QFont& font) {
    auto* button = new CaptionButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(box));
    button->setFont(font);
    // Every button gets the same button colour with black text; only caption, place and font vary.
    SetColors(button, kButtonColor, kBlack);
    return button;
}

QFrame* MakeShape(QWidget* parent, const QString& name, const TwipsBox& box, QRgb outline) {
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setGeometry(TwipsRect(box));
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::WindowText, QColor(outline));
    shape->setPalette(palette);
    // No background fill and no mouse input, so the outline draws over what lies beneath and
    // clicks pass through to the controls under it.
    shape->setAutoFillBackground(false);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setFocusPolicy(Qt::NoFocus);
    return shape;
}

// setFixedSize both sets the client size and keeps the user from resizing the window.
void SetClientSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(TwipsSize(widthTwips, heightTwips));
}

}  // namespace ui
