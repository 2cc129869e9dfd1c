// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gore_table.h"
#include "tests/core/golden_rows.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using gore_designs::Design;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// A fixed print date makes the header line of every page predictable.
const Date kMonday{2023, 12, 11};

// The default design at 20 steps, area 86.0306, decimal comma, printed on that Monday.
const std::vector<std::string> kSamplePage = golden_rows::Joined({
    {
        "                                                 Mo,11.Dez.2023   Blatt 1",
        "    Winkel Alpha          44 Grad    Volumen         76.2 m³",
        "    Öffnungs-Radius      623 mm      BallonRadius    2678 mm",
        "    Radius der Kugel    2300 mm      Höhe            6002 mm",
        "    Top Radius           378 mm      KorbSeillänge    897 mm",
        "    Bahnen                12 Stück   max.Bahnlänge   7786 mm",
        "   ",
        "                       ----- Bahnen -------",
        "                       Länge         Breite",
        "--------------------------------------------------",
    },
    golden_rows::kTwentyStepRows,
    {
        "  Unteres BahnenEnde " + golden_rows::kLowerEndColumns,
        "   ",
        "    Berechnung für alle  370 mm vom unteren Bahnende gemessen.",
        "   ",
        "    Für jede der 12 Bahnen wird eine Stofffläche von   ",
        "           7,408 m  X  1,401 m benötigt. ",
        "    Für alle Bahnen (ohne TOP) werden 125 m² Stoff benötigt.",
        "          Seile je nach Korbkonstruktion bis zu 25 cm kürzen ! ",
        "   ",
        "          Die gesamte Oberfläche des Ballons beträgt 86,03 m²",
        "          und bei 60gr/m³ wiegt die Hülle 5,16 Kg",
        "                 Alle Angaben sind ohne Nahtzugabe !! ",
    },
});

// The lines that follow the lower-end row: a blank, the step sentence, a blank, two fabric lines,
// the fabric total, the rope note, a blank, area, weight and the seam note.
constexpr std::size_t kClosingLines = 11;

// Sets the surface area used by the area and weight sentences; 86.0306 prints as 86,03 m², and
// 86.0306 * 0.06 = 5.16 gives the weight line.
OrvoPara WithArea(OrvoPara state, std::optional<double> area = 86.0306) {
    state.SurfaceArea = area;
    return state;
}

// Expects the report to build; on failure it returns no pages, so the caller's size checks fail
// instead of reading a missing value.
ReportPages Report(const OrvoPara& state, const std::string& steps,
                   const Locale& locale = GermanComma()) {
    const auto result = BuildGoreReport(state, steps, kMonday, locale);
    EXPECT_TRUE(result.ok()) << steps;
    return result.ok() ? result.value() : ReportPages{};
}

// A page header is 49 spaces, kMonday in German form and the page number counted from 1.
std::string Header(int page) {
    return std::string(49, ' ') + "Mo,11.Dez.2023   Blatt " + std::to_string(page);
}

}  // namespace

TEST(GoreReport, SamplePageLineForLine) {
    const ReportPages pages = Report(WithArea(DefaultDesign()), "20");
    // Ten header lines, 21 rows down from the top of the gore, the lower-end row and 11 closing
    // lines make the 43 lines of a single page.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], kSamplePage);

    // Only the sentences are written in the user's locale.
    std::vector<std::string> withPoint = kSamplePage;
    withPoint[36] = "           7.408 m  X  1.401 m benötigt. ";
    withPoint[40] = "          Die gesamte Oberfläche des Ballons beträgt 86.03 m²";
    withPoint[41] = "          und bei 60gr/m³ wiegt die Hülle 5.16 Kg";
    const ReportPages point = Report(WithArea(DefaultDesign()), "20", GermanPoint());
    ASSERT_EQ(point.size(), 1u);
    EXPECT_EQ(point[0], withPoint);
}

TEST(GoreReport, PageBreaksFollowTheFiftiethLine) {
    struct Case {
        std::string steps;
        std::vector<std::size_t> pageSizes;
    };
    const std::vector<Case> cases = {
        {"20", {43}},
        {"37", {49 + kClosingLines}},     // 60 lines: no last page holds more
        {"38", {50, 1 + kClosingLines}},  // the 38th row is the 50th line
        {"40", {50, 1 + 2 + kClosingLines}},
        {"86", {50, 49 + kClosingLines}},
        {"87", {50, 50, 1 + kClosingLines}},
    };
    for (const auto& c : cases) {
        const ReportPages pages = Report(WithArea(DefaultDesign()), c.steps);
        ASSERT_EQ(pages.size(), c.pageSizes.size()) << c.steps;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].size(), c.pageSizes[p]) << c.steps << " page " << p + 1;
            EXPECT_EQ(pages[p][0], Header(static_cast<int>(p + 1))) << c.steps;
        }
    }

    const ReportPages forty = Report(WithArea(DefaultDesign()), "40");
    EXPECT_EQ(forty[0].back(), "                        370 mm       461 mm");
    EXPECT_EQ(forty[1][0], std::string(49, ' ') + "Mo,11.Dez.2023   Blatt 2");
    EXPECT_EQ(forty[1][2], "  Unteres BahnenEnde      0 mm       326 mm");
    EXPECT_EQ(forty[1][4], "    Berechnung für alle  185 mm vom unteren Bahnende gemessen.");
    EXPECT_EQ(forty[1].back(), kSamplePage.back());

    // 87 steps give 7408 / 87 = 85.15, printed as 85 mm. The lower-end row closes page 2, and the
    // fabric width on page 3 reads 1,402 m.
    const ReportPages eightySeven = Report(WithArea(DefaultDesign()), "87");
    EXPECT_EQ(eightySeven[1].back().substr(0, 21), "  Unteres BahnenEnde ");
    EXPECT_EQ(eightySeven[2][2], "    Berechnung für alle  85 mm vom unteren Bahnende gemessen.");
    EXPECT_EQ(eightySeven[2][5], "           7,408 m  X  1,402 m benötigt. ");
}

TEST(GoreReport, StepRowsAreTheTableRowsWithTheReportsLowerEndLabel) {
    // The report rows must equal the table rows from below the table's head and top-edge rows down
    // to its lower-end row, with only that row's label changed.
    for (const char* steps : {"999", "32", "2.5"}) {
        const OrvoPara state = WithArea(DefaultDesign());
        const GoreTable table = BuildGoreTable(state, steps, GermanComma()).value();
        std::vector<std::string> expected(table.lines.begin() + 4, table.lines.end() - 11);
        for (std::string& row : expected) {
            if (row.substr(0, 21) == "   Untere Bahnende   ")
                row.replace(0, 21, "  Unteres BahnenEnde ");
        }
        std::vector<std::string> rows;
        const ReportPages pages = Report(state, steps);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Skips the 10 header lines and 2 top-edge rows on page 1 and the one header line on
            // later pages, and drops the closing lines only from the last page.
            const auto first = pages[p].begin() + (p == 0 ? 12 : 1);
            const auto last = pages[p].end() - (p + 1 == pages.size() ? kClosingLines : 0);
            rows.insert(rows.end(), first, last);
        }
        EXPECT_EQ(rows, expected) << steps;
    }
}

TEST(GoreReport, VariantsChangeOnlyTheirLines) {
    struct Case {
        std::string topRadius, goreCount, sphereRadius, steps;
        std::optional<double> area;
        std::size_t lineCount;
        std::vector<std::pair<std::size_t, std::string>> lines;  // index on the only page
    };
    // Closing lines 2, 5 and 6 on a page without step rows.
    constexpr std::size_t kStep = 13, kFabric = 16, kTotal = 17;
    // clang-format off
    const std::vector<Case> cases = {
        {"378", "12", "2300", "-5", 86.0306, 23, {
            {kStep, "    Berechnung für alle -1482 mm vom unteren Bahnende gemessen."},
            {kFabric, "           7,408 m  X  0,198 m benötigt. "},
            {kTotal, "    Für alle Bahnen (ohne TOP) werden 18 m² Stoff benötigt."}}},
        {"378", "12", "2300", "1.5", 86.0306, 24, {
            {12, "                       2469 mm      1208 mm"},
            {kStep + 1, "    Berechnung für alle  4939 mm vom unteren Bahnende gemessen."},
            {kFabric + 1, "           7,408 m  X  1,208 m benötigt. "}}},
        {"378", " 12", "2300", "20", 86.0306, 43, {
            {5, "    Bahnen                12 Stück   max.Bahnlänge   7786 mm"},
            {35, "    Für jede der  12 Bahnen wird eine Stofffläche von   "},
            {37, "    Für alle Bahnen (ohne TOP) werden 125 m² Stoff benötigt."}}},
        {"378", "12", "2300", "20", 0.0, 43, {
            {40, "          Die gesamte Oberfläche des Ballons beträgt ,00 m²"},
            {41, "          und bei 60gr/m³ wiegt die Hülle ,00 Kg"}}},
        {"378", "12", "2300", "20", std::nullopt, 43, {
            {40, "          Die gesamte Oberfläche des Ballons beträgt ,00 m²"},
            {41, "          und bei 60gr/m³ wiegt die Hülle ,00 Kg"}}},
        {"378", "12", "2300,25", "20", 86.0306, 43, {
            {3, "    Radius der Kugel   2300.25 mm      Höhe            6003 mm"}}},
        {"378,5", "12", "2300", "20", 86.0306, 43, {
            {4, "    Top Radius         378.5 mm      KorbSeillänge    897 mm"},
            {11, "Breite am TopRand     7408.5 mm       198 mm"},
            {36, "           7,4085 m  X  1,401 m benötigt. "}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // With -5 steps no rows are sampled. The step prints 7408 / -5 = -1481.6 as -1482, the
        // width falls to the top edge's 0,198, and 12 * 7.408 * 0.198 gives about 17.6, printed as
        // 18 m². With 1.5 steps one row at index 12 moves the closing lines down by one.
        const std::string name =
            c.topRadius + "/" + c.goreCount + "/" + c.sphereRadius + "/" + c.steps;
        // An area of 0 and a missing area both print as ,00; a gore count typed as " 12" keeps its
        // space in the sentence, and fractional radii print with a point in the parameter block.
        const OrvoPara state =
            WithArea(Design(GermanComma(), c.topRadius, c.goreCount, c.sphereRadius), c.area);
        const ReportPages pages = Report(state, c.steps);
        ASSERT_EQ(pages.size(), 1u) << name;
        ASSERT_EQ(pages[0].size(), c.lineCount) << name;
        for (const auto& [index, text] : c.lines) EXPECT_EQ(pages[0][index], text) << name;
    }
}

TEST(GoreReport, FailuresPrintNothing) {
    struct Case {
        std::string sphereRadius, goreCount, steps;
        ErrorKind kind;
        InputField field;
    };
    // The gore count is read before the step text, so a bad count wins even with 0 steps. Overflow
    // with no field comes from one gore of a 5000 mm sphere, or from 0.2 steps, where 7408 / 0.2 =
    // 37040 exceeds 32767.
    const std::vector<Case> cases = {
        {"2300", "abc", "20", ErrorKind::Conversion, InputField::GoreCount},
        {"2300", "", "20", ErrorKind::Conversion, InputField::GoreCount},
        // The parameter block reads the gore count before the step box is read.
        {"2300", "abc", "0", ErrorKind::Conversion, InputField::GoreCount},
        {"2300", "0", "20", ErrorKind::DivisionByZero, InputField::GoreCount},
        {"2300", "-12", "20", ErrorKind::OutOfRange, InputField::GoreCount},
        {"2300", "2,5", "20", ErrorKind::OutOfRange, InputField::GoreCount},
        {"2300", "-12", "0", ErrorKind::OutOfRange, InputField::GoreCount},
        {"2300", "12", "0", ErrorKind::DivisionByZero, InputField::Steps},
        {"2300", "12", "", ErrorKind::DivisionByZero, InputField::Steps},
        {"2300", "12", "abc", ErrorKind::DivisionByZero, InputField::Steps},
        {"5000", "1", "20", ErrorKind::Overflow, InputField::None},
        {"2300", "12", "0.2", ErrorKind::Overflow, InputField::None},
    };
    for (const auto& c : cases) {
        const OrvoPara s = WithArea(Design(GermanComma(), "378", c.goreCount, c.sphereRadius));
        const auto result = BuildGoreReport(s, c.steps, kMonday, GermanComma());
        const std::string name = c.sphereRadius + "/" + c.goreCount + "/" + c.steps;
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error().kind, c.kind) << name;
        EXPECT_EQ(result.error().field, c.field) << name;
    }
}
