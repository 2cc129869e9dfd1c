// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page in millimetres from its top-left corner, painted onto any device whose units are
// dots: the print's pages draw in paper millimetres whatever the printer's resolution.

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "writers/layer_style.h"
#include "writers/pattern_drawing.h"

namespace writers {

class MillimetreCanvas {
  public:
    explicit MillimetreCanvas(QPainter& painter);

    QPainter& painter() { return p_; }
    double k() const { return k_; }  // dots per mm
    QPointF at(double x, double y) const { return {x * k_, y * k_}; }
    QRectF rect(double x, double y, double w, double h) const {
        return {x * k_, y * k_, w * k_, h * k_};
    }

    // A pen `width` mm wide. `along`: how far along its line the next stroke begins, so that
    // its dashes continue those of the neighbouring tile.
    void pen(unsigned rgb, double width, Stroke stroke = Stroke::Solid, double along = 0.0);

    void line(double x1, double y1, double x2, double y2);

    // Text `size` mm high in the pages' font, or in the fixed-width one.
    void font(double size, bool bold = false);
    void fixedFont(double size);

    // A line of text whose baseline passes through (x, y), anchored there.
    void text(double x, double y, const QString& text, Anchor anchor = Anchor::Left);

  private:
    QPainter& p_;
    double k_;
};

// A text's width in mm in the pages' font, measured at the PDF's resolution, so that what
// is planned with it fits every device.
double TextWidth(const QString& text, double size, bool bold);
// The same in the fixed-width font.
double FixedTextWidth(const QString& text, double size);

}  // namespace writers
