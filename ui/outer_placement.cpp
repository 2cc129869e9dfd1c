// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outer_placement.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "ui/window_hints.h"

namespace ui {
namespace {

// A window manager frames a window within moments of mapping it. Past this the first
// placement is final, so that no late look moves a window the user has moved since.
constexpr int kFrameWaitMs = 3000;
constexpr int kLookEveryMs = 20;

// The frame around the window where one is known, from Qt or from the window manager.
std::optional<QMargins> KnownFrame(QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer != inner) {
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return AnnouncedFrame(window);
}

class FramePlacer : public QObject {
  public:
    FramePlacer(QWidget* window, std::function<QPoint(QSize)> topLeft)
        : QObject(window), window_(window), topLeft_(std::move(topLeft)) {
        connect(&look_, &QTimer::timeout, this, &FramePlacer::lookForFrame);
        look_.start(kLookEveryMs);
        QTimer::singleShot(kFrameWaitMs, this, &QObject::deleteLater);
    }

  private:
    void lookForFrame() {
        if (!window_->isVisible()) return;
        const std::optional<QMargins> frame = KnownFrame(window_);
        if (!frame || frame->isNull()) return;
        look_.stop();
        const QSize outer = window_->size().grownBy(*frame);
        // The client's own position, so that the result does not depend on whether Qt
        // counts the frame into move().
        const QPoint client = topLeft_(outer) + QPoint(frame->left(), frame->top());
        window_->setGeometry(QRect(client, window_->size()));
        deleteLater();
    }

    QWidget* window_;
    std::function<QPoint(QSize)> topLeft_;
    QTimer look_;
};

}  // namespace

void PlaceByOuterSize(QWidget* window, std::function<QPoint(QSize outer)> topLeft) {
    window->winId();  // the native window, so that a frame already known counts
    const std::optional<QMargins> frame = KnownFrame(window);
    if (frame && !frame->isNull()) {
        window->move(topLeft(window->size().grownBy(*frame)));
        return;
    }
    window->move(topLeft(window->size()));  // the best guess until the frame is known
    new FramePlacer(window, std::move(topLeft));
}

}  // namespace ui
