// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/svg_writer.h"

#include <QXmlStreamWriter>

#include "texts/pattern_file_texts.h"
#include "texts/plan_texts.h"
#include "writers/layer_style.h"

namespace writers {

namespace {

constexpr double kBorder = 10.0;  // mm of empty paper around the drawing
const QString kInkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

QString Num(double value) { return QString::number(value, 'f', 3); }

QString Colour(unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

QString StrokeStyle(const LayerStyle& style) {
    QString css = QStringLiteral("fill:none;stroke:%1;stroke-width:%2")
                      .arg(Colour(style.rgb), Num(style.lineWidth));
    if (style.stroke == Stroke::Dashed) {
        css += QStringLiteral(";stroke-dasharray:%1,%2").arg(Num(kDash), Num(kDashGap));
    } else if (style.stroke == Stroke::DashDot) {
        css += QStringLiteral(";stroke-dasharray:%1,%2,%3,%2")
                   .arg(Num(kDash), Num(kDashGap), Num(kDotLength));
    }
    return css;
}

// Drawing coordinates have y upwards; SVG's run downwards from the top edge.
struct Frame {
    double left;
    double top;
    QString x(double v) const { return Num(v - left); }
    QString y(double v) const { return Num(top - v); }
};

void WritePath(QXmlStreamWriter& xml, const Frame& f, const Polyline& line) {
    QString d;
    d.reserve(static_cast<qsizetype>(line.points.size()) * 20);
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        d += (i == 0 ? QStringLiteral("M") : QStringLiteral(" L"));
        d += f.x(line.points[i].x) + QLatin1Char(' ') + f.y(line.points[i].y);
    }
    if (line.closed) d += QStringLiteral(" Z");
    xml.writeEmptyElement(QStringLiteral("path"));
    xml.writeAttribute(QStringLiteral("d"), d);
}

void WriteText(QXmlStreamWriter& xml, const Frame& f, const Label& label, unsigned rgb) {
    static const char* anchors[] = {"start", "middle", "end"};
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), f.x(label.at.x));
    xml.writeAttribute(QStringLiteral("y"), f.y(label.at.y));
    xml.writeAttribute(QStringLiteral("font-size"), Num(label.height));
    xml.writeAttribute(QStringLiteral("text-anchor"),
                       QLatin1String(anchors[static_cast<int>(label.anchor)]));
    xml.writeAttribute(QStringLiteral("style"),
                       QStringLiteral("fill:%1;stroke:none;font-family:'DejaVu Sans',sans-serif")
                           .arg(Colour(rgb)));
    xml.writeCharacters(label.text);
    xml.writeEndElement();
}

}  // namespace

QByteArray SvgDocument(const PatternDrawing& drawing, const std::vector<Label>& titleBlock) {
    const Box extent = DrawingExtent(drawing, titleBlock);
    const double width = extent.width() + 2.0 * kBorder;
    const double height = extent.height() + 2.0 * kBorder;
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
    xml.writeTextElement(QStringLiteral("title"), texts::PatternFileTitle());

    for (int index = 0; index < kLayerCount; ++index) {
        const Layer layer = static_cast<Layer>(index);
        const LayerStyle& style = kLayerStyles[index];
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("id"), QLatin1String(style.svgId));
        xml.writeAttribute(kInkscape, QStringLiteral("groupmode"), QStringLiteral("layer"));
        xml.writeAttribute(kInkscape, QStringLiteral("label"), texts::LayerLabel(style.svgId));
        xml.writeAttribute(QStringLiteral("style"), StrokeStyle(style));
        for (const auto& line : drawing.lines) {
            if (line.layer == layer) WritePath(xml, frame, line);
        }
        for (const auto& label : drawing.labels) {
            if (label.layer == layer) WriteText(xml, frame, label, style.rgb);
        }
        if (layer == Layer::Labels) {
            for (const auto& label : titleBlock) WriteText(xml, frame, label, style.rgb);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace writers
