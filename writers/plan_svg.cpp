// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_svg.h"

#include <QString>
#include <QXmlStreamWriter>

#include "texts/plan_texts.h"
#include "writers/svg_document.h"

namespace writers {

namespace {

// Font size and position are in drawing millimetres; Left maps to start, Right to end and any
// other anchor to middle. No fill or font is set here: the text takes both from the style of the
// layer it sits in.
void WriteText(SvgFile& svg, const Label& label) {
    QXmlStreamWriter& xml = svg.xml();
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), svg.x(label.at.x));
    xml.writeAttribute(QStringLiteral("y"), svg.y(label.at.y));
    xml.writeAttribute(QStringLiteral("font-size"), SvgNumber(label.height));
    xml.writeAttribute(QStringLiteral("text-anchor"),
                       label.anchor == Anchor::Left    ? QStringLiteral("start")
                       : label.anchor == Anchor::Right ? QStringLiteral("end")
                                                       : QStringLiteral("middle"));
    xml.writeCharacters(label.text);
    xml.writeEndElement();
}

// The plan's three layers; with `fabric` given, the ids numbered `-number` and the fabric's
// name in the labels.
void WriteLayers(SvgFile& svg, const PlanDrawing& plan, int number = 0,
                 const QString& fabric = {}) {
    // Unnumbered ids ("material") serve the single plan; the fabric file passes number i + 1,
    // giving "material-1", "material-2" and so on, with a label that names the fabric.
    const auto start = [&](const char* id, const char* style) {
        if (number == 0) {
            svg.startLayer(QLatin1String(id), texts::LayerLabel(id), QLatin1String(style));
        } else {
            svg.startLayer(QLatin1String(id) + QLatin1Char('-') + QString::number(number),
                           texts::FabricLayerLabel(id, fabric), QLatin1String(style));
        }
    };
    start("material", "fill:none;stroke:#808080;stroke-width:0.5");
    for (const Polyline& line : plan.material) svg.path(line.points, line.closed);
    svg.endLayer();

    start("zuschnitt", "fill:none;stroke:#000000;stroke-width:0.35");
    // Cutting lines are always closed, and each carries the piece's id so that a program can find
    // it.
    for (const PlanPiece& piece : plan.pieces) svg.path(piece.outline, true, piece.id);
    svg.endLayer();

    start("beschriftung", "fill:#000000;stroke:none;font-family:'DejaVu Sans',sans-serif");
    // Labels are written before the marks, all under the layer's black fill.
    for (const Label& label : plan.labels) WriteText(svg, label);
    for (const Polyline& mark : plan.marks) svg.path(mark.points, false);
    svg.endLayer();
}

}  // namespace

QByteArray PlanSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                           const core::pattern::Layout& layout,
                           const core::pattern::Material& material, const core::Locale& labels) {
    // The svg element is sized to this one drawing's extent plus the border.
    const PlanDrawing plan = BuildPlanDrawing(pieces, layout, material, labels);
    SvgFile svg(plan.extent, texts::PlanFileTitle());
    WriteLayers(svg, plan);
    return svg.finish();
}

QByteArray FabricPlansSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                                  const std::vector<FabricPlan>& fabrics,
                                  const core::pattern::Material& material,
                                  const core::Locale& labels) {
    const std::vector<PlanDrawing> plans =
        BuildFabricPlanDrawings(pieces, fabrics, material, labels);
    // All fabrics' drawings share one extent and one coordinate frame, so their layers sit in the
    // same space of the file.
    SvgFile svg(FabricPlansExtent(plans), texts::PlanFileTitle());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // Drawing i is paired with fabrics[i] by position; its layers are numbered i + 1, so none
        // takes the bare names of a single plan.
        WriteLayers(svg, plans[i], static_cast<int>(i) + 1, fabrics[i].name);
    }
    return svg.finish();
}

}  // namespace writers
