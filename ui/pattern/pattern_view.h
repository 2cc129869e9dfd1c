// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A white drawing area in millimetres, y upwards, one scale for both axes so that what it
// shows is to scale. Zoom with the mouse wheel about the pointer or by steps about the
// centre, drag to move, "fit" shows everything; a scale bar gives the size, and the
// pointer's position is reported in mm. Subclasses paint in mm through the transform.

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <optional>

#include "core/locale.h"

namespace ui {

class PatternView : public QWidget {
    Q_OBJECT

  public:
    explicit PatternView(QWidget* parent = nullptr);

    // Shows the whole of `extent` (mm) at the largest scale that fits.
    void fit();
    // One step in (Strg++) or out (Strg+-), about the centre of the area.
    void zoomIn();
    void zoomOut();
    // The scale bar's number in this locale.
    void setNumberLocale(const core::Locale& locale) { locale_ = locale; }
    const core::Locale& numberLocale() const { return locale_; }
    // The scale bar's length in mm for the current scale.
    double scaleBarMillimetres() const;
    double pixelsPerMillimetre() const { return scale_; }
    QTransform millimetresToPixels() const;

  signals:
    // Pointer position in mm; `inside` false once the pointer leaves the area.
    void pointerMoved(QPointF millimetres, bool inside);

  protected:
    // The drawing's extent in mm; empty while there is nothing to show.
    virtual QRectF extent() const = 0;
    virtual void paintContent(class QPainter& painter) = 0;
    // After new content: fit again if the user has not zoomed since the last fit.
    void contentChanged();

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void zoomAbout(QPointF pixel, double factor);
    void paintScaleBar(QPainter& painter);

    core::Locale locale_;
    double scale_ = 1.0;               // pixels per mm
    QPointF origin_;                   // pixel position of (0, 0) mm
    bool fitted_ = true;               // follows the content until the user zooms or moves it
    std::optional<QPointF> dragFrom_;  // pixel where the drag last was
};

}  // namespace ui
