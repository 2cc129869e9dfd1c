// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gore window's picture: a sunken 2-pixel border around an inner area with its own twips
// coordinates (origin at the inner top left, y downward). What is drawn goes into an image
// of the picture's own, so it survives being covered and is only lost by clear().

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include "core/gore_drawing.h"

namespace ui {

class GorePicture : public QFrame {
    Q_OBJECT

  public:
    explicit GorePicture(QWidget* parent = nullptr);

    // The inner area (the picture less its border) in twips: the drawing's W × H.
    QSizeF innerSizeTwips() const;

    // Draws over what is there: every segment one device pixel wide in the foreground colour, then
    // the captions in the picture's font.
    void draw(const core::GoreDrawing& drawing);

    // Back to the background colour; the writing position returns to the top left.
    void clear();

    // What the picture holds, inner area only, at the screen's device pixel ratio.
    const QImage& image() const { return image_; }

    // Where text continues, in twips: after each caption the left edge, one line lower.
    QPointF writingPosition() const { return writingPosition_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitImage();

    QImage image_;
    QPointF writingPosition_;
};

}  // namespace ui
