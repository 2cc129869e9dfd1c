// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the windows' design, and the one way they are applied to a control.

#include <QColor>
#include <QWidget>

namespace ui {

inline constexpr QRgb kWindowColor = 0xC000C0;        // every window and frame
inline constexpr QRgb kButtonColor = 0x8080FF;        // every button
inline constexpr QRgb kCaptionLabelColor = 0xFF80FF;  // the labels beside boxes and results
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kBlack = 0x000000;

// The least contrast of a disabled control's text with its background (WCAG 2's ratio): the
// text stays readable, and grey enough beside the enabled controls' text to tell them apart.
inline constexpr double kDisabledContrast = 3.5;

// WCAG 2's contrast ratio of two colours, 1 to 21.
double ContrastRatio(QRgb a, QRgb b);

// A disabled control's text on `background`: the grey furthest from `text` towards the
// background that keeps kDisabledContrast; black or white where no grey does.
QRgb DisabledTextOn(QRgb background, QRgb text);

// How a disabled control shows its text: as the style draws it (the designed windows keep
// their look), or in DisabledTextOn's grey on its own background.
enum class DisabledText { Style, Readable };

// Background and text colour of a control; the background is filled.
void SetColors(QWidget* widget, QRgb background, QRgb text = kBlack,
               DisabledText disabled = DisabledText::Style);

}  // namespace ui
