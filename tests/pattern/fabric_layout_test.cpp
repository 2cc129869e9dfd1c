// SPDX-License-Identifier: GPL-3.0-or-later
// Each fabric of the colour plan on its own material, checked with the placed polygons: no
// two pieces of a fabric overlap or come closer than the gap, each lies on its own sheets or
// roll, and together the fabrics hold every piece of every gore exactly once.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <tuple>
#include <vector>

#include "core/envelope.h"
#include "core/pattern/fabric_layout.h"
#include "core/pattern/layout.h"
#include "tests/core/test_locales.h"
#include "tests/support/layout_oracle.h"

namespace {

using core::pattern::ColourPattern;
using core::pattern::Fabric;
using core::pattern::FabricGrid;
using core::pattern::MaterialKind;
using core::pattern::Pattern;
using core::pattern::PatternSettings;

// One layout case: the design inputs, the material and its size, whether half gores are cut, and
// the colour pattern with its fabric count.
struct Case {
    const char* name;
    core::EnvelopeInputs design;  // alpha, r, R, E, N
    MaterialKind kind;
    double width;   // roll width or sheet B
    double height;  // sheet H
    bool half;
    ColourPattern pattern;
    int fabrics;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// kSeven differs from kDefault only in its odd gore count of 7; kSmall is a small design of 8
// gores.
const core::EnvelopeInputs kDefault{"44", "623", "2300", "378", "12"};
const core::EnvelopeInputs kSmall{"40", "150", "550", "80", "8"};
const core::EnvelopeInputs kSeven{"44", "623", "2300", "378", "7"};

// Sets only the dimensions of the chosen material; for a roll the case's height is ignored, which
// is why roll cases pass 0.
PatternSettings SettingsOf(const Case& c) {
    PatternSettings settings;
    settings.material.kind = c.kind;
    settings.halfGore = c.half;
    settings.colours = c.pattern;
    if (c.kind == MaterialKind::Roll) {
        settings.material.rollWidth = c.width;
    } else {
        settings.material.sheetWidth = c.width;
        settings.material.sheetHeight = c.height;
    }
    return settings;
}

// Names F0, F1 … stay distinct, and weights of 20, 30, 40 … per square metre differ, so a mass
// booked to the wrong fabric would show in the mass check.
std::vector<Fabric> Fabrics(int count) {
    std::vector<Fabric> fabrics;
    for (int i = 0; i < count; ++i) {
        fabrics.push_back({"F" + std::to_string(i), {}, 20.0 + 10 * i});
    }
    return fabrics;
}

class FabricLayouts : public testing::TestWithParam<Case> {};

TEST_P(FabricLayouts, EachFabricOnItsOwnMaterialAndTogetherEveryPiece) {
    const Case& c = GetParam();
    const core::Locale locale = testing_locales::GermanComma();
    core::OrvoPara state;
    // The envelope is computed into state first; BuildPatternForLayout cuts its pattern from that
    // state and the material settings.
    ASSERT_TRUE(core::ComputeEnvelope(c.design, state, locale).ok());
    const PatternSettings settings = SettingsOf(c);
    auto built = core::pattern::BuildPatternForLayout(state, settings, locale);
    ASSERT_TRUE(built.ok());
    const Pattern& pattern = built.value();
    const std::vector<Fabric> fabrics = Fabrics(c.fabrics);
    const FabricGrid grid =
        core::pattern::PatternGrid(c.pattern, c.fabrics, pattern.goreCount, pattern.pieces);
    // LayOutFabrics must return one layout per fabric, in the order of the fabric list.
    const auto laid = core::pattern::LayOutFabrics(pattern, grid, fabrics, settings, locale);
    ASSERT_TRUE(laid.ok());
    ASSERT_EQ(laid.value().size(), fabrics.size());

    const std::vector<int> counts = core::pattern::PiecesPerFabric(grid, pattern.pieces, c.fabrics);
    // Every placement across all fabrics, keyed by piece, gore and mirrored flag; a repeated key
    // means a piece was laid out twice.
    std::set<std::tuple<std::size_t, int, bool>> all;
    int pieces = 0;
    double mass = 0.0;
    for (std::size_t f = 0; f < fabrics.size(); ++f) {
        const core::pattern::FabricLayout& fabric = laid.value()[f];
        EXPECT_EQ(fabric.pieces, counts[f]) << "fabric " << f;
        pieces += fabric.pieces;
        mass += fabric.mass;
        // The fabric's pieceArea is in square metres, matching the weight per square metre; mass
        // is their product over 1000, so 2 m² at 30 give 0.06.
        EXPECT_NEAR(fabric.mass, fabric.pieceArea * fabrics[f].massPerSquareMetre / 1000, 1e-12);
        // A fabric the plan never uses, as the third under Checker, must still appear, with no
        // placements.
        if (fabric.pieces == 0) {
            EXPECT_TRUE(fabric.layout.placements.empty());
            continue;
        }
        // Tells the oracle which pieces belong to fabric f: gores are numbered from 1, grid rows
        // from 0.
        const auto takes = [&](std::size_t piece, int gore) {
            return grid[static_cast<std::size_t>(gore - 1)][piece] == static_cast<int>(f);
        };
        const auto faults = testing_layout::LayoutFaults(pattern, fabric.layout, settings.material,
                                                         settings.layout, takes);
        // gtest evaluates the streamed message only when the expectation fails, so front() is
        // never called on an empty list.
        EXPECT_TRUE(faults.empty()) << "fabric " << f << ": " << faults.front();
        // The layout's area and the fabric's area are a factor of 10^6 apart; the tolerance is
        // relative, one part in 10^9.
        EXPECT_NEAR(fabric.layout.pieceArea / 1e6, fabric.pieceArea, 1e-9 * fabric.pieceArea);
        if (c.kind == MaterialKind::Sheet) {
            // Each fabric's sheets count from 1.
            int first = fabric.layout.sheets;
            // Starting at the sheet count and taking the lowest sheet of any placement, the first
            // sheet used must be 1, so no fabric continues another's numbering.
            for (const auto& p : fabric.layout.placements) first = std::min(first, p.sheet);
            EXPECT_EQ(first, 1);
        }
        for (const auto& p : fabric.layout.placements) {
            EXPECT_TRUE(all.insert({p.piece, p.gore, p.mirrored}).second);
        }
    }
    // Together: every piece of every gore, as the pattern counts them.
    EXPECT_EQ(pieces, pattern.summary.piecesInAll);
    // Matching both the sum of counts and the number of distinct keys shows that no piece is
    // missing and none is doubled.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(pattern.summary.piecesInAll));

    // The totals are the fabrics' sums.
    core::pattern::MaterialSummary summary = pattern.summary;
    // SumFabrics fills the totals on a copy of the summary from the fabrics' layouts, leaving the
    // pattern's own summary as built.
    core::pattern::SumFabrics(summary, laid.value(), c.kind, pattern.goreCount);
    EXPECT_NEAR(summary.massInAll, mass, 1e-12);
    int sheets = 0;
    double length = 0.0;
    for (const auto& fabric : laid.value()) {
        sheets += fabric.layout.sheets;
        length += fabric.layout.rollLength;
    }
    // Roll layouts report no sheets in total; sheet layouts sum their sheets.
    EXPECT_EQ(summary.sheetsInAll, c.kind == MaterialKind::Sheet ? sheets : 0);
    if (c.kind == MaterialKind::Roll) {
        EXPECT_DOUBLE_EQ(summary.rollLengthInAll, length);
    }
    // Utilisation is a fraction: above 0 and at most 1.
    EXPECT_GT(summary.utilisation, 0.0);
    EXPECT_LE(summary.utilisation, 1.0);
}

// Covers roll and sheets, half gores, an odd gore count and sixteen fabrics, the most CheckFabrics
// accepts.
INSTANTIATE_TEST_SUITE_P(ColourPlan, FabricLayouts,
                         testing::Values(Case{"RollGoresInTurn", kDefault, MaterialKind::Roll, 1500,
                                              0, false, ColourPattern::Gores, 2},
                                         Case{"RollRingsSmall", kSmall, MaterialKind::Roll, 300, 0,
                                              false, ColourPattern::Rings, 3},
                                         Case{"RollCheckerHalfGore", kSmall, MaterialKind::Roll,
                                              300, 0, true, ColourPattern::Checker, 3},
                                         Case{"SheetsDiagonalOddGores", kSeven, MaterialKind::Sheet,
                                              500, 750, false, ColourPattern::Diagonal, 3},
                                         Case{"SheetsRingsSmall", kSmall, MaterialKind::Sheet, 500,
                                              750, false, ColourPattern::Rings, 2},
                                         Case{"SheetsCheckerHalfGore", kSmall, MaterialKind::Sheet,
                                              500, 750, true, ColourPattern::Checker, 2},
                                         Case{"SixteenFabricsOnSheets", kSmall, MaterialKind::Sheet,
                                              500, 750, false, ColourPattern::Diagonal, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plan painted by hand with a different set of pieces in every gore still gives every
// piece once, each fabric's gores laid out one group after the other.
TEST(FabricLayouts, PaintedPlanOfUnevenGores) {
    const core::Locale locale = testing_locales::GermanComma();
    core::OrvoPara state;
    ASSERT_TRUE(core::ComputeEnvelope(kSmall, state, locale).ok());
    PatternSettings settings;
    settings.material.kind = MaterialKind::Roll;
    settings.material.rollWidth = 300;
    auto built = core::pattern::BuildPatternForLayout(state, settings, locale);
    ASSERT_TRUE(built.ok());
    const Pattern& pattern = built.value();
    // Fabric 0 everywhere, then gore index g gives its first g + 1 pieces fabric 1: gore 1 has one
    // piece of fabric 1 and each later gore one more, so the split differs from gore to gore until
    // every piece is fabric 1.
    FabricGrid grid(static_cast<std::size_t>(pattern.goreCount),
                    std::vector<int>(pattern.pieces.size(), 0));
    for (std::size_t g = 0; g < grid.size(); ++g) {
        for (std::size_t i = 0; i <= g && i < pattern.pieces.size(); ++i) grid[g][i] = 1;
    }
    const auto laid = core::pattern::LayOutFabrics(pattern, grid, Fabrics(2), settings, locale);
    ASSERT_TRUE(laid.ok());
    for (int f = 0; f < 2; ++f) {
        const auto takes = [&](std::size_t piece, int gore) {
            return grid[static_cast<std::size_t>(gore - 1)][piece] == f;
        };
        const auto faults =
            testing_layout::LayoutFaults(pattern, laid.value()[static_cast<std::size_t>(f)].layout,
                                         settings.material, settings.layout, takes);
        EXPECT_TRUE(faults.empty()) << "fabric " << f << ": " << faults.front();
    }
    // The two fabrics together hold the pattern's full piece count.
    EXPECT_EQ(laid.value()[0].pieces + laid.value()[1].pieces, pattern.summary.piecesInAll);
}

// Without material the plan still counts each fabric's pieces, and nothing is laid out.
TEST(FabricLayouts, WithoutMaterialOnlyCounts) {
    const core::Locale locale = testing_locales::GermanComma();
    core::OrvoPara state;
    ASSERT_TRUE(core::ComputeEnvelope(kDefault, state, locale).ok());
    auto built = core::pattern::BuildPatternForLayout(state, PatternSettings{}, locale);
    ASSERT_TRUE(built.ok());
    const Pattern& pattern = built.value();
    const FabricGrid grid =
        core::pattern::PatternGrid(ColourPattern::Gores, 2, pattern.goreCount, pattern.pieces);
    const auto laid =
        core::pattern::LayOutFabrics(pattern, grid, Fabrics(2), PatternSettings{}, locale);
    ASSERT_TRUE(laid.ok());
    // Twelve gores in turn over two fabrics give each fabric 6 pieces, which fits one piece per
    // gore; without material nothing is placed.
    EXPECT_EQ(laid.value()[0].pieces, 6);
    EXPECT_EQ(laid.value()[1].pieces, 6);
    EXPECT_TRUE(laid.value()[0].layout.placements.empty());
    // Alternating gores share the area equally, so fabric 0 holds half of it.
    EXPECT_NEAR(laid.value()[0].pieceArea * 2, pattern.summary.areaInAll, 1e-9);
}

}  // namespace
