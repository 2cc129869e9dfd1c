// SPDX-License-Identifier: GPL-3.0-or-later
// The material layout, checked with the placed polygons themselves: no two pieces overlap,
// the gap and the selvedge are kept, every piece lies on its sheet or between the roll's
// edges; the same inputs give the same layout; the turns obey the mode; a piece too large
// for the material is refused by name. The rows are those of the material-layout issue,
// each with its figure from the one-piece-per-lane layout that came before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/envelope.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "tests/core/test_locales.h"
#include "tests/support/layout_oracle.h"

namespace {

using core::pattern::Layout;
using core::pattern::LayoutSettings;
using core::pattern::Material;
using core::pattern::MaterialKind;
using core::pattern::Pattern;
using core::pattern::PatternSettings;
using core::pattern::Placement;
using core::pattern::Polygon;
using core::pattern::TurnMode;

struct Row {
    const char* name;
    core::EnvelopeInputs design;  // alpha, r, R, E, N
    MaterialKind kind;
    double width;   // roll width or sheet B
    double height;  // sheet H
    double before;  // roll length in m or sheet count, one piece per lane
    // Roll: a general nester's shortest, libnest2d's best of three on the same pieces in m
    // (bench/nest2d_compare), which ours must undercut. Sheets: the fewest that can hold them.
    double yardstick;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const core::EnvelopeInputs kDefault{"44", "623", "2300", "378", "12"};
const core::EnvelopeInputs kSmall{"40", "150", "550", "80", "8"};

const core::EnvelopeInputs kTwentyFour{"44", "623", "2300", "378", "24"};
const core::EnvelopeInputs kLarge{"44", "623", "3500", "378", "16"};

const Row kRows[] = {
    {"Rolle24Bahnen", kTwentyFour, MaterialKind::Roll, 1500, 0, 187.6, 95.504},
    {"Rolle16BahnenGross", kLarge, MaterialKind::Roll, 1500, 0, 298.9, 175.662},
    {"RolleVorgabe", kDefault, MaterialKind::Roll, 1500, 0, 93.8, 93.650},
    {"RolleKlein", kSmall, MaterialKind::Roll, 1000, 0, 15.2, 8.238},
    {"BogenVorgabe", kDefault, MaterialKind::Sheet, 500, 750, 324, 300},
    {"BogenKlein", kSmall, MaterialKind::Sheet, 500, 750, 24, 24},
};

Material MaterialOf(const Row& row) {
    Material m;
    m.kind = row.kind;
    if (row.kind == MaterialKind::Roll) {
        m.rollWidth = row.width;
    } else {
        m.sheetWidth = row.width;
        m.sheetHeight = row.height;
    }
    return m;
}

Pattern PatternOf(const Row& row, const LayoutSettings& settings) {
    const core::Locale locale = testing_locales::GermanComma();
    core::OrvoPara state;
    EXPECT_TRUE(core::ComputeEnvelope(row.design, state, locale).ok());
    PatternSettings ps;
    ps.material = MaterialOf(row);
    ps.layout = settings;
    const auto pattern = core::pattern::BuildPattern(state, ps, locale);
    EXPECT_TRUE(pattern.ok()) << row.name;
    return pattern.ok() ? pattern.value() : Pattern{};
}

Layout LayoutOf(const Pattern& pattern, const Row& row, const LayoutSettings& settings) {
    const auto layout = core::pattern::LayOut(pattern.pieces, pattern.goreCount, MaterialOf(row),
                                              settings, testing_locales::GermanComma());
    EXPECT_TRUE(layout.ok()) << row.name;
    return layout.ok() ? layout.value() : Layout{};
}

// Every rule of the layout, checked on the placed cutting lines.
void ExpectSound(const Pattern& pattern, const Layout& layout, const Material& material,
                 const LayoutSettings& settings, const char* name) {
    SCOPED_TRACE(name);
    for (const std::string& fault :
         testing_layout::LayoutFaults(pattern, layout, material, settings)) {
        ADD_FAILURE() << fault;
    }
}

class LayoutRows : public testing::TestWithParam<Row> {};

TEST_P(LayoutRows, KeepsEveryRuleAndBeatsTheYardstick) {
    const Row& row = GetParam();
    const LayoutSettings settings;
    const Pattern pattern = PatternOf(row, settings);
    const Layout layout = LayoutOf(pattern, row, settings);
    ExpectSound(pattern, layout, MaterialOf(row), settings, row.name);
    if (row.kind == MaterialKind::Roll) {
        EXPECT_LE(layout.rollLength / 1000, row.before);
        EXPECT_LT(layout.rollLength / 1000, row.yardstick);
    } else {
        EXPECT_LE(layout.sheets, row.before);
        EXPECT_EQ(layout.sheets, row.yardstick);
    }
    RecordProperty("roll_length_m", std::to_string(layout.rollLength / 1000));
    RecordProperty("sheets", layout.sheets);
    RecordProperty("utilisation", std::to_string(layout.utilisation));
}

INSTANTIATE_TEST_SUITE_P(LayoutTable, LayoutRows, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

// Together the rows need far less than before: the roll rows at most three quarters.
TEST(LayoutRowsTogether, RollRowsNeedAtMostThreeQuartersOfBefore) {
    const LayoutSettings settings;
    double before = 0.0, after = 0.0;
    for (const Row& row : kRows) {
        if (row.kind != MaterialKind::Roll) continue;
        before += row.before;
        after += LayoutOf(PatternOf(row, settings), row, settings).rollLength / 1000;
    }
    EXPECT_DOUBLE_EQ(before, 595.5);
    EXPECT_LE(after, 0.75 * before);
}

TEST(LayoutDeterminism, TheSameInputsGiveTheSamePlacements) {
    const LayoutSettings settings;
    for (const Row& row : {kRows[2], kRows[4]}) {
        const Pattern pattern = PatternOf(row, settings);
        const Layout a = LayoutOf(pattern, row, settings);
        const Layout b = LayoutOf(pattern, row, settings);
        ASSERT_EQ(a.placements.size(), b.placements.size());
        for (std::size_t i = 0; i < a.placements.size(); ++i) {
            const Placement& p = a.placements[i];
            const Placement& q = b.placements[i];
            EXPECT_EQ(std::tie(p.piece, p.gore, p.sheet, p.x, p.y, p.rotation),
                      std::tie(q.piece, q.gore, q.sheet, q.x, q.y, q.rotation));
        }
        EXPECT_EQ(a.rollLength, b.rollLength);
        EXPECT_EQ(a.sheets, b.sheets);
    }
}

// Other gaps and selvedges than the defaults, down to pieces that may touch.
TEST(LayoutRules, GapAndSelvedgeAreKeptAtEveryWidth) {
    struct Case {
        std::size_t row;
        double gap, selvedge;
    };
    for (const Case c :
         {Case{3, 0, 0}, Case{3, 30, 25}, Case{5, 0, 0}, Case{5, 40, 0}, Case{0, 5, 50}}) {
        LayoutSettings settings;
        settings.gap = c.gap;
        settings.selvedge = c.selvedge;
        const Row& row = kRows[c.row];
        const Pattern pattern = PatternOf(row, settings);
        ExpectSound(pattern, LayoutOf(pattern, row, settings), MaterialOf(row), settings, row.name);
    }
}

// Many pieces are nested a block of whole gores at a time, the block repeated and the gores
// left over nested on their own; a gore of hundreds of pieces (a narrow roll and wide
// allowances) is nested in runs. Every rule still holds across the seams between them.
TEST(LayoutRules, RepeatedBlocksAndLongGoresKeepEveryRule) {
    struct Case {
        const char* name;
        core::EnvelopeInputs design;
        MaterialKind kind;
        double width, height, allowance;
        bool oneGore;  // lay out a single gore of the pattern
    };
    // 450 narrow gores of one piece each on the roll, 40 gores of 11 pieces on sheets: a
    // block of 400 pieces and 36 gores, each with what is left over.
    const core::EnvelopeInputs many{"44", "623", "2300", "378", "450"};
    const core::EnvelopeInputs forty{"44", "623", "2300", "378", "40"};
    for (const Case& c :
         {Case{"450 Bahnen auf der Rolle", many, MaterialKind::Roll, 1500, 0, 10, false},
          Case{"40 Bahnen auf Bogen", forty, MaterialKind::Sheet, 500, 750, 10, false},
          Case{"eine Bahn aus Streifen", kDefault, MaterialKind::Roll, 300, 0, 200, true}}) {
        const Row row{c.name, c.design, c.kind, c.width, c.height, 0, 0};
        const core::Locale locale = testing_locales::GermanComma();
        core::OrvoPara state;
        ASSERT_TRUE(core::ComputeEnvelope(c.design, state, locale).ok());
        PatternSettings ps;
        ps.material = MaterialOf(row);
        ps.allowances = {c.allowance, c.allowance, c.allowance, c.allowance};
        auto built = core::pattern::BuildPattern(state, ps, locale);
        ASSERT_TRUE(built.ok()) << c.name;
        Pattern pattern = built.value();
        if (c.oneGore) pattern.goreCount = 1;
        EXPECT_GT(pattern.pieces.size() * pattern.goreCount, 400u) << c.name;
        const Layout layout = LayoutOf(pattern, row, ps.layout);
        ExpectSound(pattern, layout, ps.material, ps.layout, c.name);
    }
}

// The turns each mode allows, and that a piece which only fits turned gets turned.
TEST(LayoutTurns, EachModeKeepsToItsTurns) {
    const Row& small = kRows[5];
    LayoutSettings settings;
    // Cut for the sheet, piece 2 (515 × 500) lies on it only turned by a quarter.
    const Pattern sheetPattern = PatternOf(small, settings);
    const Layout onSheets = LayoutOf(sheetPattern, small, settings);
    bool quarter = false;
    for (const Placement& p : onSheets.placements) {
        EXPECT_EQ(p.turned(), sheetPattern.pieces[p.piece].turned) << p.id;
        quarter = quarter || p.turned();
    }
    EXPECT_TRUE(quarter);

    // The same pieces on a roll 510 wide without selvedge: piece 2 fits only across it.
    Material narrow;
    narrow.kind = MaterialKind::Roll;
    narrow.rollWidth = 510;
    settings.selvedge = 0;
    const auto locale = testing_locales::GermanComma();
    for (const TurnMode mode : {TurnMode::Material, TurnMode::Only180}) {
        settings.turn = mode;
        const auto refused = core::pattern::LayOut(sheetPattern.pieces, sheetPattern.goreCount,
                                                   narrow, settings, locale);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().field, core::InputField::RollWidth);
    }
    settings.turn = TurnMode::Also90;
    const auto turned = core::pattern::LayOut(sheetPattern.pieces, sheetPattern.goreCount, narrow,
                                              settings, locale);
    ASSERT_TRUE(turned.ok());
    ExpectSound(sheetPattern, turned.value(), narrow, settings, "Rolle 510");
    std::set<int> rotations;
    for (const Placement& p : turned.value().placements) rotations.insert(p.rotation);
    EXPECT_TRUE(rotations.count(90) + rotations.count(270) > 0);

    // Whole gores on large sheets and on a roll: "nach Material" and "nur 180°" stay at 0 and 180.
    Row big = small;
    big.width = 600;
    big.height = 2000;
    for (const Row& row : {big, kRows[3]}) {
        for (const TurnMode mode : {TurnMode::Material, TurnMode::Only180}) {
            if (row.kind == MaterialKind::Sheet && mode == TurnMode::Material) continue;
            LayoutSettings only;
            only.turn = mode;
            const Pattern pattern = PatternOf(row, only);
            const Layout layout = LayoutOf(pattern, row, only);
            for (const Placement& p : layout.placements) {
                EXPECT_TRUE(p.rotation == 0 || p.rotation == 180) << row.name << " " << p.id;
            }
        }
    }
}

// A piece that fits in no allowed turn names the material like the pattern does, with the
// locale's decimal separator.
TEST(LayoutErrors, APieceTooLargeNamesTheMaterial) {
    struct Case {
        core::Locale locale;
        const char* text;
    };
    for (const Case& c : {Case{testing_locales::GermanComma(), "1400,5"},
                          Case{testing_locales::GermanPoint(), "1400.5"}}) {
        // The whole gore (about 1394 mm wide with its allowances) on a roll that leaves
        // 1380,5 mm between the selvedges; lengthwise it is far longer than the roll is wide.
        Row row = kRows[1];
        row.width = 1400.5;
        Row whole = row;
        whole.kind = MaterialKind::None;
        const Pattern pattern = PatternOf(whole, LayoutSettings{});
        const auto layout = core::pattern::LayOut(pattern.pieces, pattern.goreCount,
                                                  MaterialOf(row), LayoutSettings{}, c.locale);
        ASSERT_FALSE(layout.ok());
        EXPECT_EQ(layout.error().kind, core::ErrorKind::OutOfRange);
        EXPECT_EQ(layout.error().field, core::InputField::RollWidth);
        EXPECT_EQ(layout.error().text, c.text);
    }
    // Pieces cut to lie turned by a quarter, laid out with "nur 180°": the smaller side is named.
    LayoutSettings only;
    only.turn = TurnMode::Only180;
    const Pattern turnedPieces = PatternOf(kRows[5], LayoutSettings{});
    const auto layout =
        core::pattern::LayOut(turnedPieces.pieces, turnedPieces.goreCount, MaterialOf(kRows[5]),
                              only, testing_locales::GermanComma());
    ASSERT_FALSE(layout.ok());
    EXPECT_EQ(layout.error().field, core::InputField::SheetWidth);
    EXPECT_EQ(layout.error().text, "500");
}

// With "nur 180°" on sheets the pattern cuts its pieces upright, so that they fit without a
// quarter turn; it used to cut them for a turn the layout then refused.
TEST(LayoutTurns, OnlyHalfTurnsOnSheetsCutsUprightPieces) {
    LayoutSettings only;
    only.turn = TurnMode::Only180;
    for (const Row& row : {kRows[4], kRows[5]}) {
        const Pattern pattern = PatternOf(row, only);
        for (const auto& piece : pattern.pieces) {
            EXPECT_FALSE(piece.turned) << row.name << " " << piece.id;
            EXPECT_LE(piece.width, row.width + 1e-6) << row.name << " " << piece.id;
            EXPECT_LE(piece.length, row.height + 1e-6) << row.name << " " << piece.id;
        }
        const Layout layout = LayoutOf(pattern, row, only);
        ExpectSound(pattern, layout, MaterialOf(row), only, row.name);
        for (const Placement& p : layout.placements) {
            EXPECT_TRUE(p.rotation == 0 || p.rotation == 180) << row.name << " " << p.id;
        }
    }
}

TEST(LayoutErrors, GapAndSelvedgeMustBeLengths) {
    struct Case {
        double gap, selvedge;
        core::ErrorKind kind;
        core::RangeBound bound;
    };
    const Row& row = kRows[3];
    const Pattern pattern = PatternOf(row, LayoutSettings{});
    for (const Case& c :
         {Case{-1, 10, core::ErrorKind::OutOfRange, core::RangeBound::Minimum},
          Case{10, -0.5, core::ErrorKind::OutOfRange, core::RangeBound::Minimum},
          Case{1001, 10, core::ErrorKind::OutOfRange, core::RangeBound::Maximum},
          Case{std::nan(""), 10, core::ErrorKind::Conversion, core::RangeBound::None},
          Case{10, HUGE_VAL, core::ErrorKind::Conversion, core::RangeBound::None}}) {
        LayoutSettings settings;
        settings.gap = c.gap;
        settings.selvedge = c.selvedge;
        const auto layout =
            core::pattern::LayOut(pattern.pieces, pattern.goreCount, MaterialOf(row), settings,
                                  testing_locales::GermanComma());
        ASSERT_FALSE(layout.ok()) << c.gap << " " << c.selvedge;
        EXPECT_EQ(layout.error().kind, c.kind);
        EXPECT_EQ(layout.error().bound, c.bound);
    }
}

// More than 200000 pieces in all are refused before any is placed, naming the gore count and
// the material in the locale's numbers; one piece fewer is laid out.
TEST(LayoutErrors, TooManyPiecesAreRefusedNamingGoresAndMaterial) {
    // 201 pieces of 50 × 50 mm a gore: 995 gores are 199995 pieces, 996 are 200196.
    core::pattern::Piece piece;
    piece.cut = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    std::vector<core::pattern::Piece> pieces;
    for (int i = 0; i < 201; ++i) {
        piece.id = std::to_string(i + 1);
        pieces.push_back(piece);
    }
    struct Case {
        core::Locale locale;
        MaterialKind kind;
        const char* width;
        const char* height;
    };
    for (const Case& c :
         {Case{testing_locales::GermanComma(), MaterialKind::Roll, "1000,5", ""},
          Case{testing_locales::GermanPoint(), MaterialKind::Roll, "1000.5", ""},
          Case{testing_locales::GermanComma(), MaterialKind::Sheet, "1000,5", "750"}}) {
        Material material;
        material.kind = c.kind;
        material.rollWidth = 1000.5;
        material.sheetWidth = 1000.5;
        material.sheetHeight = 750;
        const auto refused =
            core::pattern::LayOut(pieces, 996, material, LayoutSettings{}, c.locale);
        ASSERT_FALSE(refused.ok());
        const core::CalcError& error = refused.error();
        EXPECT_EQ(error.kind, core::ErrorKind::TooManyPieces);
        EXPECT_EQ(error.field, core::InputField::GoreCount);
        EXPECT_EQ(error.gores, 996);
        EXPECT_EQ(error.value, 200196);
        EXPECT_EQ(error.limit, 200000);
        EXPECT_EQ(error.materialWidth, c.width);
        EXPECT_EQ(error.materialHeight, c.height);
    }
    Material roll;
    roll.kind = MaterialKind::Roll;
    roll.rollWidth = 1000.5;
    const auto laid =
        core::pattern::LayOut(pieces, 995, roll, LayoutSettings{}, testing_locales::GermanComma());
    ASSERT_TRUE(laid.ok());
    EXPECT_EQ(laid.value().placements.size(), 199995u);
}

TEST(LayoutErrors, NoMaterialLeavesNothingToLayOut) {
    const Pattern pattern = PatternOf(kRows[2], LayoutSettings{});
    const auto layout = core::pattern::LayOut(pattern.pieces, pattern.goreCount, Material{},
                                              LayoutSettings{}, testing_locales::GermanComma());
    ASSERT_TRUE(layout.ok());
    EXPECT_TRUE(layout.value().placements.empty());
    EXPECT_EQ(layout.value().utilisation, 0.0);
}

}  // namespace
