// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_svg.h"

#include <QString>
#include <QXmlStreamWriter>

#include "texts/plan_texts.h"
#include "writers/svg_document.h"

namespace writers {

namespace {

void WriteText(SvgFile& svg, Point at, double height, const QString& text) {
    QXmlStreamWriter& xml = svg.xml();
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), svg.x(at.x));
    xml.writeAttribute(QStringLiteral("y"), svg.y(at.y));
    xml.writeAttribute(QStringLiteral("font-size"), SvgNumber(height));
    xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void StartLayer(SvgFile& svg, const char* id, const char* style) {
    svg.startLayer(QLatin1String(id), texts::LayerLabel(id), QLatin1String(style));
}

}  // namespace

QByteArray PlanSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                           const core::pattern::Layout& layout,
                           const core::pattern::Material& material, const core::Locale& labels) {
    const PlanDrawing plan = BuildPlanDrawing(pieces, layout, material, labels);
    SvgFile svg(plan.extent, texts::PlanFileTitle());

    StartLayer(svg, "material", "fill:none;stroke:#808080;stroke-width:0.5");
    for (const Polyline& line : plan.material) svg.path(line.points, line.closed);
    svg.endLayer();

    StartLayer(svg, "zuschnitt", "fill:none;stroke:#000000;stroke-width:0.35");
    for (const PlanPiece& piece : plan.pieces) svg.path(piece.outline, true, piece.id);
    svg.endLayer();

    StartLayer(svg, "beschriftung",
               "fill:#000000;stroke:none;font-family:'DejaVu Sans',sans-serif");
    for (const Label& label : plan.labels) WriteText(svg, label.at, label.height, label.text);
    for (const Polyline& mark : plan.marks) svg.path(mark.points, false);
    svg.endLayer();
    return svg.finish();
}

}  // namespace writers
