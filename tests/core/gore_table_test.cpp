// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_format.h"
#include "tests/core/golden_rows.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using gore_designs::Design;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// The default design at 20 steps with the decimal comma.
const std::vector<std::string> kTwentySteps = golden_rows::Joined({
    {
        " Bahnen                Länge         Breite",
        "--------------------------------------------------",
    },
    golden_rows::kTwentyStepRows,
    {
        "   Untere Bahnende   " + golden_rows::kLowerEndColumns,
        "   ",
        " Berechnung für alle  370 mm vom unteren ",
        "           Bahnende gemessen.",
        "   ",
        "Für jede der 12 Bahnen wird eine Stofffläche von   ",
        "        7,408 m  X  1,401 m benötigt.",
        "   ",
        "      Alle Angaben sind ohne Nahtzugabe !! ",
        "   ",
        "        Seile je nach Korbkonstruktion     ",
        "            bis zu 25 cm kürzen ! ",
    },
});

// Builds the table in the given locale, comma by default, and expects success; on failure an empty
// table makes later checks fail.
GoreTable Built(const OrvoPara& state, const std::string& steps,
                const Locale& locale = GermanComma()) {
    const auto result = BuildGoreTable(state, steps, locale);
    EXPECT_TRUE(result.ok()) << steps;
    return result.ok() ? result.value() : GoreTable{};
}

}  // namespace

TEST(GoreTable, DefaultDesignAtTwentyStepsLineForLine) {
    // Two head lines, 21 rows, the lower-end row and 11 closing lines give 35 lines; unlike the
    // report, the table wraps the step sentence and the rope note over two lines each.
    const GoreTable table = Built(DefaultDesign(), "20");
    EXPECT_EQ(table.lines, kTwentySteps);
    // MaxGoreWidth is the widest sampled gore rounded to whole mm; step 10 alone has 1401.248.
    EXPECT_EQ(table.MaxGoreWidth, 1401);
    EXPECT_EQ(table.Steps, 20.0);
    EXPECT_DOUBLE_EQ(table.StepLength, 370.4);
    for (std::size_t i = 2; i < 24; ++i) EXPECT_EQ(CharCount(table.lines[i]), 43) << i;

    // Only the fabric line is written in the user's locale.
    std::vector<std::string> withPoint = kTwentySteps;
    // Index 29 is the fabric sentence; the rows keep their format in either locale.
    withPoint[29] = "        7.408 m  X  1.401 m benötigt.";
    EXPECT_EQ(Built(DefaultDesign(), "20", GermanPoint()).lines, withPoint);
}

TEST(GoreTable, VariantsChangeOnlyTheirLines) {
    // Summary lines counted from the end of the table.
    constexpr std::size_t kLastRow = 12, kStepLine = 10, kGoreCountLine = 7, kFabricLine = 6;
    // Counting from the end keeps indices fixed whatever the row count: in a 35-line table, 6 from
    // the end is index 29, the fabric line, and 12 from the end is index 23, the last row.
    struct Case {
        std::string topRadius, goreCount, steps;
        std::size_t lineCount;
        int maxGoreWidth;
        std::vector<std::pair<std::size_t, std::string>> lines;  // counted from the end
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"378", "12", "999", 1014, 1402, {
            {kStepLine, " Berechnung für alle  7 mm vom unteren "},
            {kFabricLine, "        7,408 m  X  1,402 m benötigt."}}},
        {"378,5", "12", "20", 35, 1401, {
            {kFabricLine, "        7,4085 m  X  1,401 m benötigt."}}},
        {"378", "12", "32", 47, 1401, {
            {kStepLine, " Berechnung für alle  232 mm vom unteren "}}},
        {"378", "12", "0.5", 15, 198, {
            {kStepLine, " Berechnung für alle  14816 mm vom unteren "},
            {kFabricLine, "        7,408 m  X  0,198 m benötigt."}}},
        {"378", "12", "-5", 15, 198, {
            {kStepLine, " Berechnung für alle -1482 mm vom unteren "},
            {kFabricLine, "        7,408 m  X  0,198 m benötigt."}}},
        {"378", "12", "1.5", 16, 1208, {
            {kLastRow, "                       2469 mm      1208 mm"},
            {kStepLine, " Berechnung für alle  4939 mm vom unteren "}}},
        {"378", " 12", "20", 35, 1401, {
            {kGoreCountLine, "Für jede der  12 Bahnen wird eine Stofffläche von   "},
            {kFabricLine, "        7,408 m  X  1,401 m benötigt."}}},
        // A whole count with a zero fraction is that count; the sentence repeats it as typed.
        {"378", "12,0", "20", 35, 1401, {
            {kGoreCountLine, "Für jede der 12,0 Bahnen wird eine Stofffläche von   "}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // 999 steps give 7408 / 999 = 7.4, printed as 7 mm, and a sampled maximum of 1402. 0.5 and
        // -5 steps sample no rows, so the only width left is the top edge's 198 and the table
        // shrinks to 2 + 2 + 11 = 15 lines; 0.5 steps are 14816 mm apart.
        const std::string name = c.topRadius + "/" + c.goreCount + "/" + c.steps;
        const GoreTable table = Built(Design(GermanComma(), c.topRadius, c.goreCount), c.steps);
        ASSERT_EQ(table.lines.size(), c.lineCount) << name;
        EXPECT_EQ(table.MaxGoreWidth, c.maxGoreWidth) << name;
        // The head and the closing notes never change.
        for (std::size_t i : {0u, 1u}) EXPECT_EQ(table.lines[i], kTwentySteps[i]) << name;
        // kTwentySteps[30] to kTwentySteps[34] are the last five closing lines, which every table
        // shares.
        for (std::size_t back = 1; back <= 5; ++back) {
            EXPECT_EQ(table.lines[table.lines.size() - back], kTwentySteps[35 - back]) << name;
        }
        for (const auto& [back, text] : c.lines) {
            EXPECT_EQ(table.lines[table.lines.size() - back], text) << name;
        }
    }
}

TEST(GoreTable, FractionalTopRadiusPushesTheTopEdgeRowRight) {
    const GoreTable table = Built(Design(GermanComma(), "378,5"), "20");
    // The Kronen Ring row shows the rounded MaxGoreLength 7787 with width 0, and the TopRand row
    // prints the span with its half, which makes that row 44 characters instead of 43.
    EXPECT_EQ(table.lines[2], "Breite am Kronen Ring  7787 mm         0 mm");
    EXPECT_EQ(table.lines[3], "Breite am TopRand     7408.5 mm       198 mm");
    EXPECT_EQ(CharCount(table.lines[3]), 44);
}

TEST(GoreTable, OnlyRowsAtTheLowerEndCarryItsLabel) {
    for (const char* steps : {"20", "999", "32", "1", "2.5"}) {
        const GoreTable table = Built(DefaultDesign(), steps);
        // The rows sit between the 4 lines above them, the head and the top-edge rows, and the 11
        // closing lines, hence size - 15.
        const std::size_t rows = table.lines.size() - 15;
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string& row = table.lines[4 + i];
            // A row is at the lower end when its distance column, characters 21 to 26, reads 0;
            // only such rows get the label, and all others start with 21 spaces.
            const bool atLowerEnd = row.substr(21, 6) == "     0";
            EXPECT_EQ(row.substr(0, 21),
                      atLowerEnd ? "   Untere Bahnende   " : std::string(21, ' '))
                << steps << " row " << i;
        }
        // With a whole step count the last row lands on distance 0, but 2.5 steps end at 7408 - 2
        // * 2963.2 = 1481.6 mm, so no row carries the label.
        const bool whole = std::string(steps) != "2.5";
        EXPECT_EQ(table.lines[3 + rows].substr(21, 6) == "     0", whole) << steps;
    }
}

TEST(GoreTable, FailuresReturnNoTable) {
    struct Case {
        std::string sphereRadius, goreCount, steps;
        ErrorKind kind;
        InputField field;
    };
    // Unlike the report, the table reads the step text before the gore count's range check, so -12
    // with step 0 names the steps field while -12 with 20 steps reports OutOfRange for the gore
    // count.
    const std::vector<Case> cases = {
        {"2300", "abc", "20", ErrorKind::Conversion, InputField::GoreCount},
        {"2300", "", "20", ErrorKind::Conversion, InputField::GoreCount},
        {"2300", "0", "20", ErrorKind::DivisionByZero, InputField::GoreCount},
        {"2300", "12", "0", ErrorKind::DivisionByZero, InputField::Steps},
        {"2300", "12", "", ErrorKind::DivisionByZero, InputField::Steps},
        {"2300", "12", "abc", ErrorKind::DivisionByZero, InputField::Steps},
        // The step box is read before any width.
        {"2300", "abc", "0", ErrorKind::DivisionByZero, InputField::Steps},
        {"2300", "-12", "20", ErrorKind::OutOfRange, InputField::GoreCount},
        {"2300", "2,5", "20", ErrorKind::OutOfRange, InputField::GoreCount},
        {"2300", "-12", "0", ErrorKind::DivisionByZero, InputField::Steps},
        // A gore wider than 32767 mm with a single gore.
        {"5000", "1", "20", ErrorKind::Overflow, InputField::None},
        // A step distance beyond 32767 mm in the summary line.
        {"2300", "12", "0.2", ErrorKind::Overflow, InputField::None},
    };
    for (const auto& c : cases) {
        const OrvoPara s = Design(GermanComma(), "378", c.goreCount, c.sphereRadius);
        const auto result = BuildGoreTable(s, c.steps, GermanComma());
        const std::string name = c.sphereRadius + "/" + c.goreCount + "/" + c.steps;
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error().kind, c.kind) << name;
        EXPECT_EQ(result.error().field, c.field) << name;
    }
}
