// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words that follow the language: a window's captions are set by a function that runs once
// at once and again whenever the language changes (QEvent::LanguageChange), so that only the
// words change and every value, list and drawing stays as it is.

#include <QObject>
#include <QString>
#include <functional>

namespace ui {

class LanguageFollower : public QObject {
  public:
    LanguageFollower(QObject* owner, std::function<void()> words);

  protected:
    bool event(QEvent* event) override;

  private:
    std::function<void()> words_;
};

// Runs `words` now and at every change of language, for as long as `owner` lives. `owner`
// is a widget (or a child of one), which passes the change on to its children.
void FollowLanguage(QObject* owner, std::function<void()> words);

// A label's or a button's caption that follows the language.
template <class Control>
Control* Worded(Control* control, QString (*words)()) {
    FollowLanguage(control, [control, words] { control->setText(words()); });
    return control;
}

}  // namespace ui
