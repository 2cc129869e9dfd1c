// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Tab key's order of a window laid out with Qt layouts, taken from the layouts themselves:
// top to bottom and left to right, as a reader goes through it, into scroll areas and tab
// pages. Qt's own order is the order in which the controls were made, which a window built
// in parts does not keep.

#include <QList>

class QWidget;

namespace ui {

// The controls that Tab reaches, in the order of `window`'s layouts. A tab widget (with its tab
// bar) is followed by its pages' controls; a scroll area that only holds a form is no
// stop of its own.
QList<QWidget*> ControlsInLayoutOrder(QWidget* window);

// Sets the Tab order of `window` to ControlsInLayoutOrder, takes scroll areas out of it, and
// gives the first control the focus where the window has none yet. Call once the layouts are
// built; controls added later keep Qt's place for them.
void SetTabOrderFromLayout(QWidget* window);

}  // namespace ui
