// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the controls of a window from its design: name, place in twips, font, colours. Every
// window lays out its controls by absolute position, as designed; no layouts.

#include <QFont>
#include <QLabel>
#include <QRgb>
#include <QString>

#include "ui/widgets/caption_button.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/twips.h"

class QFrame;

namespace ui {

struct LabelStyle {
    QFont font;
    QRgb background = kWindowColor;
    QRgb text = kBlack;
    bool border = false;    // single line
    bool wordWrap = false;  // wraps the caption at blanks
};

// White text on the window's colour, as the windows' captions are.
LabelStyle WhiteOnWindow(const QFont& font, bool wordWrap = false);

// Plain text, top left; "\n" starts a new row.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const TwipsBox& box,
                  const LabelStyle& style);

CaptionButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                          const TwipsBox& box, const QFont& font);

// A transparent rectangle outline that takes no input.
QFrame* MakeShape(QWidget* parent, const QString& name, const TwipsBox& box, QRgb outline);

// Places a window's client area of the designed size and keeps it from being resized.
void SetClientSize(QWidget* window, int widthTwips, int heightTwips);

}  // namespace ui
