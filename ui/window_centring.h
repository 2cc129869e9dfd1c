// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a modal window opens: centred on its owner's screen by its outer size.

class QWidget;

namespace ui {

// Call before the window is first shown; moving it here also keeps QDialog from centring it
// on the owner.
void CentreOnScreen(QWidget* window, const QWidget* owner);

}  // namespace ui
