// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every SVG file of ours shares: 1:1 in millimetres (width and height in mm, a viewBox in
// mm) with a border of empty paper around the drawing, y turned to run downwards, and groups
// that Inkscape shows as layers. The pattern's file and the cutting plan's fill it.

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <vector>

#include "writers/pattern_drawing.h"

namespace writers {

// Millimetres as SVG gets them: three decimals, always with a point.
QString SvgNumber(double value);

class SvgFile {
  public:
    // Writes the preamble: the XML declaration, the namespaces, the svg element as large as
    // `extent` and the border, and `title`.
    SvgFile(const Box& extent, const QString& title);
    SvgFile(const SvgFile&) = delete;
    SvgFile& operator=(const SvgFile&) = delete;

    // Drawing coordinates (y upwards) in the file's.
    QString x(double v) const { return SvgNumber(v - left_); }
    QString y(double v) const { return SvgNumber(top_ - v); }

    QXmlStreamWriter& xml() { return xml_; }

    // A group shown as a layer: `id` for programs, `label` for the person at the layer list.
    void startLayer(const QString& id, const QString& label, const QString& style);
    void endLayer() { xml_.writeEndElement(); }

    // A path through `points`; `id` names it where it is not empty.
    void path(const std::vector<Point>& points, bool closed, const QString& id = {});

    // Closes the svg element and the document.
    QByteArray finish();

  private:
    QByteArray bytes_;
    QXmlStreamWriter xml_{&bytes_};
    double left_ = 0.0;
    double top_ = 0.0;
};

}  // namespace writers
