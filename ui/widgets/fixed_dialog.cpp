// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/fixed_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace ui {

// Modal and without a size grip; the dialog's size is left as the caller sets it.
FixedDialog::FixedDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags) {
    setModal(true);
    setSizeGripEnabled(false);
}

// Escape and the platform's cancel sequence are consumed here, so QDialog never rejects the dialog
// by key.
void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();  // QDialog would reject() here
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::closeEvent(QCloseEvent* event) {
    // A spontaneous close comes from the window system (the title bar's close button, a system
    // shortcut). Without a close button in the flags, it is ignored, while a close() called from
    // code is not spontaneous and still closes the dialog.
    if (event->spontaneous() && !(windowFlags() & Qt::WindowCloseButtonHint)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace ui
