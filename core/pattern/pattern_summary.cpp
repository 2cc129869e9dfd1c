// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern_summary.h"
#include "core/detail/failure.h"
#include "core/detail/number_parse.h"

#include "core/lift.h"
#include "core/number_format.h"

namespace core {
using namespace core::detail;

namespace {

using pattern::MaterialKind;

std::string Count(int value) { return std::to_string(value); }

PatternSummary Build(const pattern::Pattern& pat, const pattern::PatternSettings& settings,
                     double volume, const LiftTemperatures& t, double perCubicMetre,
                     const Locale& loc) {
    const pattern::MaterialSummary& m = pat.summary;
    const std::string gores = Count(pat.goreCount) + (pat.goreCount == 1 ? " Bahn" : " Bahnen");
    PatternSummary out;
    out.lines.push_back("Stücke: " + Count(m.piecesPerGore) + " je Bahn, " + Count(m.piecesInAll) +
                        " in allen " + gores);
    switch (settings.material.kind) {
        case MaterialKind::Sheet:
            out.lines.push_back("Bögen " + DisplayText(settings.material.sheetWidth, loc) + " × " +
                                DisplayText(settings.material.sheetHeight, loc) +
                                " mm: " + Count(m.sheetsPerGore) + " je Bahn, " +
                                Count(m.sheetsInAll) + " in allen");
            break;
        case MaterialKind::Roll:
            out.lines.push_back("Rolle " + DisplayText(settings.material.rollWidth, loc) +
                                " mm breit: " + FixedText(m.rollLengthPerGore / 1000, 2, loc) +
                                " m je Bahn, " + FixedText(m.rollLengthInAll / 1000, 2, loc) +
                                " m in allen");
            break;
        case MaterialKind::None:
            out.lines.push_back("Kein Material gewählt: jede Bahn ist ein Stück");
            break;
    }
    out.lines.push_back("Materialfläche mit Zugaben: " + FixedText(m.areaPerGore, 2, loc) +
                        " m² je Bahn, " + FixedText(m.areaInAll, 2, loc) + " m² in allen");
    out.lines.push_back("Hüllengewicht: " + FixedText(m.massInAll, 3, loc) + " kg bei " +
                        DisplayText(settings.material.massPerSquareMetre, loc) + " g/m²");

    out.lift = Finite(perCubicMetre * volume);
    out.lines.push_back("Auftrieb bei " + DisplayText(t.outside, loc) + " °C außen und " +
                        DisplayText(t.inside, loc) + " °C innen: " + FixedText(out.lift, 3, loc) +
                        " kg (" + DisplayText(volume, loc) + " m³)");
    out.payload = Finite(out.lift - m.massInAll);
    out.payloadNegative = out.payload < 0;
    out.payloadLine = "Nutzlast: " + FixedText(out.payload, 3, loc) + " kg";
    return out;
}

}  // namespace

Result<PatternSummary> BuildPatternSummary(const pattern::Pattern& pattern,
                                           const pattern::PatternSettings& settings, double volume,
                                           const LiftTemperatures& temperatures,
                                           const Locale& locale) {
    return Capture([&]() -> PatternSummary {
        const Result<double> perCubicMetre =
            LiftPerCubicMetre(temperatures.outside, temperatures.inside);
        if (!perCubicMetre.ok()) throw CalcFailure(perCubicMetre.error());
        return Build(pattern, settings, volume, temperatures, perCubicMetre.value(), locale);
    });
}

}  // namespace core
