#pragma once
// Window-manager wishes that Qt's window flags cannot express: a window that keeps its place
// and has no task-bar entry. Honoured under X11 by window managers that read the Motif and
// EWMH hints; elsewhere nothing happens. Call before the window is first shown.

class QWidget;

namespace ui {

void KeepInPlaceWithoutTaskbarEntry(QWidget* window);

}  // namespace ui
