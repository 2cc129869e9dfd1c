// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_table.h"

#include <algorithm>

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/gore_rows.h"
#include "core/detail/number_parse.h"
#include "core/detail/phrase_layout.h"
#include "core/detail/step_layout.h"
#include "core/number_format.h"

namespace core {

using namespace detail;

namespace {

// Build returns only a finished table. Any error from the helpers reaches the caller through the
// Capture in BuildGoreTable, so a caller never receives half of the lines.
GoreTable Build(const OrvoPara& state, std::string_view stepText, const Locale& locale,
                const DesignedPhrases& phrases) {
    const GoreTablePhrases& words = phrases.table;
    // The step count is read before any width is computed, so an empty step box is the
    // error reported even when the gore count is unusable too.
    const StepLayout layout = LayoutFromText(stepText, GoreSpan(state, locale));
    const GoreProfile profile = ReadGoreProfile(state, locale);
    // Every row below is laid out with these same columns, so the header words, the crown-ring
    // row, the top-edge row and the step rows line up even when a phrase widens a column.
    const RowColumns columns = MakeRowColumns(phrases, words.lowerEnd);

    GoreTable table;
    table.Steps = layout.Steps;
    table.StepLength = layout.StepLength;
    auto& lines = table.lines;
    std::string head = " " + words.headGores;
    // Each head word is placed so that it ends where its column ends: the length word at the
    // length column's end, the width word at the full row width.
    AppendEndingAt(head, words.headLength, LengthHeadEnd(columns));
    AppendEndingAt(head, words.headWidth, RowWidth(columns));
    // The dashes reach seven past the rows: 50 with the designed words.
    const int dashes = std::max(RowWidth(columns), CharCount(head)) + 7;
    lines.push_back(head);
    lines.push_back(std::string(static_cast<std::size_t>(dashes), '-'));
    lines.push_back(CrownRingRow(profile, columns));
    // The top-edge row is built before the step rows because MakeStepRows takes its width along
    // with the layout.
    const TopEdgeRow topEdge = MakeTopEdgeRow(profile, columns);
    lines.push_back(topEdge.text);

    StepRows steps = MakeStepRows(profile, layout, topEdge.width, columns);
    // MaxGoreWidth must be set here, before the fabric-size line further down reads it.
    table.MaxGoreWidth = steps.MaxGoreWidth;
    lines.insert(lines.end(), steps.rows.begin(), steps.rows.end());

    lines.push_back("   ");
    // The printed step distance is rounded with RoundInt, so halves go to the even neighbour: a
    // StepLength of 412.5 prints as 412.
    lines.push_back(" " + Filled(words.stepDistance, {NumberText(RoundInt(layout.StepLength))}) +
                    " ");
    lines.push_back("           " + words.stepDistanceEnd);
    lines.push_back("   ");
    lines.push_back(Filled(words.fabricPerGore, {state.GoreCount}) + "   ");
    // The sizes are shown in metres with the user's separator. The 1000.0 keeps the integer
    // MaxGoreWidth from losing its fraction: a width of 523 becomes 0.523, not 0.
    lines.push_back("        " +
                    Filled(words.fabricSize, {DisplayText(profile.GoreSpan / 1000, locale),
                                              DisplayText(table.MaxGoreWidth / 1000.0, locale)}));
    lines.push_back("   ");
    lines.push_back("      " + words.noSeamAllowance + " ");
    lines.push_back("   ");
    lines.push_back("        " + words.shortenRopes + "     ");
    lines.push_back("            " + words.shortenRopesEnd + " ");
    return table;
}

}  // namespace

Result<GoreTable> BuildGoreTable(const OrvoPara& state, std::string_view stepText,
                                 const Locale& locale, const DesignedPhrases& phrases) {
    return Capture([&] { return Build(state, stepText, locale, phrases); });
}

}  // namespace core
