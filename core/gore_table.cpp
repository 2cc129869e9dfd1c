// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_table.h"

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/gore_rows.h"
#include "core/detail/number_parse.h"
#include "core/detail/step_layout.h"
#include "core/number_format.h"

namespace core {

using namespace detail;

namespace {

GoreTable Build(const OrvoPara& state, std::string_view stepText, const Locale& locale) {
    // The step count is read before any width is computed, so an empty step box is the
    // error reported even when the gore count is unusable too.
    const StepLayout layout = LayoutFromText(stepText, GoreSpan(state, locale));
    const GoreProfile profile = ReadGoreProfile(state, locale);

    GoreTable table;
    table.Steps = layout.Steps;
    table.StepLength = layout.StepLength;
    auto& lines = table.lines;
    lines.push_back(" Bahnen                Länge         Breite");
    lines.push_back(std::string(50, '-'));
    lines.push_back(CrownRingRow(profile));
    const TopEdgeRow topEdge = MakeTopEdgeRow(profile);
    lines.push_back(topEdge.text);

    StepRows steps = MakeStepRows(profile, layout, topEdge.width, "   Untere Bahnende   ");
    table.MaxGoreWidth = steps.MaxGoreWidth;
    lines.insert(lines.end(), steps.rows.begin(), steps.rows.end());

    lines.push_back("   ");
    lines.push_back(" Berechnung für alle " + NumberText(RoundInt(layout.StepLength)) +
                    " mm vom unteren ");
    lines.push_back("           Bahnende gemessen.");
    lines.push_back("   ");
    lines.push_back("Für jede der " + state.GoreCount + " Bahnen wird eine Stofffläche von   ");
    lines.push_back("        " + DisplayText(profile.GoreSpan / 1000, locale) + " m  X  " +
                    DisplayText(table.MaxGoreWidth / 1000.0, locale) + " m benötigt.");
    lines.push_back("   ");
    lines.push_back("      Alle Angaben sind ohne Nahtzugabe !! ");
    lines.push_back("   ");
    lines.push_back("        Seile je nach Korbkonstruktion     ");
    lines.push_back("            bis zu 25 cm kürzen ! ");
    return table;
}

}  // namespace

Result<GoreTable> BuildGoreTable(const OrvoPara& state, std::string_view stepText,
                                 const Locale& locale) {
    return Capture([&] { return Build(state, stepText, locale); });
}

}  // namespace core
