// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_report.h"

#include <algorithm>
#include <cstdint>

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/gore_rows.h"
#include "core/detail/number_parse.h"
#include "core/detail/phrase_layout.h"
#include "core/detail/step_layout.h"

namespace core {

using namespace detail;

namespace {

// A new page begins right after the line that brings the count to this.
constexpr std::int16_t kPageBreakCount = 50;
// Header, parameter block, four head lines, crown-ring and top-edge rows.
constexpr std::int16_t kLinesBeforeFirstStep = 12;

// The text starts in column n: n - 1 blanks before it.
std::string Indented(int n, const std::string& text) {
    return std::string(static_cast<std::size_t>(n - 1), ' ') + text;
}

// Every number in the parameter block passes through here, so the values keep one common width.
std::string Column(const std::string& numberText) { return PadLeft(numberText, 6); }

std::string PageHeader(const Date& today, std::int16_t page, const Locale& locale,
                       const GoreReportPhrases& words) {
    // The header starts in column 50: 49 blanks, then the date, three blanks and the page phrase
    // with the page number filled in.
    return Indented(50, FormatDate(today, locale) + "   " + Filled(words.page, {NumberText(page)}));
}

// One line of the parameter block: label, value and unit, twice.
struct ParameterLine {
    std::string_view label1;
    // The value fields are references, so a ParameterLine may live only as long as the strings it
    // names; Build's locals outlast the AddParameterBlock call.
    const std::string& value1;
    std::string_view unit1;
    std::string_view label2;
    const std::string& value2;
    std::string_view unit2;
};

void AddParameterBlock(std::vector<std::string>& page, std::initializer_list<ParameterLine> block) {
    // The designed columns: 18 for the first label, 9 for its unit, 14 for the second label;
    // a longer phrase widens its column on every line and keeps a blank after it.
    int label1Width = 18, unit1Width = 9, label2Width = 14;
    // The first pass widens each column to fit every line, so all five lines share the same
    // columns. Each unit is measured with the blank written before it.
    for (const ParameterLine& line : block) {
        label1Width = ColumnWidth(label1Width, {line.label1}, 1);
        unit1Width = ColumnWidth(unit1Width, {" " + std::string(line.unit1)}, 1);
        label2Width = ColumnWidth(label2Width, {line.label2}, 1);
    }
    for (const ParameterLine& line : block) {
        // The second unit is not padded because it ends the line.
        page.push_back(Indented(5, PadRight(line.label1, label1Width) + line.value1 +
                                       PadRight(" " + std::string(line.unit1), unit1Width) +
                                       PadRight(line.label2, label2Width) + line.value2 + " " +
                                       std::string(line.unit2)));
    }
}

ReportPages Build(const OrvoPara& s, std::string_view stepText, const Date& today,
                  const Locale& locale, const DesignedPhrases& phrases) {
    const GoreReportPhrases& words = phrases.report;
    const UnitPhrases& units = phrases.units;
    // The first page already holds the 12 lines before the steps, so it takes 38 step rows before
    // the count reaches 50.
    std::int16_t lineCount = kLinesBeforeFirstStep;
    std::int16_t page = 1;

    auto inputColumn = [&](const std::string& text, InputField field) {
        return Column(NumberTextOf(text, locale, field));
    };
    // This uses the state's own Pi, the same one ComputeEnvelope used to turn the typed degrees
    // into radians, so the typed angle comes back.
    const std::string angle = Column(NumberText((s.Alpha * 180) / s.Pi));
    // The inputs are read again from their texts, so an unusable text stops the report and names
    // its field.
    const std::string openingRadius = inputColumn(s.OpeningRadius, InputField::OpeningRadius);
    const std::string sphereRadius = inputColumn(s.SphereRadius, InputField::SphereRadius);
    const std::string topRadius = inputColumn(s.TopRadius, InputField::TopRadius);
    // Read here first, so its range is checked before the step count's.
    const std::string goreCount = Column(NumberText(ReadGoreCount(s, locale)));
    // The derived values come from the state as the last envelope calculation left it; nothing is
    // recomputed here.
    const std::string volume = Column(NumberText(s.Volume));
    const std::string balloonRadius = Column(NumberText(s.BalloonRadius));
    const std::string height = Column(NumberText(s.Height));
    const std::string ropeLength = Column(NumberText(RoundInt(s.RopeLength)));
    const std::string maxGoreLength = Column(NumberText(RoundInt(s.MaxGoreLength)));

    // Pages start as one empty page, and each line is added to whichever page is last.
    ReportPages pages(1);
    pages.back().push_back(PageHeader(today, page, locale, words));
    const std::string& mm = units.millimetres;
    AddParameterBlock(
        pages.back(),
        {
            {words.angle, angle, units.degrees, words.volume, volume, units.cubicMetres},
            {words.openingRadius, openingRadius, mm, words.balloonRadius, balloonRadius, mm},
            {words.sphereRadius, sphereRadius, mm, words.height, height, mm},
            {words.topRadius, topRadius, mm, words.ropeLength, ropeLength, mm},
            {words.goreCount, goreCount, units.pieces, words.maxGoreLength, maxGoreLength, mm},
        });

    // The profile is read before the step text, so its errors come first. The step length divides
    // the profile's own GoreSpan.
    const GoreProfile profile = ReadGoreProfile(s, locale);
    const StepLayout layout = LayoutFromText(stepText, profile.GoreSpan);
    const RowColumns columns = MakeRowColumns(phrases, words.lowerEnd);

    // The banner and the two head words stand over the number columns.
    std::string banner(static_cast<std::size_t>(columns.labelWidth + 2), ' ');
    // The banner begins two columns past the label column.
    banner += "----- " + words.headGores + " ";
    banner += std::string(
        static_cast<std::size_t>(std::max(1, RowWidth(columns) - CharCount(banner))), '-');
    std::string head;
    AppendEndingAt(head, words.headLength, LengthHeadEnd(columns));
    AppendEndingAt(head, words.headWidth, RowWidth(columns));
    // The dashes reach seven past the rows: 50 with the designed words.
    const int dashes = std::max({RowWidth(columns), CharCount(banner), CharCount(head)}) + 7;
    // A line of three blanks separates the parameter block from the table.
    pages.back().push_back("   ");
    pages.back().push_back(banner);
    pages.back().push_back(head);
    pages.back().push_back(std::string(static_cast<std::size_t>(dashes), '-'));
    // The crown-ring and top-edge rows are the last two of the 12 lines counted before the first
    // step.
    pages.back().push_back(CrownRingRow(profile, columns));
    const TopEdgeRow topEdge = MakeTopEdgeRow(profile, columns);
    pages.back().push_back(topEdge.text);

    // All step rows are built at once; their MaxGoreWidth feeds the fabric lines at the end.
    const StepRows steps = MakeStepRows(profile, layout, topEdge.width, columns);
    for (const std::string& row : steps.rows) {
        pages.back().push_back(row);
        ++lineCount;
        if (lineCount == kPageBreakCount) {
            ++page;
            // Later pages repeat neither the parameter block nor the table head.
            lineCount = 1;
            pages.emplace_back();
            pages.back().push_back(PageHeader(today, page, locale, words));
        }
    }

    // The closing lines are neither counted nor checked against the page end.
    const float maxGoreWidthMetres = static_cast<float>(steps.MaxGoreWidth) / 1000.0f;
    // Example: GoreSpan 10000 mm, width 1234 mm and 12 gores give 10 × 1.234 × 12 ≈ 148.08, shown
    // as 148. The gore count text is parsed again here, so an unusable text still stops the
    // report.
    const double fabric = ((profile.GoreSpan / 1000) * static_cast<double>(maxGoreWidthMetres)) *
                          NumberFromText(s.GoreCount, locale, InputField::GoreCount);
    // A state with no surface area shows 0 in both the area line and the weight line.
    const double area = s.SurfaceArea.value_or(0.0);
    auto& last = pages.back();
    last.push_back("   ");
    last.push_back("    " + Filled(words.stepDistance, {NumberText(RoundInt(layout.StepLength))}));
    last.push_back("   ");
    last.push_back("    " + Filled(words.fabricPerGore, {s.GoreCount}) + "   ");
    last.push_back("           " +
                   Filled(words.fabricSize, {DisplayText(profile.GoreSpan / 1000, locale),
                                             DisplayText(maxGoreWidthMetres, locale)}) +
                   " ");
    last.push_back("    " + Filled(words.fabricInAll, {DisplayText(RoundInt(fabric))}));
    last.push_back("          " + words.shortenRopes + " ");
    last.push_back("   ");
    last.push_back("          " + Filled(words.surfaceArea, {FormatTwoDecimals(area, locale)}));
    // The weight is the area times 0.06; an area of 500 gives 30.00.
    last.push_back("          " +
                   Filled(words.envelopeWeight, {FormatTwoDecimals(area * 0.06, locale)}));
    last.push_back("                 " + words.noSeamAllowance + " ");
    return pages;
}

}  // namespace

Result<ReportPages> BuildGoreReport(const OrvoPara& state, std::string_view stepText,
                                    const Date& today, const Locale& locale,
                                    const DesignedPhrases& phrases) {
    // Capture turns any failure raised while building into the error Result, so no partial pages
    // are returned.
    return Capture([&] { return Build(state, stepText, today, locale, phrases); });
}

}  // namespace core
