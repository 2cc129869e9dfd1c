// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys a window of fields, tabs and buttons needs beyond Qt's own, for one window:
// - Strg+Tab and Strg+Umschalt+Tab switch the pages of its tab widget, wherever the focus is,
//   passing over pages that are disabled;
// - Up and Down in a text field do nothing, where Qt would hand them on to the scroll area
//   around the field and scroll the whole form;
// - Alt with the mnemonic of a disabled button, check box or tab does nothing, where Qt would
//   hand the letter to the text field with the focus and type it there.

#include <QObject>
#include <QPointer>

class QTabWidget;
class QWidget;

namespace ui {

class WindowKeys : public QObject {
  public:
    // Lives as long as `window`; `tabs` may be null.
    WindowKeys(QWidget* window, QTabWidget* tabs);

    // Shows the page `step` pages on from the current one (−1: the one before), in a ring,
    // passing over disabled pages.
    static void SwitchPage(QTabWidget* tabs, int step);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether Alt and `key` is the mnemonic of a disabled control of the window.
    bool isDisabledMnemonic(int key) const;

    QWidget* window_;
    QPointer<QTabWidget> tabs_;
};

}  // namespace ui
