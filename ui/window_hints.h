// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-manager wishes that Qt's window flags cannot express: a window that keeps its place,
// a window without a task-bar entry. Honoured under X11 by window managers that read the Motif and
// EWMH hints; elsewhere nothing happens. Call before the window is first shown.

#include <QMargins>
#include <optional>

class QWidget;

namespace ui {

// No task-bar entry; the window moves as usual.
void WithoutTaskbarEntry(QWidget* window);

// Only the close button is offered and the window cannot be moved. It keeps its task-bar
// entry: window managers leave a window without one out of Alt+Tab and do not give it the
// focus when it opens, and the program's first window must be reachable by keyboard.
void KeepInPlace(QWidget* window);

// The frame the window manager has put around a shown window, as it announces it (EWMH
// _NET_FRAME_EXTENTS); none before it has, without a window manager, or outside X11. Qt's own
// frame geometry does not always learn it.
std::optional<QMargins> AnnouncedFrame(QWidget* window);

}  // namespace ui
