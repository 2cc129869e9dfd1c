// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A resizable window's size and place on a screen that may be smaller than the size it
// remembers: on a small screen or at a large scale factor the window shrinks to the screen's
// free area (without task bars), so that its buttons stay reachable.

#include <QMargins>
#include <QRect>
#include <QSize>

class QLayout;
class QWidget;

namespace ui {

// The window's inner geometry (what QWidget::setGeometry takes): `wanted` shrunk until the
// window with its `frame` fits into `available`, never below `minimum`, centred there.
QRect FittedGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame);

// Resizes and places `window` by FittedGeometry on the free area of the screen it opens on
// (its owner's, else the primary screen). Before the window is shown its frame is not known
// yet; a title bar's height is assumed then.
void FitToScreen(QWidget* window, QSize wanted);

// `content` in an area without a frame that scrolls only where the window is smaller than
// what the content needs. A window that holds its content in it has a small minimum size of
// its own, so that Qt never grows it past the screen when a message or a longer line makes
// the content larger (at scale 2 on 1920 × 1080, for one, the screen is 960 × 540); the
// content scrolls instead, and the window keeps its size after the message has gone.
QWidget* ScrollingWhereTooSmall(QLayout* content);

}  // namespace ui
