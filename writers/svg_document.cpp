// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/svg_document.h"

namespace writers {

namespace {

// The border is added on every side, so the file is 20 mm wider and 20 mm taller than the drawing.
constexpr double kBorder = 10.0;  // mm of empty paper around the drawing
const QString kInkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

}  // namespace

// QString::number ignores the locale, so a comma never appears: 12.5 gives "12.500".
QString SvgNumber(double value) { return QString::number(value, 'f', 3); }

// The file's origin sits one border left of extent.minX and one border above extent.maxY. With
// minX 0 and maxY 100, the drawing point (0, 100) lands at (10.000, 10.000) and (0, 0) at y
// 110.000.
SvgFile::SvgFile(const Box& extent, const QString& title)
    : left_(extent.minX - kBorder), top_(extent.maxY + kBorder) {
    const double width = extent.width() + 2.0 * kBorder;
    const double height = extent.height() + 2.0 * kBorder;
    xml_.setAutoFormatting(true);
    xml_.writeStartDocument();
    xml_.writeNamespace(kInkscape, QStringLiteral("inkscape"));
    xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml_.writeStartElement(QStringLiteral("svg"));
    xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml_.writeAttribute(QStringLiteral("width"), SvgNumber(width) + QStringLiteral("mm"));
    xml_.writeAttribute(QStringLiteral("height"), SvgNumber(height) + QStringLiteral("mm"));
    // Width and height in mm that match the viewBox numbers make one user unit one millimetre.
    xml_.writeAttribute(QStringLiteral("viewBox"),
                        QStringLiteral("0 0 %1 %2").arg(SvgNumber(width), SvgNumber(height)));
    xml_.writeTextElement(QStringLiteral("title"), title);
}

void SvgFile::startLayer(const QString& id, const QString& label, const QString& style) {
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    xml_.writeAttribute(kInkscape, QStringLiteral("groupmode"), QStringLiteral("layer"));
    xml_.writeAttribute(kInkscape, QStringLiteral("label"), label);
    xml_.writeAttribute(QStringLiteral("style"), style);
}

// Builds "M x y L x y …" in file coordinates, with about 20 characters reserved per point; an
// empty list of points gives an empty d.
void SvgFile::path(const std::vector<Point>& points, bool closed, const QString& id) {
    QString d;
    d.reserve(static_cast<qsizetype>(points.size()) * 20);
    for (std::size_t i = 0; i < points.size(); ++i) {
        d += (i == 0 ? QStringLiteral("M") : QStringLiteral(" L"));
        d += x(points[i].x) + QLatin1Char(' ') + y(points[i].y);
    }
    if (closed) d += QStringLiteral(" Z");
    xml_.writeEmptyElement(QStringLiteral("path"));
    if (!id.isEmpty()) xml_.writeAttribute(QStringLiteral("id"), id);
    xml_.writeAttribute(QStringLiteral("d"), d);
}

QByteArray SvgFile::finish() {
    // This closes the svg element only if every layer was ended; writeEndDocument then closes
    // anything still open.
    xml_.writeEndElement();
    xml_.writeEndDocument();
    return bytes_;
}

}  // namespace writers
