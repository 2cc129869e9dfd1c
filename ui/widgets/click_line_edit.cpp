// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/click_line_edit.h"

namespace ui {

// The base handler runs first, so the cursor and the focus are already set when clicked() is
// emitted.
void ClickLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

}  // namespace ui
