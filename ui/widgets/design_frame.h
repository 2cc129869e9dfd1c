// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame that groups controls: an etched outline whose top edge runs through the middle of
// its caption, the caption drawn with its blanks on the frame's background. Children are
// placed from the frame's own top left, caption included.

#include <QWidget>

namespace ui {

class DesignFrame : public QWidget {
    Q_OBJECT

  public:
    DesignFrame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Where the caption is drawn; exposed so that tests measure what is painted.
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

}  // namespace ui
