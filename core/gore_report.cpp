// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_report.h"

#include <cstdint>

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/gore_rows.h"
#include "core/detail/number_parse.h"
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

std::string Column(const std::string& numberText) { return PadLeft(numberText, 6); }

std::string PageHeader(const Date& today, std::int16_t page, const Locale& locale) {
    return Indented(50, FormatDate(today, locale) + "   Blatt" + NumberText(page));
}

ReportPages Build(const OrvoPara& s, std::string_view stepText, const Date& today,
                  const Locale& locale) {
    std::int16_t lineCount = kLinesBeforeFirstStep;
    std::int16_t page = 1;

    auto inputColumn = [&](const std::string& text, InputField field) {
        return Column(NumberTextOf(text, locale, field));
    };
    const std::string angle = Column(NumberText((s.Alpha * 180) / s.Pi));
    const std::string openingRadius = inputColumn(s.OpeningRadius, InputField::OpeningRadius);
    const std::string sphereRadius = inputColumn(s.SphereRadius, InputField::SphereRadius);
    const std::string topRadius = inputColumn(s.TopRadius, InputField::TopRadius);
    // Read here first, so its range is checked before the step count's.
    const std::string goreCount = Column(NumberText(ReadGoreCount(s, locale)));
    const std::string volume = Column(NumberText(s.Volume));
    const std::string balloonRadius = Column(NumberText(s.BalloonRadius));
    const std::string height = Column(NumberText(s.Height));
    const std::string ropeLength = Column(NumberText(RoundInt(s.RopeLength)));
    const std::string maxGoreLength = Column(NumberText(RoundInt(s.MaxGoreLength)));

    ReportPages pages(1);
    pages.back().push_back(PageHeader(today, page, locale));
    auto parameterLine = [&](const char* label1, const std::string& value1, const char* unit1,
                             const char* label2, const std::string& value2, const char* unit2) {
        pages.back().push_back(Indented(5, label1 + value1 + unit1 + label2 + value2 + unit2));
    };
    parameterLine("Winkel Alpha      ", angle, " Grad    ", "Volumen       ", volume, " m³");
    parameterLine("Öffnungs-Radius   ", openingRadius, " mm      ", "BallonRadius  ", balloonRadius,
                  " mm");
    parameterLine("Radius der Kugel  ", sphereRadius, " mm      ", "Höhe          ", height, " mm");
    parameterLine("Top Radius        ", topRadius, " mm      ", "KorbSeillänge ", ropeLength,
                  " mm");
    parameterLine("Bahnen            ", goreCount, " Stück   ", "max.Bahnlänge ", maxGoreLength,
                  " mm");

    const GoreProfile profile = ReadGoreProfile(s, locale);
    const StepLayout layout = LayoutFromText(stepText, profile.GoreSpan);

    pages.back().push_back("   ");
    pages.back().push_back("                       ----- Bahnen -------");
    pages.back().push_back("                       Länge         Breite");
    pages.back().push_back(std::string(50, '-'));
    pages.back().push_back(CrownRingRow(profile));
    const TopEdgeRow topEdge = MakeTopEdgeRow(profile);
    pages.back().push_back(topEdge.text);

    const StepRows steps = MakeStepRows(profile, layout, topEdge.width, "  Unteres BahnenEnde ");
    for (const std::string& row : steps.rows) {
        pages.back().push_back(row);
        ++lineCount;
        if (lineCount == kPageBreakCount) {
            ++page;
            lineCount = 1;
            pages.emplace_back();
            pages.back().push_back(PageHeader(today, page, locale));
        }
    }

    // The closing lines are neither counted nor checked against the page end.
    const float maxGoreWidthMetres = static_cast<float>(steps.MaxGoreWidth) / 1000.0f;
    const double fabric = ((profile.GoreSpan / 1000) * static_cast<double>(maxGoreWidthMetres)) *
                          NumberFromText(s.GoreCount, locale, InputField::GoreCount);
    const double area = s.SurfaceArea.value_or(0.0);
    auto& last = pages.back();
    last.push_back("   ");
    last.push_back("    Berechnung für alle " + NumberText(RoundInt(layout.StepLength)) +
                   " mm vom unteren Bahnende gemessen.");
    last.push_back("   ");
    last.push_back("    Für jede der " + s.GoreCount + " Bahnen wird eine Stofffläche von   ");
    last.push_back("           " + DisplayText(profile.GoreSpan / 1000, locale) + " m  X  " +
                   DisplayText(maxGoreWidthMetres, locale) + " m benötigt. ");
    last.push_back("    Für alle Bahnen (ohne TOP) werden " + DisplayText(RoundInt(fabric)) +
                   " m² Stoff benötigt.");
    last.push_back("          Seile je nach Korbkonstruktion bis zu 25 cm kürzen ! ");
    last.push_back("   ");
    last.push_back("          Die gesamte Oberfläche des Ballons beträgt " +
                   FormatTwoDecimals(area, locale) + " m²");
    last.push_back("          und bei 60gr/m³ wiegt die Hülle " +
                   FormatTwoDecimals(area * 0.06, locale) + " Kg");
    last.push_back("                 Alle Angaben sind ohne Nahtzugabe !! ");
    return pages;
}

}  // namespace

Result<ReportPages> BuildGoreReport(const OrvoPara& state, std::string_view stepText,
                                    const Date& today, const Locale& locale) {
    return Capture([&] { return Build(state, stepText, today, locale); });
}

}  // namespace core
