// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_centring.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "ui/outer_placement.h"

namespace ui {

void CentreOnScreen(QWidget* window, const QWidget* owner) {
    // The primary screen serves when there is no owner or the owner has no screen.
    const QScreen* screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Centres the given outer size: on a 1920×1080 screen at the origin, 400×300 gets its top left
    // at 760, 390.
    PlaceByOuterSize(window, [centre = screen->geometry().center()](QSize outer) {
        QRect placed(QPoint(), outer);
        placed.moveCenter(centre);
        return placed.topLeft();
    });
}

}  // namespace ui
