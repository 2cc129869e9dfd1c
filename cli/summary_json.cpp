// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/summary_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "core/pattern/shapes.h"

namespace cli {

namespace {

// Rounded to `decimals` places; dividing by the power of ten gives the double nearest to the
// decimal value, so that JSON shows 1.7684 and not 1.7684000000000002.
double Rounded(double value, int decimals) {
    // Rounding works by scaling, for example Rounded(1.76841, 4): 1.76841 times 10000 is 17684.1,
    // std::round gives 17684, and dividing by 10000 gives 1.7684.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Writes one placement as a JSON object. "sheet" appears only for sheet material, and "mirrored"
// only when it is true, so a missing key means false. Rotation is written as it stands, without
// rounding.
QJsonObject Placed(const core::pattern::Placement& p, core::pattern::MaterialKind kind) {
    QJsonObject placed{{QStringLiteral("piece"), QString::fromStdString(p.id)},
                       {QStringLiteral("gore"), p.gore},
                       {QStringLiteral("x_mm"), Rounded(p.x, 3)},
                       {QStringLiteral("y_mm"), Rounded(p.y, 3)},
                       {QStringLiteral("rotation_deg"), p.rotation}};
    if (kind == core::pattern::MaterialKind::Sheet) placed.insert(QStringLiteral("sheet"), p.sheet);
    if (p.mirrored) placed.insert(QStringLiteral("mirrored"), true);
    return placed;
}

// Each fabric's own figures, in the fabrics' order.
QJsonArray FabricFigures(const job::ColourOutputs& colours, core::pattern::MaterialKind kind) {
    using core::pattern::MaterialKind;
    QJsonArray fabrics;
    // The loop stops at the shorter of the two lists, so a fabric with no layout, or a layout with
    // no fabric, is left out and never read past its list's end.
    for (std::size_t f = 0; f < colours.fabrics.size() && f < colours.layouts.size(); ++f) {
        const core::pattern::Fabric& fabric = colours.fabrics[f];
        const core::pattern::FabricLayout& laid = colours.layouts[f];
        QJsonObject entry{
            {QStringLiteral("name"), QString::fromStdString(fabric.name)},
            {QStringLiteral("rgb"), QString::fromStdString(ColourText(fabric.colour))},
            {QStringLiteral("pieces"), laid.pieces},
            {QStringLiteral("piece_area_m2"), Rounded(laid.pieceArea, 4)},
            {QStringLiteral("mass_kg"), Rounded(laid.mass, 4)}};
        // The material kind picks the layout figures: a sheet count for sheets, a roll length for
        // a roll, and utilisation for either. With no material, only name, colour, piece count,
        // area and mass remain.
        if (kind == MaterialKind::Sheet) entry.insert(QStringLiteral("sheets"), laid.layout.sheets);
        if (kind == MaterialKind::Roll) {
            entry.insert(QStringLiteral("roll_length_mm"), Rounded(laid.layout.rollLength, 2));
        }
        if (kind != MaterialKind::None) {
            entry.insert(QStringLiteral("utilisation"), Rounded(laid.layout.utilisation, 4));
        }
        fabrics.append(entry);
    }
    return fabrics;
}

}  // namespace

QByteArray SummaryJson(const core::pattern::Pattern& pattern,
                       const core::pattern::PatternSettings& settings,
                       const core::pattern::Layout& layout, const SummaryShape& facts,
                       const job::ColourOutputs& colours) {
    using core::pattern::MaterialKind;
    const auto& s = pattern.summary;
    QJsonArray pieces;
    for (const auto& piece : pattern.pieces) {
        QJsonObject entry{{QStringLiteral("id"), QString::fromStdString(piece.id)},
                          {QStringLiteral("length_mm"), Rounded(piece.length, 2)},
                          {QStringLiteral("width_mm"), Rounded(piece.width, 2)},
                          {QStringLiteral("turned"), piece.turned}};
        // cut_as is written only for half gores. PieceCut::OnFold becomes "fold", and every other
        // cut becomes "mirrored_pair".
        if (pattern.halfGore) {
            entry.insert(QStringLiteral("cut_as"), piece.cutAs == core::pattern::PieceCut::OnFold
                                                       ? QStringLiteral("fold")
                                                       : QStringLiteral("mirrored_pair"));
        }
        pieces.append(entry);
    }
    QJsonObject perGore{{QStringLiteral("pieces"), s.piecesPerGore},
                        {QStringLiteral("material_area_m2"), Rounded(s.areaPerGore, 4)},
                        {QStringLiteral("mass_kg"), Rounded(s.massPerGore, 4)}};
    // QJsonObject keeps its keys sorted, so the order of the inserts here and below does not
    // change the order of keys in the output.
    QJsonObject root{{QStringLiteral("gore_length_mm"), Rounded(pattern.goreLength, 2)},
                     {QStringLiteral("max_width_mm"), Rounded(pattern.maxWidth, 2)},
                     {QStringLiteral("gores"), pattern.goreCount},
                     {QStringLiteral("pieces"), pieces},
                     {QStringLiteral("pieces_in_all"), s.piecesInAll},
                     {QStringLiteral("material_area_m2"), Rounded(s.areaInAll, 4)},
                     {QStringLiteral("mass_kg"), Rounded(s.massInAll, 4)}};
    if (pattern.halfGore) {
        // Pieces drawn per gore; the rows whose centre is a seam have no fold.
        root.insert(QStringLiteral("half_gore"),
                    QJsonObject{{QStringLiteral("fold_pieces"), s.foldPieces},
                                {QStringLiteral("mirrored_pieces"), s.mirroredPieces},
                                {QStringLiteral("centre_seam_rows"), s.centreSeamRows}});
    }
    // Sheet and roll totals follow the material chosen in the settings, while gap, utilisation and
    // placements below follow the kind of the layout that was made. Per-gore figures are rounded
    // to one place, totals of roll length to two.
    if (settings.material.kind == MaterialKind::Sheet) {
        root.insert(QStringLiteral("sheets"), s.sheetsInAll);
        perGore.insert(QStringLiteral("sheets"), Rounded(s.sheetsPerGore, 1));
    } else if (settings.material.kind == MaterialKind::Roll) {
        root.insert(QStringLiteral("roll_length_mm"), Rounded(s.rollLengthInAll, 2));
        perGore.insert(QStringLiteral("roll_length_mm"), Rounded(s.rollLengthPerGore, 1));
    }
    // Gap, utilisation and placements appear only when a layout exists; the selvedge appears only
    // for a roll.
    if (layout.kind != MaterialKind::None) {
        root.insert(QStringLiteral("gap_mm"), settings.layout.gap);
        if (layout.kind == MaterialKind::Roll) {
            root.insert(QStringLiteral("selvedge_mm"), settings.layout.selvedge);
        }
        root.insert(QStringLiteral("utilisation"), Rounded(layout.utilisation, 4));
        QJsonArray placements;
        // The main layout's placements come first, with no "fabric" key. Each fabric's placements
        // follow, tagged with the fabric's index in colours.layouts, and every entry uses the main
        // layout's kind to decide whether "sheet" is written.
        for (const auto& p : layout.placements) placements.append(Placed(p, layout.kind));
        // Several fabrics: each fabric's placements in turn, its sheets counted from 1.
        for (std::size_t f = 0; f < colours.layouts.size(); ++f) {
            for (const auto& p : colours.layouts[f].layout.placements) {
                QJsonObject placed = Placed(p, layout.kind);
                placed.insert(QStringLiteral("fabric"), static_cast<int>(f));
                placements.append(placed);
            }
        }
        root.insert(QStringLiteral("placements"), placements);
    }
    // The per-fabric figures come from FabricFigures, which reads colours.fabrics and
    // colours.layouts side by side.
    if (colours.several())
        root.insert(QStringLiteral("fabrics"), FabricFigures(colours, layout.kind));
    root.insert(QStringLiteral("per_gore"), perGore);
    // The shape's kind is always written. Volume, surface, heights and radius appear only when
    // facts.shape is not null.
    root.insert(QStringLiteral("shape"), facts.kind);
    if (facts.shape) {
        const core::pattern::Shape& shape = *facts.shape;
        root.insert(QStringLiteral("volume_m3"), Rounded(shape.Volume(), 4));
        root.insert(QStringLiteral("surface_m2"), Rounded(shape.Surface(), 4));
        // From the mouth's plane to the crown, as built; the design's own height runs from
        // where the basket ropes meet, as its windows and report show it.
        root.insert(QStringLiteral("height_mm"), Rounded(shape.Height(), 2));
        // Only a DesignShape has a height measured to the basket ropes. For any other shape the
        // cast gives null and the key is left out. static_cast<int> drops the fraction, so 2345.8
        // becomes 2345.
        if (const auto* design = dynamic_cast<const core::pattern::DesignShape*>(&shape)) {
            root.insert(QStringLiteral("height_with_ropes_mm"),
                        static_cast<int>(design->State().Height));
        }
        root.insert(QStringLiteral("max_radius_mm"), Rounded(shape.MaxRadius(), 2));
    }
    // Lift and payload are written even without a shape, taken from facts.lift as the caller
    // computed it.
    root.insert(QStringLiteral("lift_kg"), Rounded(facts.lift.lift, 4));
    root.insert(QStringLiteral("payload_kg"), Rounded(facts.lift.payload, 4));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace cli
