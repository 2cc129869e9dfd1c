// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui {
namespace {

double DpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is no primary screen.
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double DpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

// Rounds to the nearest pixel; at 96 dpi a pixel is 15 twips, so 1440 twips give 96.
int TwipsToPixelsX(double twips) {
    return static_cast<int>(std::lround(twips * DpiX() / kTwipsPerInch));
}
int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips * DpiY() / kTwipsPerInch));
}
// No rounding this way: 1 pixel at 96 dpi is exactly 15.0 twips.
double PixelsToTwipsX(int pixels) { return pixels * kTwipsPerInch / DpiX(); }
double PixelsToTwipsY(int pixels) { return pixels * kTwipsPerInch / DpiY(); }

// Each value is rounded on its own: at 96 dpi left 8 and width 8 twips give 1 and 1 pixel, a right
// edge at 2 although 16 twips round to 1.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                 TwipsToPixelsY(height));
}

QRect TwipsRect(const TwipsBox& box) { return TwipsRect(box.left, box.top, box.width, box.height); }

QSize TwipsSize(int width, int height) {
    return QSize(TwipsToPixelsX(width), TwipsToPixelsY(height));
}

}  // namespace ui
