// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows are designed in twips (1440 to the inch). Every conversion between twips and
// pixels goes through here, with the primary screen's logical DPI, so that fonts (given in
// points, also scaled by the logical DPI) and control sizes stay in proportion.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

inline constexpr double kTwipsPerInch = 1440.0;

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A control's place in its container's design: left, top, width, height in twips.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect TwipsRect(int left, int top, int width, int height);
QRect TwipsRect(const TwipsBox& box);
QSize TwipsSize(int width, int height);

}  // namespace ui
