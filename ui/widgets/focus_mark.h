// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame around the control that has the keyboard focus, in black and white so that it shows
// on every colour of the windows. The platform's style draws its own mark only for some
// controls and only after a Tab, and in a faint tint of its highlight colour that vanishes on
// the windows' purple and on the buttons' blue.

#include <QPointer>
#include <QWidget>

namespace ui {

class FocusMark : public QWidget {
  public:
    // Marks the focus in `window` from now on; lives as long as the window.
    explicit FocusMark(QWidget* window);

    // The control marked now, or null.
    QWidget* marked() const { return target_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusMoved(QWidget* now);
    void follow();

    QWidget* window_;
    QPointer<QWidget> target_;
    QMetaObject::Connection targetGone_;
};

}  // namespace ui
