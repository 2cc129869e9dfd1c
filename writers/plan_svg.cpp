// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_svg.h"

#include <QString>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "texts/plan_texts.h"

namespace writers {

namespace {

constexpr double kBorder = 10.0;  // mm of empty paper around the drawing
const QString kInkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

QString Num(double value) { return QString::number(value, 'f', 3); }

// Plan coordinates have y upwards; SVG's run downwards from the top edge.
struct Frame {
    double left;
    double top;
    QString x(double v) const { return Num(v - left); }
    QString y(double v) const { return Num(top - v); }
};

void WritePath(QXmlStreamWriter& xml, const Frame& f, const std::vector<Point>& points, bool closed,
               const QString& id = {}) {
    QString d;
    for (std::size_t i = 0; i < points.size(); ++i) {
        d += (i == 0 ? QStringLiteral("M") : QStringLiteral(" L"));
        d += f.x(points[i].x) + QLatin1Char(' ') + f.y(points[i].y);
    }
    if (closed) d += QStringLiteral(" Z");
    xml.writeEmptyElement(QStringLiteral("path"));
    if (!id.isEmpty()) xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeAttribute(QStringLiteral("d"), d);
}

void WriteText(QXmlStreamWriter& xml, const Frame& f, Point at, double height,
               const QString& text) {
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), f.x(at.x));
    xml.writeAttribute(QStringLiteral("y"), f.y(at.y));
    xml.writeAttribute(QStringLiteral("font-size"), Num(height));
    xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void StartLayer(QXmlStreamWriter& xml, const char* id, const QString& label, const char* style) {
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), QLatin1String(id));
    xml.writeAttribute(kInkscape, QStringLiteral("groupmode"), QStringLiteral("layer"));
    xml.writeAttribute(kInkscape, QStringLiteral("label"), label);
    xml.writeAttribute(QStringLiteral("style"), QLatin1String(style));
}

}  // namespace

QByteArray PlanSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                           const core::pattern::Layout& layout,
                           const core::pattern::Material& material, const core::Locale& labels) {
    const PlanDrawing plan = BuildPlanDrawing(pieces, layout, material, labels);
    const Box& extent = plan.extent;
    const double width = extent.width() + 2 * kBorder;
    const double height = extent.height() + 2 * kBorder;
    const Frame frame{extent.minX - kBorder, extent.maxY + kBorder};

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(kInkscape, QStringLiteral("inkscape"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), Num(width) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), Num(height) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(Num(width), Num(height)));
    xml.writeTextElement(QStringLiteral("title"), texts::PlanFileTitle());

    StartLayer(xml, "material", texts::LayerLabel("material"),
               "fill:none;stroke:#808080;stroke-width:0.5");
    for (const Polyline& line : plan.material) WritePath(xml, frame, line.points, line.closed);
    xml.writeEndElement();

    StartLayer(xml, "zuschnitt", texts::LayerLabel("zuschnitt"),
               "fill:none;stroke:#000000;stroke-width:0.35");
    for (const PlanPiece& piece : plan.pieces) {
        WritePath(xml, frame, piece.outline, true, piece.id);
    }
    xml.writeEndElement();

    StartLayer(xml, "beschriftung", texts::LayerLabel("beschriftung"),
               "fill:#000000;stroke:none;font-family:'DejaVu Sans',sans-serif");
    for (const Label& label : plan.labels) {
        WriteText(xml, frame, label.at, label.height, label.text);
    }
    for (const Polyline& mark : plan.marks) WritePath(xml, frame, mark.points, false);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace writers
