// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text box that reports every mouse press inside it, also when it already has the focus;
// reaching it with the Tab key reports nothing. The geometry window gates its follow-on
// buttons on exactly that difference.

#include <QLineEdit>

namespace ui {

class ClickLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace ui
