// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

// A window manager's frame before the window has one: borders and a title bar, in logical
// pixels; generous, so that the button row is never pushed off the screen.
constexpr QMargins kAssumedFrame(4, 32, 4, 4);

int Fitted(int wanted, int minimum, int room) { return std::max(minimum, std::min(wanted, room)); }

int Centred(int start, int room, int outer, int before) {
    // Where even the minimum does not fit, the top left (and with it the title bar) stays on
    // the screen.
    return start + std::max(0, (room - outer) / 2) + before;
}

}  // namespace

QRect FittedGeometry(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame) {
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    const int width = Fitted(wanted.width(), minimum.width(), roomWidth);
    const int height = Fitted(wanted.height(), minimum.height(), roomHeight);
    const int x = Centred(available.x(), available.width(), width + frame.left() + frame.right(),
                          frame.left());
    const int y = Centred(available.y(), available.height(), height + frame.top() + frame.bottom(),
                          frame.top());
    return {x, y, width, height};
}

void FitToScreen(QWidget* window, QSize wanted) {
    const QWidget* owner = window->parentWidget();
    const QScreen* screen = owner && owner->screen() ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins =
        window->isVisible() && frame != inner
            ? QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom())
            : kAssumedFrame;
    window->setGeometry(FittedGeometry(wanted,
                                       window->minimumSizeHint().expandedTo(window->minimumSize()),
                                       screen->availableGeometry(), margins));
}

QWidget* ScrollingWhereTooSmall(QLayout* content) {
    auto* inner = new QWidget;
    content->setContentsMargins(0, 0, 0, 0);
    inner->setLayout(content);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    // The window's own colours show through.
    area->viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    return area;
}

}  // namespace ui
