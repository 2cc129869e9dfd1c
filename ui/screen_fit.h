// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A resizable window's size and place on a screen that may be smaller than the size it
// remembers: on a small screen or at a large scale factor the window shrinks to the screen's
// free area (without task bars), so that its buttons stay reachable.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The window's inner geometry (what QWidget::setGeometry takes): `wanted` shrunk until the
// window with its `frame` fits into `available`, never below `minimum`, centred there.
QRect FittedGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame);

// Resizes and places `window` by FittedGeometry on the free area of the screen it opens on
// (its owner's, else the primary screen). Before the window is shown its frame is not known
// yet; a title bar's height is assumed then.
void FitToScreen(QWidget* window, QSize wanted);

}  // namespace ui
