// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-manager wishes that Qt's window flags cannot express: a window that keeps its place
// and has no task-bar entry. Honoured under X11 by window managers that read the Motif and
// EWMH hints; elsewhere nothing happens. Call before the window is first shown.

#include <QMargins>
#include <optional>

class QWidget;

namespace ui {

// No task-bar entry; the window moves as usual.
void WithoutTaskbarEntry(QWidget* window);

// Only the close button is offered, the window cannot be moved, and it has no task-bar entry.
void KeepInPlaceWithoutTaskbarEntry(QWidget* window);

// The frame the window manager has put around a shown window, as it announces it (EWMH
// _NET_FRAME_EXTENTS); none before it has, without a window manager, or outside X11. Qt's own
// frame geometry does not always learn it.
std::optional<QMargins> AnnouncedFrame(QWidget* window);

}  // namespace ui
