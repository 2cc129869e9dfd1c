// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/colour_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::ErrorKind;
using core::InputField;
using core::pattern::ColourPattern;
using core::pattern::Fabric;
using core::pattern::FabricGrid;
using core::pattern::Piece;
using core::pattern::PieceCut;

// Rows 1 … 5 with row 3 cut into two strips side by side.
std::vector<Piece> Pieces(std::vector<std::string> ids) {
    // Fills only each piece's id, moving it out of the by-value copy; every other field keeps what
    // a default Piece holds.
    std::vector<Piece> pieces;
    for (std::string& id : ids) {
        Piece piece;
        piece.id = std::move(id);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Read by RowOfPiece, these ids give rows 1, 2, 3, 3, 4, 5: six pieces per gore, so each case's
// counts add up to gores × 6, for example 12 gores give 72.
const std::vector<Piece> kSixPieces = Pieces({"1", "2", "3a", "3b", "4", "5"});

struct CountCase {
    const char* name;
    ColourPattern pattern;
    int fabrics;
    int gores;
    std::vector<int> counts;  // pieces cut of each fabric
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class PatternCounts : public testing::TestWithParam<CountCase> {};

// Checks one grid row per gore, the expected totals, and no problem from CheckGrid, which returns
// an empty result for a grid that fits.
TEST_P(PatternCounts, EachFabricGetsItsExactShare) {
    const CountCase& c = GetParam();
    const FabricGrid grid = core::pattern::PatternGrid(c.pattern, c.fabrics, c.gores, kSixPieces);
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(c.gores));
    EXPECT_EQ(core::pattern::PiecesPerFabric(grid, kSixPieces, c.fabrics), c.counts);
    EXPECT_FALSE(core::pattern::CheckGrid(grid, c.gores, kSixPieces.size(), c.fabrics));
}

// Six pieces per gore; rows 1, 2, 3, 3, 4, 5.
INSTANTIATE_TEST_SUITE_P(
    ColourPlan, PatternCounts,
    testing::Values(
        // Gores in turn, k = 2, N = 12: 6 gores of each fabric.
        CountCase{"GoresTwoOfTwelve", ColourPattern::Gores, 2, 12, {36, 36}},
        // k = 5 does not divide 12: gores 1, 6, 11 and 2, 7, 12 take the first two.
        CountCase{"GoresFiveOfTwelve", ColourPattern::Gores, 5, 12, {18, 18, 12, 12, 12}},
        // Rings, k = 3: rows 1 and 4, rows 2 and 5, and row 3's two strips.
        CountCase{"RingsThree", ColourPattern::Rings, 3, 4, {8, 8, 8}},
        CountCase{"RingsTwo", ColourPattern::Rings, 2, 7, {28, 14}},
        // Checker only ever uses the first two fabrics.
        CountCase{"CheckerOfThree", ColourPattern::Checker, 3, 2, {6, 6, 0}},
        CountCase{"CheckerOddGores", ColourPattern::Checker, 2, 3, {10, 8}},
        // Diagonal over N = k gores: each piece once in each fabric.
        CountCase{"DiagonalThree", ColourPattern::Diagonal, 3, 3, {6, 6, 6}},
        CountCase{"DiagonalTwoOfFive", ColourPattern::Diagonal, 2, 5, {16, 14}},
        CountCase{"SingleOfFour", ColourPattern::Single, 4, 5, {30, 0, 0, 0}},
        // One fabric: every pattern is fabric 0 everywhere.
        CountCase{"OneFabricGores", ColourPattern::Gores, 1, 12, {72}},
        CountCase{"OneFabricDiagonal", ColourPattern::Diagonal, 1, 999, {5994}},
        CountCase{"SixteenFabrics", ColourPattern::Gores, 16, 16, std::vector<int>(16, 6)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourPlan, FormulasPlaceEachFabric) {
    using core::pattern::PatternFabric;
    // Gore 3, row 4 with three fabrics.
    EXPECT_EQ(PatternFabric(ColourPattern::Single, 3, 3, 4), 0);
    // The expectations fit these rules: Gores takes (gore − 1) mod 3 = 2, Rings (row − 1) mod 3 =
    // 0, Checker (gore + row) mod 2 = 7 mod 2 = 1 and Diagonal (gore + row) mod 3 = 7 mod 3 = 1.
    EXPECT_EQ(PatternFabric(ColourPattern::Gores, 3, 3, 4), 2);
    EXPECT_EQ(PatternFabric(ColourPattern::Rings, 3, 3, 4), 0);
    EXPECT_EQ(PatternFabric(ColourPattern::Checker, 3, 3, 4), 1);
    EXPECT_EQ(PatternFabric(ColourPattern::Diagonal, 3, 3, 4), 1);
    // Strips of one row share their fabric.
    const FabricGrid grid = core::pattern::PatternGrid(ColourPattern::Rings, 4, 1, kSixPieces);
    // With four fabrics, rows 1 … 5 map to 0, 1, 2, 3, 0, and strips 3a and 3b both take row 3's
    // fabric 2.
    EXPECT_EQ(grid[0], (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST(ColourPlan, RowsComeFromThePieceIds) {
    // The row is the id's leading number, so a trailing letter marks a strip of that row; an empty
    // id falls back to row 1.
    EXPECT_EQ(core::pattern::RowOfPiece("1"), 1);
    EXPECT_EQ(core::pattern::RowOfPiece("3b"), 3);
    EXPECT_EQ(core::pattern::RowOfPiece("12a"), 12);
    EXPECT_EQ(core::pattern::RowOfPiece(""), 1);
}

TEST(ColourPlan, MirroredPairsCountTwice) {
    // Piece 2 is cut as a mirrored pair: with Rings over two fabrics, row 1 takes fabric 0 and row
    // 2 fabric 1, so over three gores fabric 0 gets 3 pieces and fabric 1 gets 3 × 2 = 6.
    std::vector<Piece> pieces = Pieces({"1", "2"});
    pieces[1].cutAs = PieceCut::Mirrored;
    const FabricGrid grid = core::pattern::PatternGrid(ColourPattern::Rings, 2, 3, pieces);
    EXPECT_EQ(core::pattern::PiecesPerFabric(grid, pieces, 2), (std::vector<int>{3, 6}));
}

TEST(ColourPlan, ColoursAreReadAsHexTriples) {
    // The accepted form is '#' and six hex digits in either case, read per channel (ff = 255, Aa =
    // 170); ColourText writes them back upper-case.
    const auto red = core::pattern::ColourFromText("#ff00Aa");
    ASSERT_TRUE(red.ok());
    EXPECT_EQ(red.value(), (core::pattern::Rgb{255, 0, 170}));
    EXPECT_EQ(core::pattern::ColourText(red.value()), "#FF00AA");
    for (const char* text :
         {"FF0000", "#FF000", "#FF00000", "#GG0000", "#-10000", "#+F0000", "rot", "", "# F0000"}) {
        const auto refused = core::pattern::ColourFromText(text);
        ASSERT_FALSE(refused.ok()) << text;
        EXPECT_EQ(refused.error().kind, ErrorKind::UnknownColour);
        EXPECT_EQ(refused.error().text, text);
        EXPECT_EQ(refused.error().field, InputField::Fabrics);
    }
}

TEST(ColourPlan, FabricListsKeepTheirLimits) {
    using core::pattern::CheckFabrics;
    std::vector<Fabric> fabrics;
    for (int i = 0; i < 16; ++i) fabrics.push_back({"F" + std::to_string(i), {}, 40});
    EXPECT_FALSE(CheckFabrics(fabrics));
    EXPECT_FALSE(CheckFabrics(core::pattern::DefaultFabrics(20)));

    // A seventeenth fabric goes over the limit: the error carries the count 17 and the limit 16.
    fabrics.push_back({"F16", {}, 40});
    const auto tooMany = CheckFabrics(fabrics);
    ASSERT_TRUE(tooMany);
    EXPECT_EQ(tooMany->kind, ErrorKind::TooManyFabrics);
    EXPECT_EQ(tooMany->value, 17);
    EXPECT_EQ(tooMany->limit, 16);

    // Names must be unique: two fabrics named Rot are refused even though their colour and weight
    // differ, and the error names the repeated fabric.
    const auto twice = CheckFabrics({{"Rot", {255, 0, 0}, 40}, {"Weiß", {}, 40}, {"Rot", {}, 60}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->kind, ErrorKind::DuplicateFabric);
    EXPECT_EQ(twice->text, "Rot");

    const auto none = CheckFabrics({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->kind, ErrorKind::OutOfRange);
    EXPECT_EQ(none->limit, 1);
}

TEST(ColourPlan, PaintedGridMustMatchGoresAndPieces) {
    using core::pattern::CheckGrid;
    const std::vector<Piece> pieces = Pieces({"1", "2"});
    // Three gores of two pieces using fabrics 0 and 1; CheckGrid takes the grid, the gore count,
    // the piece count and the fabric count.
    const FabricGrid painted{{1, 0}, {0, 0}, {1, 1}};
    EXPECT_FALSE(CheckGrid(painted, 3, 2, 2));

    struct Case {
        FabricGrid grid;
        int gores;
        ErrorKind kind;
    };
    // Refused: a gore count not matching the rows, a short row, rows too long, a fabric index
    // equal to the fabric count and a negative one, each naming the colour grid field.
    for (const Case& c : {Case{painted, 4, ErrorKind::GridMismatch},
                          Case{{{1, 0}, {0}, {1, 1}}, 3, ErrorKind::GridMismatch},
                          Case{{{1, 0, 0}, {0, 0, 0}}, 3, ErrorKind::GridMismatch},
                          Case{{{1, 0}, {0, 2}, {1, 1}}, 3, ErrorKind::OutOfRange},
                          Case{{{1, 0}, {0, -1}, {1, 1}}, 3, ErrorKind::OutOfRange}}) {
        const auto problem = CheckGrid(c.grid, c.gores, 2, 2);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->kind, c.kind);
        EXPECT_EQ(problem->field, InputField::ColourGrid);
    }
    const auto mismatch = CheckGrid(painted, 4, 2, 2);
    // For a gore mismatch, value counts the grid's cells, 3 × 2 = 6, and limit the cells expected,
    // 4 × 2 = 8.
    EXPECT_EQ(mismatch->value, 6);
    EXPECT_EQ(mismatch->limit, 8);
    EXPECT_EQ(mismatch->gores, 4);

    // A grid that fits is the plan; one that no longer does gives way to the pattern.
    const auto kept = core::pattern::ResolvePlan(ColourPattern::Gores, painted, 2, 3, pieces);
    EXPECT_EQ(kept.grid, painted);
    EXPECT_FALSE(kept.setAside);
    // With four gores the painted grid no longer fits, so the Gores pattern replaces it,
    // alternating fabrics 0 and 1 gore by gore, and setAside keeps the reason it was dropped.
    const auto fallen = core::pattern::ResolvePlan(ColourPattern::Gores, painted, 2, 4, pieces);
    EXPECT_EQ(fallen.grid, (FabricGrid{{0, 0}, {1, 1}, {0, 0}, {1, 1}}));
    ASSERT_TRUE(fallen.setAside);
    EXPECT_EQ(fallen.setAside->kind, ErrorKind::GridMismatch);
    EXPECT_TRUE(core::pattern::IsSingleFabric(
        core::pattern::ResolvePlan(ColourPattern::Gores, {}, 1, 4, pieces).grid));
    EXPECT_FALSE(core::pattern::IsSingleFabric(fallen.grid));
}

}  // namespace
