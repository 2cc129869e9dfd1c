// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_texts.h"

#include <cmath>

#include "core/number_format.h"
#include "texts/detail/words.h"

namespace texts {
namespace {

// The tr context Schnittmuster groups the summary and side-view words in the catalogues.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Schnittmuster)
};

using detail::Fixed;
using detail::Shown;

}  // namespace

// The lines come in a fixed order: pieces, the optional half-gore and centre-seam lines, then the
// material and its layout rules, then area, mass and lift.
QStringList SummaryLines(const core::PatternSummary& s, const core::Locale& loc,
                         NoLayout noLayout) {
    using core::pattern::MaterialKind;
    const core::pattern::MaterialSummary& m = s.material;
    //: The number of gores: one gore, or many.
    const QString gores = s.goreCount == 1 ? Words::tr("%1 Bahn").arg(s.goreCount)
                                           : Words::tr("%1 Bahnen").arg(s.goreCount);
    // This reason is only used on a sheet or roll line whose layout is not done yet. Running, the
    // default, falls to the last branch.
    const QString why =
        noLayout == NoLayout::Cancelled ? Words::tr("Zuschnitt abgebrochen")
        : noLayout == NoLayout::Failed
            ? Words::tr("kein Zuschnitt möglich")
            //: Why the material figures are missing: cancelled, impossible, still being laid out.
            : Words::tr("Zuschnitt wird gelegt …");
    QStringList lines;
    // For 11 pieces per gore, 132 in all and 12 gores, this gives "Stücke: 11 je Bahn, 132 in
    // allen 12 Bahnen".
    lines << Words::tr("Stücke: %1 je Bahn, %2 in allen %3")
                 .arg(m.piecesPerGore)
                 .arg(m.piecesInAll)
                 .arg(gores);
    // The half-gore line appears only when at least one piece is cut on the fold or mirrored.
    if (m.foldPieces + m.mirroredPieces > 0) {
        lines << Words::tr("Halbe Bahn: %1 Stücke im Stoffbruch, %2 Stücke 2× spiegelbildlich")
                     .arg(m.foldPieces)
                     .arg(m.mirroredPieces);
    }
    if (m.centreSeamRows > 0) {
        lines << Words::tr(
                     "In %1 Reihen mit gerader Streifenzahl ist die Mitte kein Stoffbruch, "
                     "sondern eine Naht mit Überlappung, je Seite zur Hälfte")
                     .arg(m.centreSeamRows);
    }
    switch (s.chosen.kind) {
        case MaterialKind::Sheet:
            // The break leaves the sheet line without figures, and the check at 480 keeps the
            // utilisation off it as well.
            if (!m.laidOut) {
                lines << Words::tr("Bögen %1 × %2 mm: %3")
                             .arg(Shown(s.chosen.sheetWidth, loc), Shown(s.chosen.sheetHeight, loc),
                                  why);
                break;
            }
            lines << Words::tr("Bögen %1 × %2 mm: %3 je Bahn, %4 in allen")
                         .arg(Shown(s.chosen.sheetWidth, loc), Shown(s.chosen.sheetHeight, loc))
                         .arg(Shown(m.sheetsPerGore, loc))
                         .arg(m.sheetsInAll);
            break;
        case MaterialKind::Roll:
            if (!m.laidOut) {
                lines
                    << Words::tr("Rolle %1 mm breit: %2").arg(Shown(s.chosen.rollWidth, loc), why);
                break;
            }
            // The roll lengths are held in millimetres and shown in metres to two places: 58920
            // becomes Fixed(58.92, 2, loc).
            lines << Words::tr("Rolle %1 mm breit: %2 m je Bahn, %3 m in allen")
                         .arg(Shown(s.chosen.rollWidth, loc),
                              Fixed(m.rollLengthPerGore / 1000, 2, loc),
                              Fixed(m.rollLengthInAll / 1000, 2, loc));
            break;
        case MaterialKind::None:
            lines << Words::tr("Kein Material gewählt: jede Bahn ist ein Stück");
            break;
    }
    if (m.laidOut && s.chosen.kind != MaterialKind::None) {
        // The utilisation is appended to the material line just added, which is the last one. A
        // fraction of 0.734 is passed as Fixed(73.4, 0, loc).
        lines.back() += Words::tr(", Ausnutzung %1 %").arg(Fixed(m.utilisation * 100, 0, loc));
    }
    // The rules the material figures were laid out by.
    if (s.chosen.kind == MaterialKind::Roll) {
        // A roll lists both the gap and the selvedge, a sheet only the gap, and no material adds
        // no rule line.
        lines << Words::tr("Abstand zwischen Stücken %1 mm, Webkante %2 mm")
                     .arg(Shown(s.layout.gap, loc), Shown(s.layout.selvedge, loc));
    } else if (s.chosen.kind == MaterialKind::Sheet) {
        lines << Words::tr("Abstand zwischen Stücken %1 mm").arg(Shown(s.layout.gap, loc));
    }
    lines << Words::tr("Materialfläche mit Zugaben: %1 m² je Bahn, %2 m² in allen")
                 .arg(Fixed(m.areaPerGore, 2, loc), Fixed(m.areaInAll, 2, loc));
    lines << Words::tr("Hüllengewicht: %1 kg bei %2 g/m²")
                 .arg(Fixed(m.massInAll, 3, loc), Shown(s.chosen.massPerSquareMetre, loc));
    //: The lift by the fixed formula of the lift window, for comparison with the design.
    lines << Words::tr(
                 "Auftrieb wie im Fenster „Auftrieb“ bei %1 °C außen und %2 °C innen: "
                 "%3 kg (%4 m³)")
                 .arg(Shown(s.temperatures.outside, loc), Shown(s.temperatures.inside, loc),
                      Fixed(s.lift, 3, loc), Shown(std::round(s.volume * 100) / 100, loc));
    return lines;
}

QString PayloadLine(const core::Result<core::AirLift>& lift, const core::Locale& loc) {
    // A failed lift result has no payload to read, so the line names no figure and refers to the
    // lift window instead.
    if (!lift.ok()) return Words::tr("Nutzlast nach Normatmosphäre: ohne Zahl, siehe Auftrieb");
    return Words::tr("Nutzlast nach Normatmosphäre: %1 kg")
        .arg(Fixed(lift.value().payload, 3, loc));
}

QString LiftFiguresToolTip() {
    return Words::tr(
        "Die Zeile „Auftrieb wie im Fenster …“ rechnet mit der festen Formel des Fensters "
        "„Auftrieb“: Luft bei 1013,25 hPa, gleich welche Starthöhe und Luftfeuchte. Sie steht "
        "da, um mit dem Entwurf zu vergleichen.\n"
        "Die Zeile „Auftrieb nach Normatmosphäre“ nimmt den Luftdruck der Starthöhe nach der "
        "ICAO-Standardatmosphäre und die Luftfeuchte, innen wie außen. Die Nutzlast ist dieser "
        "Auftrieb weniger das Hüllengewicht, wie bei ballonschnitt-muster --summary "
        "(payload_kg).");
}

QString SideViewLabel(core::SideMeasure measure, const QString& valueText) {
    // The value text arrives already formatted, so only the caption and the unit are added here.
    switch (measure) {
        case core::SideMeasure::Height:
            return Words::tr("Höhe %1 mm").arg(valueText);
        case core::SideMeasure::GreatestRadius:
            return Words::tr("größter Radius %1 mm").arg(valueText);
        case core::SideMeasure::MouthRadius:
            return Words::tr("Öffnung r %1 mm").arg(valueText);
    }
    // A measure outside the three cases returns the value text alone, with no caption.
    return valueText;
}

}  // namespace texts
