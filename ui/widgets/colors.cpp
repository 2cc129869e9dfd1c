// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/colors.h"

#include <QPalette>
#include <cmath>

namespace ui {
namespace {

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(QRgb rgb) {
    // This is the sRGB transfer curve, taking a channel from 0–255 to linear light from 0 to 1.
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

}  // namespace

double ContrastRatio(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text as dark as or darker than the background counts as dark. The loop walks from black upward
// (or from white downward) and stops at the first grey that falls below kDisabledContrast, keeping
// the last grey that passed. Black text on white yields grey 136 (0x888888), since 137 already
// gives a ratio just under 3.5. If even the first grey fails, black or white is kept.
QRgb DisabledTextOn(QRgb background, QRgb text) {
    // From the text's side of the background towards it, the last grey that keeps the contrast.
    const bool darkText = Luminance(text) <= Luminance(background);
    QRgb chosen = darkText ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int step = 0; step <= 255; ++step) {
        const int level = darkText ? step : 255 - step;
        const QRgb grey = qRgb(level, level, level);
        if (ContrastRatio(grey, background) < kDisabledContrast) break;
        chosen = grey;
    }
    return chosen;
}

// Window and Button take the background in every colour group. The text roles are set only for the
// active and inactive groups, and for the disabled group only with Readable, so Style leaves the
// style's disabled colour in place. Auto-fill makes the widget paint its Window colour.
void SetColors(QWidget* widget, QRgb background, QRgb text, DisabledText disabled) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, QColor(background));
    }
    const QColor grey(DisabledTextOn(background, text));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, QColor(text));
        palette.setColor(QPalette::Inactive, role, QColor(text));
        if (disabled == DisabledText::Readable) palette.setColor(QPalette::Disabled, role, grey);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace ui
