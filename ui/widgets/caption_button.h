// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that draws its background colour flat inside a raised bevel and wraps its
// caption at blanks when it is wider than the button (QPushButton keeps one line and cuts it).
// setText() still registers the "&" access key. It is never a default button, so Enter in a
// dialog presses nothing.

#include <QPushButton>

namespace ui {

class CaptionButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is laid out; exposed so that tests measure what is painted.
    QRect captionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
