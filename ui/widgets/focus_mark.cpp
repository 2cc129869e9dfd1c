// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTabBar>

#include "ui/widgets/colors.h"

namespace ui {
namespace {

// Two lines inside the control's edge: black outside, white within.
constexpr int kLine = 1;

}  // namespace

FocusMark::FocusMark(QWidget* window) : QWidget(window), window_(window) {
    setObjectName("FocusMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void FocusMark::focusMoved(QWidget* now) {
    // The mark stays while the window is not active, as the style's marks do.
    if (!now || now->window() != window_ || now == this) return;
    if (target_) {
        target_->removeEventFilter(this);
        disconnect(targetGone_);
    }
    target_ = now;
    // A child of the control: it moves, scrolls, hides and clips with it. A control that goes
    // hands it back to the window first (QWidget says so before it deletes its children).
    setParent(now);
    now->installEventFilter(this);
    targetGone_ = connect(now, &QObject::destroyed, this, [this] {
        hide();
        setParent(window_);
    });
    if (auto* bar = qobject_cast<QTabBar*>(now)) {
        connect(bar, &QTabBar::currentChanged, this, &FocusMark::follow, Qt::UniqueConnection);
    }
    follow();
    show();
    raise();
}

void FocusMark::follow() {
    if (!target_) return;
    // On a tab bar the current tab is the one the keys act on.
    auto* bar = qobject_cast<QTabBar*>(target_.data());
    setGeometry(bar && bar->currentIndex() >= 0 ? bar->tabRect(bar->currentIndex())
                                                : target_->rect());
    raise();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
         event->type() == QEvent::ChildAdded)) {
        follow();
    }
    return false;
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.setPen(Qt::NoPen);
    auto ring = [&painter](QRect r, QRgb color) {
        const QColor c(color);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), kLine), c);
        painter.fillRect(QRect(r.left(), r.bottom() - kLine + 1, r.width(), kLine), c);
        painter.fillRect(QRect(r.left(), r.top(), kLine, r.height()), c);
        painter.fillRect(QRect(r.right() - kLine + 1, r.top(), kLine, r.height()), c);
    };
    ring(outer, ui::kBlack);
    ring(outer.adjusted(kLine, kLine, -kLine, -kLine), ui::kWhite);
}

}  // namespace ui
