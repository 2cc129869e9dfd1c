// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace ui {
namespace {

// The key of a caption's mnemonic ("&Exportieren…" gives E), or 0.
int MnemonicKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

}  // namespace

WindowKeys::WindowKeys(QWidget* window, QTabWidget* tabs)
    : QObject(window), window_(window), tabs_(tabs) {
    // The keys go to the control with the focus, anywhere in the window: only the
    // application sees them all before it does.
    qApp->installEventFilter(this);
}

void WindowKeys::SwitchPage(QTabWidget* tabs, int step) {
    const int count = tabs->count();
    for (int i = 1; i < count; ++i) {
        const int page = ((tabs->currentIndex() + step * i) % count + count) % count;
        if (tabs->isTabEnabled(page)) {
            tabs->setCurrentIndex(page);
            return;
        }
    }
}

bool WindowKeys::isDisabledMnemonic(int key) const {
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        if (!button->isEnabled() && button->isVisibleTo(window_) &&
            MnemonicKey(button->text()) == key) {
            return true;
        }
    }
    for (const QTabBar* bar : window_->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            if ((!bar->isEnabled() || !bar->isTabEnabled(i)) &&
                MnemonicKey(bar->tabText(i)) == key) {
                return true;
            }
        }
    }
    return false;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;

    if (tabs_ && (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) &&
        (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        const bool back = key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        SwitchPage(tabs_, back ? -1 : 1);
        return true;
    }
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
        qobject_cast<QLineEdit*>(widget)) {
        return true;
    }
    // An enabled control's mnemonic never arrives here: its shortcut takes the key first.
    if (modifiers == Qt::AltModifier && isDisabledMnemonic(key->key())) return true;
    return false;
}

}  // namespace ui
