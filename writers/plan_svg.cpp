// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plan_svg.h"

#include <QString>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"

namespace writers {

namespace {

using core::pattern::MaterialKind;
using core::pattern::Point;
using core::pattern::Polygon;

constexpr double kBorder = 10.0;     // mm of empty paper around the drawing
constexpr double kPieceText = 20.0;  // mm, height of a piece's label
constexpr double kSheetText = 25.0;  // mm, height of a sheet's number below it
constexpr double kMetreTick = 20.0;  // mm, length of a metre mark across the roll's edge
const QString kInkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

QString Num(double value) { return QString::number(value, 'f', 3); }

// Plan coordinates have y upwards; SVG's run downwards from the top edge.
struct Frame {
    double left;
    double top;
    QString x(double v) const { return Num(v - left); }
    QString y(double v) const { return Num(top - v); }
};

struct Extent {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    void Add(double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

void WritePath(QXmlStreamWriter& xml, const Frame& f, const Polygon& points, bool closed,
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

struct PlacedPiece {
    const core::pattern::Placement* placement;
    Polygon outline;  // in plan coordinates
};

}  // namespace

PlanOrigin SheetOrigin(int sheet, const core::pattern::Material& material) {
    if (material.kind != MaterialKind::Sheet || sheet < 1) return {};
    const double step = material.sheetWidth + kPlanSheetGap;
    const int perRow =
        std::max(1, static_cast<int>(std::floor((kPlanRowWidth + kPlanSheetGap) / step)));
    const int index = sheet - 1;
    // Rows go downwards, each leaves room for the sheet numbers below it.
    const double rowStep = material.sheetHeight + kPlanSheetGap + 2 * kSheetText;
    return {(index % perRow) * step, -(index / perRow) * rowStep};
}

QString PlanPieceId(const core::pattern::Placement& placement) {
    return QStringLiteral("g%1-%2").arg(placement.gore).arg(QString::fromStdString(placement.id));
}

QByteArray PlanSvgDocument(const std::vector<core::pattern::Piece>& pieces,
                           const core::pattern::Layout& layout,
                           const core::pattern::Material& material, const core::Locale& labels) {
    const bool roll = layout.kind == MaterialKind::Roll;
    Extent extent;
    std::vector<PlacedPiece> placed;
    for (const auto& placement : layout.placements) {
        Polygon outline =
            core::pattern::PlacedOutline(pieces[placement.piece], placement, layout.kind);
        const PlanOrigin origin = SheetOrigin(placement.sheet, material);
        for (Point& p : outline) p = {p.x + origin.x, p.y + origin.y};
        placed.push_back({&placement, std::move(outline)});
    }
    std::vector<Polygon> outlines;  // the material's lines
    if (roll) {
        const double length = layout.rollLength;
        const double width = material.rollWidth;
        outlines = {{{0, 0}, {length, 0}},
                    {{0, width}, {length, width}},
                    {{0, 0}, {0, width}},
                    {{length, 0}, {length, width}}};
        extent.Add(0, -kMetreTick - kPieceText);
        extent.Add(length, width + 2 * kPieceText);
    } else {
        for (int sheet = 1; sheet <= layout.sheets; ++sheet) {
            const PlanOrigin o = SheetOrigin(sheet, material);
            const double w = material.sheetWidth, h = material.sheetHeight;
            outlines.push_back({{o.x, o.y}, {o.x + w, o.y}, {o.x + w, o.y + h}, {o.x, o.y + h}});
            extent.Add(o.x, o.y - 2 * kSheetText);
            extent.Add(o.x + w, o.y + h);
        }
    }
    if (outlines.empty()) extent.Add(0, 0);

    const double width = extent.maxX - extent.minX + 2 * kBorder;
    const double height = extent.maxY - extent.minY + 2 * kBorder;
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
    xml.writeTextElement(QStringLiteral("title"),
                         QStringLiteral("Zuschnittplan aller Bahnen, Maßstab 1:1"));

    StartLayer(xml, "material", QStringLiteral("Material"),
               "fill:none;stroke:#808080;stroke-width:0.5");
    for (const Polygon& line : outlines) WritePath(xml, frame, line, !roll);
    xml.writeEndElement();

    StartLayer(xml, "zuschnitt", QStringLiteral("Zuschnitt"),
               "fill:none;stroke:#000000;stroke-width:0.35");
    for (const PlacedPiece& piece : placed) {
        WritePath(xml, frame, piece.outline, true, PlanPieceId(*piece.placement));
    }
    xml.writeEndElement();

    StartLayer(xml, "beschriftung", QStringLiteral("Beschriftung"),
               "fill:#000000;stroke:none;font-family:'DejaVu Sans',sans-serif");
    for (const PlacedPiece& piece : placed) {
        Extent box;
        for (const Point& p : piece.outline) box.Add(p.x, p.y);
        const auto& placement = *piece.placement;
        QString text = QStringLiteral("%1 · Bahn %2")
                           .arg(QString::fromStdString(placement.id))
                           .arg(placement.gore);
        if (placement.rotation != 0) text += QStringLiteral(" · %1°").arg(placement.rotation);
        WriteText(xml, frame,
                  {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2 - kPieceText / 3},
                  kPieceText, text);
    }
    if (roll) {
        for (int metre = 1; metre * 1000.0 <= layout.rollLength; ++metre) {
            const double x = metre * 1000.0;
            WritePath(xml, frame, {{x, 0}, {x, -kMetreTick}}, false);
            WriteText(xml, frame, {x, -kMetreTick - kPieceText}, kPieceText,
                      QStringLiteral("%1 m").arg(metre));
        }
        WriteText(
            xml, frame, {layout.rollLength / 2, material.rollWidth + kPieceText / 2}, kPieceText,
            QStringLiteral("Rollenlänge %1 m")
                .arg(QString::fromStdString(core::FixedText(layout.rollLength / 1000, 2, labels))));
    } else {
        for (int sheet = 1; sheet <= layout.sheets; ++sheet) {
            const PlanOrigin o = SheetOrigin(sheet, material);
            WriteText(xml, frame, {o.x + material.sheetWidth / 2, o.y - 1.5 * kSheetText},
                      kSheetText, QStringLiteral("Bogen %1").arg(sheet));
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace writers
