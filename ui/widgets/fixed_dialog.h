// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modal windows: fixed size, never closed by Escape, and, where the title bar
// has no close button, not closed by the window system either (only their own buttons close
// them).

#include <QDialog>

namespace ui {

class FixedDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FixedDialog(QWidget* owner, Qt::WindowFlags flags);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace ui
