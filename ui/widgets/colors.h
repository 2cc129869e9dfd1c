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

// Background and text colour of a control; the background is filled.
void SetColors(QWidget* widget, QRgb background, QRgb text = kBlack);

}  // namespace ui
