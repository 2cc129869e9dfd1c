// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/language_follower.h"

#include <QEvent>

namespace ui {

LanguageFollower::LanguageFollower(QObject* owner, std::function<void()> words)
    : QObject(owner), words_(std::move(words)) {}

// Rebuilds the words and consumes LanguageChange; every other event goes on to QObject.
bool LanguageFollower::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        words_();
        return true;
    }
    return QObject::event(event);
}

// The words run once at once; the follower is a child of owner and is deleted with it.
void FollowLanguage(QObject* owner, std::function<void()> words) {
    words();
    new LanguageFollower(owner, std::move(words));
}

}  // namespace ui
