// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/svg_writer.h"

#include <QXmlStreamWriter>

#include "texts/pattern_file_texts.h"
#include "texts/plan_texts.h"
#include "writers/layer_style.h"
#include "writers/svg_document.h"

namespace writers {

namespace {

// A 24-bit rgb value as lowercase hex padded to six digits: 0xff gives "#0000ff".
QString Colour(unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

QString StrokeStyle(const LayerStyle& style) {
    QString css = QStringLiteral("fill:none;stroke:%1;stroke-width:%2")
                      .arg(Colour(style.rgb), SvgNumber(style.lineWidth));
    // Solid lines get no dasharray; DashDot repeats dash, gap, dot, gap.
    if (style.stroke == Stroke::Dashed) {
        css += QStringLiteral(";stroke-dasharray:%1,%2").arg(SvgNumber(kDash), SvgNumber(kDashGap));
    } else if (style.stroke == Stroke::DashDot) {
        css += QStringLiteral(";stroke-dasharray:%1,%2,%3,%2")
                   .arg(SvgNumber(kDash), SvgNumber(kDashGap), SvgNumber(kDotLength));
    }
    return css;
}

void WriteText(SvgFile& svg, const Label& label, unsigned rgb) {
    // The array is indexed by the anchor's enum value, so its order must follow the Anchor enum's.
    static const char* anchors[] = {"start", "middle", "end"};
    QXmlStreamWriter& xml = svg.xml();
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), svg.x(label.at.x));
    xml.writeAttribute(QStringLiteral("y"), svg.y(label.at.y));
    xml.writeAttribute(QStringLiteral("font-size"), SvgNumber(label.height));
    xml.writeAttribute(QStringLiteral("text-anchor"),
                       QLatin1String(anchors[static_cast<int>(label.anchor)]));
    // Each text sets its own fill in the layer's colour, since the layer style has fill:none.
    xml.writeAttribute(QStringLiteral("style"),
                       QStringLiteral("fill:%1;stroke:none;font-family:'DejaVu Sans',sans-serif")
                           .arg(Colour(rgb)));
    xml.writeCharacters(label.text);
    xml.writeEndElement();
}

}  // namespace

QByteArray SvgDocument(const PatternDrawing& drawing, const std::vector<Label>& titleBlock) {
    // The extent covers the title block as well, so its labels lie inside the page.
    SvgFile svg(DrawingExtent(drawing, titleBlock), texts::PatternFileTitle());
    // One layer is written per style, in the order of kLayerStyles. Each pass scans all lines and
    // labels and keeps those of that layer, writing lines before texts.
    for (int index = 0; index < kLayerCount; ++index) {
        const Layer layer = static_cast<Layer>(index);
        const LayerStyle& style = kLayerStyles[index];
        // The id is the style's svgId; the name shown in the layer list comes from
        // texts::LayerLabel.
        svg.startLayer(QLatin1String(style.svgId), texts::LayerLabel(style.svgId),
                       StrokeStyle(style));
        for (const auto& line : drawing.lines) {
            if (line.layer == layer) svg.path(line.points, line.closed);
        }
        for (const auto& label : drawing.labels) {
            if (label.layer == layer) WriteText(svg, label, style.rgb);
        }
        // The title block goes only into the Labels layer, in that layer's colour.
        if (layer == Layer::Labels) {
            for (const auto& label : titleBlock) WriteText(svg, label, style.rgb);
        }
        svg.endLayer();
    }
    return svg.finish();
}

}  // namespace writers
