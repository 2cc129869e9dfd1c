// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/millimetre_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace writers {

namespace {

QFont FontOf(double size, bool bold, double dotsPerMm) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Millimetres become whole pixels, at least 1: 2.5 mm at 300 dpi (11.81 dots per mm) is 29.5,
    // rounded to 30.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dotsPerMm))));
    font.setBold(bold);
    return font;
}

// Every character as wide as the next, so that columns of figures stand under each other.
QFont FixedFontOf(double size, double dotsPerMm) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dotsPerMm))));
    return font;
}

// 1200 dpi expressed in dots per mm, about 47.24.
constexpr double kMeasureDotsPerMm = 1200.0 / 25.4;

}  // namespace

MillimetreCanvas::MillimetreCanvas(QPainter& painter)
    : p_(painter), k_(painter.device()->logicalDpiX() / 25.4) {}

void MillimetreCanvas::pen(unsigned rgb, double width, Stroke stroke, double along) {
    QPen pen(QColor::fromRgb(rgb), width * k_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (stroke != Stroke::Solid) {
        // Qt reads dash lengths in units of the pen's width, so the millimetres are divided by it:
        // at 0.3 mm, 6 mm becomes 20.
        QList<qreal> dashes{kDash / width, kDashGap / width};
        if (stroke == Stroke::DashDot) dashes << kDotLength / width << kDashGap / width;
        pen.setDashPattern(dashes);
        double period = 0.0;
        // The period back in mm: 9 for Dashed, 13 for DashDot.
        for (const qreal dash : dashes) period += dash * width;
        // The offset is also in pen widths, taken modulo the period: along = 20 mm on a dashed
        // line gives 2 mm, that is 6.67 widths.
        pen.setDashOffset(std::fmod(along, period) / width);
    }
    p_.setPen(pen);
    // No brush, so rectangles and polygons drawn afterwards stay outlines.
    p_.setBrush(Qt::NoBrush);
}

void MillimetreCanvas::line(double x1, double y1, double x2, double y2) {
    p_.drawLine(at(x1, y1), at(x2, y2));
}

void MillimetreCanvas::font(double size, bool bold) { p_.setFont(FontOf(size, bold, k_)); }

void MillimetreCanvas::fixedFont(double size) { p_.setFont(FixedFontOf(size, k_)); }

void MillimetreCanvas::text(double x, double y, const QString& text, Anchor anchor) {
    // The advance is measured on the painter's own device in dots and divided by k_ for mm, then
    // the anchor shifts x left by half or all of it.
    const double width = QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(text) / k_;
    if (anchor == Anchor::Centre) x -= width / 2.0;
    if (anchor == Anchor::Right) x -= width;
    p_.drawText(at(x, y), text);
}

double TextWidth(const QString& text, double size, bool bold) {
    // A 1200 dpi font with no painter or device, so the width depends only on text, size and
    // weight.
    return QFontMetricsF(FontOf(size, bold, kMeasureDotsPerMm)).horizontalAdvance(text) /
           kMeasureDotsPerMm;
}

double FixedTextWidth(const QString& text, double size) {
    return QFontMetricsF(FixedFontOf(size, kMeasureDotsPerMm)).horizontalAdvance(text) /
           kMeasureDotsPerMm;
}

}  // namespace writers
