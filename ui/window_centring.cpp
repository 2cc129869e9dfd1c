// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_centring.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ui {

void CentreOnScreen(QWidget* window, const QWidget* owner) {
    const QScreen* screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    window->winId();  // the native window, so that a known frame counts in the outer size
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(screen->geometry().center());
    window->move(placed.topLeft());
}

}  // namespace ui
