// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places a top-level window by its outer size, frame included. Before the window is shown the
// window system has not added its frame yet, so the window is placed by what is known then and
// placed once more as soon as the frame is known; where no window manager draws a frame the
// first placement stays. Only where the window first appears changes, never its later moves.

#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace ui {

// `topLeft` maps the outer size to the position of the outer top left corner.
void PlaceByOuterSize(QWidget* window, std::function<QPoint(QSize outer)> topLeft);

}  // namespace ui
