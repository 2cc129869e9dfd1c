// SPDX-License-Identifier: GPL-3.0-or-later
// A half gore is cut as the whole gore it opens out to: split into the same rows and strips,
// every piece fitting the material opened out, and laid out as the whole gore's pieces. So
// its roll length, sheets, areas, mass and utilisation are the whole gore's, on rolls and
// sheets, for odd strip counts (a piece on the fold) and even ones (a seam at the centre).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/envelope.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "tests/core/test_locales.h"
#include "tests/support/layout_oracle.h"

namespace {

using core::pattern::Layout;
using core::pattern::Material;
using core::pattern::MaterialKind;
using core::pattern::MaterialSummary;
using core::pattern::Pattern;
using core::pattern::PatternSettings;
using core::pattern::Piece;
using core::pattern::PieceCut;
using core::pattern::Polygon;

constexpr double kSameWithin = 0.005;  // the half gore's figures against the whole gore's

struct Row {
    const char* name;
    core::EnvelopeInputs design;  // alpha, r, R, E, N
    MaterialKind kind;
    double width;   // roll width or sheet B
    double height;  // sheet H
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const core::EnvelopeInputs kDefault{"44", "623", "2300", "378", "12"};
const core::EnvelopeInputs kSmall{"40", "150", "550", "80", "8"};

// The default gore is about 1420 mm wide with its allowances: whole on a 1500 mm roll, in
// two strips on 800 mm (an even count), three on 600 mm and on sheets; the small design's
// narrow gore takes one or two.
const Row kRows[] = {
    {"VorgabeRolle1500", kDefault, MaterialKind::Roll, 1500, 0},
    {"VorgabeRolle800", kDefault, MaterialKind::Roll, 800, 0},
    {"VorgabeRolle600", kDefault, MaterialKind::Roll, 600, 0},
    {"VorgabeBogen500x750", kDefault, MaterialKind::Sheet, 500, 750},
    {"VorgabeBogen210x297", kDefault, MaterialKind::Sheet, 210, 297},
    {"KleinRolle1000", kSmall, MaterialKind::Roll, 1000, 0},
    {"KleinRolle300", kSmall, MaterialKind::Roll, 300, 0},
    {"KleinBogen500x750", kSmall, MaterialKind::Sheet, 500, 750},
};

PatternSettings SettingsOf(const Row& row, bool half) {
    PatternSettings s;
    s.halfGore = half;
    s.material.kind = row.kind;
    s.material.massPerSquareMetre = 40;
    if (row.kind == MaterialKind::Roll) {
        s.material.rollWidth = row.width;
    } else {
        s.material.sheetWidth = row.width;
        s.material.sheetHeight = row.height;
    }
    return s;
}

struct Laid {
    Pattern pattern;
    Layout layout;
};

Laid LayOut(const Row& row, bool half) {
    const core::Locale locale = testing_locales::GermanComma();
    core::OrvoPara state;
    EXPECT_TRUE(core::ComputeEnvelope(row.design, state, locale).ok());
    const PatternSettings settings = SettingsOf(row, half);
    auto built = core::pattern::BuildPatternForLayout(state, settings, locale);
    EXPECT_TRUE(built.ok()) << row.name;
    if (!built.ok()) return {};
    Laid laid{built.value(), {}};
    const auto layout = core::pattern::LayOutPattern(laid.pattern, settings, locale);
    EXPECT_TRUE(layout.ok()) << row.name;
    if (layout.ok()) laid.layout = layout.value();
    return laid;
}

struct Extent {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    double Width() const { return x1 - x0; }
    double Length() const { return y1 - y0; }
};

Extent ExtentOf(const Polygon& polygon) {
    Extent e;
    for (const auto& p : polygon) {
        e.x0 = std::min(e.x0, p.x);
        e.y0 = std::min(e.y0, p.y);
        e.x1 = std::max(e.x1, p.x);
        e.y1 = std::max(e.y1, p.y);
    }
    return e;
}

double AreaOf(const Polygon& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Opened out, the piece lies on the material: on a roll between the selvedges (10 mm each),
// on a sheet upright or turned by a quarter.
bool FitsOpenedOut(const Piece& piece, const Material& m) {
    const Extent e = ExtentOf(core::pattern::UnfoldedOutline(piece));
    constexpr double kSlack = 1e-6;
    if (m.kind == MaterialKind::Roll) return e.Width() <= m.rollWidth - 20 + kSlack;
    return (e.Width() <= m.sheetWidth + kSlack && e.Length() <= m.sheetHeight + kSlack) ||
           (e.Width() <= m.sheetHeight + kSlack && e.Length() <= m.sheetWidth + kSlack);
}

void ExpectClose(double half, double whole, const char* what) {
    EXPECT_NEAR(half, whole, kSameWithin * std::abs(whole)) << what;
}

class HalfGoreRows : public testing::TestWithParam<Row> {};

TEST_P(HalfGoreRows, CutsAndLaysOutWhatTheWholeGoreDoes) {
    const Row& row = GetParam();
    const Laid whole = LayOut(row, false);
    const Laid half = LayOut(row, true);
    ASSERT_FALSE(half.pattern.pieces.empty());
    const Material material = SettingsOf(row, true).material;

    // The same rows: the same cuts across, the same pieces counted opened out.
    ASSERT_EQ(half.pattern.cutPositions.size(), whole.pattern.cutPositions.size());
    for (std::size_t i = 0; i < whole.pattern.cutPositions.size(); ++i) {
        EXPECT_DOUBLE_EQ(half.pattern.cutPositions[i], whole.pattern.cutPositions[i]);
    }
    const MaterialSummary& h = half.pattern.summary;
    const MaterialSummary& w = whole.pattern.summary;
    EXPECT_EQ(h.piecesPerGore, static_cast<int>(whole.pattern.pieces.size()));
    EXPECT_EQ(h.piecesPerGore, w.piecesPerGore);

    // Each drawn piece lies on the right, or across the centre on the fold; opened out it fits.
    int copies = 0;
    for (const Piece& piece : half.pattern.pieces) {
        SCOPED_TRACE(piece.id);
        EXPECT_NE(piece.cutAs, PieceCut::Single);
        EXPECT_TRUE(FitsOpenedOut(piece, material));
        const Extent drawn = ExtentOf(piece.cut);
        if (piece.cutAs == PieceCut::OnFold) {
            // Drawn from the fold outwards; opened out it is the drawn half and its mirror.
            EXPECT_NEAR(drawn.x0, 0.0, 1e-3);
            const Extent open = ExtentOf(piece.unfolded);
            EXPECT_NEAR(open.x0, -open.x1, 2e-3);
            // Each cut rounds to whole micrometres: a few hundredths of a mm² on small pieces.
            EXPECT_NEAR(AreaOf(piece.unfolded), 2 * AreaOf(piece.cut), 1e-4 * AreaOf(piece.cut));
        } else {
            // At most half the overlap reaches across a seam on the centre line.
            EXPECT_GE(drawn.x0, -material.overlap / 2 - 1e-3);
        }
        copies += core::pattern::CopiesPerGore(piece);
    }
    EXPECT_EQ(copies, h.piecesPerGore);
    EXPECT_EQ(h.foldPieces + h.mirroredPieces, static_cast<int>(half.pattern.pieces.size()));

    // The layout holds every copy, keeping every rule.
    for (const std::string& fault : testing_layout::LayoutFaults(
             half.pattern, half.layout, material, SettingsOf(row, true).layout)) {
        ADD_FAILURE() << fault;
    }
    ExpectClose(h.areaInAll, w.areaInAll, "material area");
    ExpectClose(h.areaPerGore, w.areaPerGore, "material area per gore");
    ExpectClose(h.massInAll, w.massInAll, "mass");
    ExpectClose(half.layout.pieceArea, whole.layout.pieceArea, "piece area");
    ExpectClose(half.layout.materialArea, whole.layout.materialArea, "material laid out");
    ExpectClose(h.utilisation, w.utilisation, "utilisation");
    if (row.kind == MaterialKind::Roll) {
        ExpectClose(h.rollLengthInAll, w.rollLengthInAll, "roll length");
        EXPECT_GT(h.rollLengthInAll, 0);
    } else {
        ExpectClose(h.sheetsInAll, w.sheetsInAll, "sheets");
        EXPECT_GT(h.sheetsInAll, 0);
    }
    std::cout << row.name << ": whole " << w.rollLengthInAll / 1000 << " m, " << w.sheetsInAll
              << " sheets, " << w.areaInAll << " m²; half " << h.rollLengthInAll / 1000 << " m, "
              << h.sheetsInAll << " sheets, " << h.areaInAll << " m²; " << h.foldPieces
              << " on the fold, " << h.mirroredPieces << " mirrored, " << h.centreSeamRows
              << " rows with a centre seam\n";
}

INSTANTIATE_TEST_SUITE_P(Designs, HalfGoreRows, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

// The rows above reach both kinds of centre: a fold where the strip count is odd, a seam
// where it is even; and mirrored pieces beside both.
TEST(HalfGore, RowsReachAFoldAndASeamAtTheCentre) {
    int fold = 0, seam = 0, mirrored = 0;
    for (const Row& row : kRows) {
        const Laid half = LayOut(row, true);
        fold += half.pattern.summary.foldPieces;
        seam += half.pattern.summary.centreSeamRows;
        mirrored += half.pattern.summary.mirroredPieces;
    }
    EXPECT_GT(fold, 0);
    EXPECT_GT(seam, 0);
    EXPECT_GT(mirrored, 0);
}

// Where the centre is a seam, the strip on its right reaches across by half the overlap and
// its mirror image by the other half: laid over each other they overlap by the whole.
TEST(HalfGore, ASeamAtTheCentreSharesItsOverlap) {
    const Row& row = kRows[1];  // two strips on an 800 mm roll
    const Laid half = LayOut(row, true);
    ASSERT_GT(half.pattern.summary.centreSeamRows, 0);
    const double overlap = SettingsOf(row, true).material.overlap;
    bool seen = false;
    for (const Piece& piece : half.pattern.pieces) {
        const Extent sew = ExtentOf(piece.sew);
        if (piece.cutAs != PieceCut::Mirrored || std::abs(sew.x0) > 1e-9) continue;
        EXPECT_NEAR(ExtentOf(piece.cut).x0, -overlap / 2, 0.01) << piece.id;
        seen = true;
    }
    EXPECT_TRUE(seen);
}

}  // namespace
