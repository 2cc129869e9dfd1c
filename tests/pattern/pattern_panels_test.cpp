// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting the gore into pieces that fit a sheet or a roll, and the material they take.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/pattern/pattern_measure.h"

using namespace core::pattern;
using namespace pattern_measure;

namespace {

PatternSettings OnSheets(double width, double height, double overlap) {
    PatternSettings settings;
    settings.material.kind = MaterialKind::Sheet;
    settings.material.sheetWidth = width;
    settings.material.sheetHeight = height;
    settings.material.overlap = overlap;
    return settings;
}

PatternSettings OnRoll(double width) {
    PatternSettings settings;
    settings.material.kind = MaterialKind::Roll;
    settings.material.rollWidth = width;
    return settings;
}

// The pieces of each cut across ("3" for "3a", "3b", …), in order.
std::map<int, std::vector<const Piece*>> Bands(const Pattern& pattern) {
    std::map<int, std::vector<const Piece*>> bands;
    for (const Piece& piece : pattern.pieces) {
        std::size_t digits = 0;
        while (digits < piece.id.size() &&
               std::isdigit(static_cast<unsigned char>(piece.id[digits]))) {
            ++digits;
        }
        bands[std::stoi(piece.id.substr(0, digits))].push_back(&piece);
    }
    return bands;
}

bool FitsSheet(const Box& box, double w, double h) {
    const double tolerance = 1e-6;
    return (box.x.Size() <= w + tolerance && box.y.Size() <= h + tolerance) ||
           (box.x.Size() <= h + tolerance && box.y.Size() <= w + tolerance);
}

double StripWidths(const std::vector<const Piece*>& strips, double y) {
    double sum = 0;
    for (const Piece* strip : strips) sum += Section(strip->sew, y).Size();
    return sum;
}

// Every piece fits, the pieces of a row share its cut across, strips add up to the gore's
// width, and the overlap hangs below each cut and left of each strip edge.
void ExpectPiecesJoinUp(const Pattern& pattern, const std::function<bool(const Box&)>& fits,
                        double overlap) {
    const auto bands = Bands(pattern);
    ASSERT_EQ(pattern.cutPositions.size(), bands.size() - 1);
    double sewLength = 0, sewArea = 0;
    int band = 0;
    for (const auto& [number, strips] : bands) {
        EXPECT_EQ(number, band + 1);
        const double y0 = band == 0 ? 0.0 : pattern.cutPositions[band - 1];
        const double y1 = band + 1 == static_cast<int>(bands.size()) ? pattern.goreLength
                                                                     : pattern.cutPositions[band];
        sewLength += BoundingBox(strips.front()->sew).y.Size();
        // A half gore draws the whole gore's strips from the centre on, keeping their letters.
        const char first = pattern.halfGore ? strips.front()->id.back() : 'a';
        for (std::size_t j = 0; j < strips.size(); ++j) {
            const Piece& piece = *strips[j];
            if (strips.size() > 1 || piece.id != std::to_string(number)) {
                EXPECT_EQ(piece.id, std::to_string(number) + static_cast<char>(first + j));
            }
            const Box box = BoundingBox(piece.cut);
            EXPECT_TRUE(fits(box)) << piece.id << " " << box.x.Size() << " x " << box.y.Size();
            EXPECT_NEAR(piece.width, box.x.Size(), 1e-9);
            EXPECT_NEAR(piece.length, box.y.Size(), 1e-9);
            EXPECT_NEAR(BoundingBox(piece.sew).y.low, y0, 1e-9) << piece.id;
            EXPECT_NEAR(BoundingBox(piece.sew).y.high, y1, 1e-9) << piece.id;
            sewArea += Area(piece.sew);
            // The overlap hangs below the cut on the upper piece only.
            if (band > 0) {
                EXPECT_NEAR(box.y.low, y0 - overlap, 0.001) << piece.id;
            }
            if (number < static_cast<int>(bands.size())) {
                EXPECT_NEAR(box.y.high, y1, 0.001) << piece.id;
            }
            // A strip right of another laps over it by the overlap, across its edge.
            if (j > 0) {
                const double y = (y0 + y1) / 2;
                const Point edge{Section(piece.cut, y).low, y};
                EXPECT_NEAR(Distance(edge, piece.sew), overlap, 0.05) << piece.id;
            }
        }
        // The strips add up to the gore's width, and agree with the row below at the cut.
        for (const double y : {y0, (y0 + y1) / 2, y1}) {
            EXPECT_NEAR(StripWidths(strips, y), Section(pattern.sew, y).Size(), 0.1)
                << number << " at " << y;
        }
        if (band > 0) {
            const auto& below = bands.at(number - 1);
            EXPECT_NEAR(StripWidths(strips, y0), StripWidths(below, y0), 0.1) << number;
        }
        ++band;
    }
    EXPECT_NEAR(sewLength, pattern.goreLength, 0.5);
    EXPECT_NEAR(sewArea, Area(pattern.sew), 1e-6 * Area(pattern.sew));
}

}  // namespace

TEST(Panels, TissueSheetsHoldEveryPieceAndTheyJoinUp) {
    for (const bool halfGore : {false, true}) {
        PatternSettings settings = OnSheets(500, 750, 15);
        settings.halfGore = halfGore;
        const Pattern pattern = Build(settings);
        const auto bands = Bands(pattern);
        ASSERT_GT(bands.size(), 1u);
        // One sheet for every piece cut: a half gore's mirrored piece is cut twice.
        int cut = 0;
        for (const Piece& piece : pattern.pieces) cut += CopiesPerGore(piece);
        EXPECT_EQ(pattern.summary.sheetsPerGore, cut);
        EXPECT_EQ(pattern.summary.sheetsInAll, 12 * cut);
        ExpectPiecesJoinUp(
            pattern, [](const Box& box) { return FitsSheet(box, 500, 750); }, 15);
        for (const Piece& piece : pattern.pieces) {
            // Turned where it lies on the material, opened out, only across.
            const Box open = BoundingBox(UnfoldedOutline(piece));
            EXPECT_EQ(piece.turned, !(open.x.Size() <= 500 + 1e-6 && open.y.Size() <= 750 + 1e-6));
            EXPECT_TRUE(FitsSheet(open, 500, 750)) << piece.id;
        }
        if (halfGore) {
            // Every row is drawn from the centre line outwards.
            for (const auto& [number, strips] : bands) {
                EXPECT_NEAR(BoundingBox(strips.front()->sew).x.low, 0.0, 1e-9) << number;
            }
        }
        std::cout << (halfGore ? "half gore" : "whole gore")
                  << " on 500 x 750: " << pattern.pieces.size() << " pieces in " << bands.size()
                  << " rows, " << pattern.summary.areaPerGore << " m² per gore\n";
    }
}

TEST(Panels, ARollTakesTheGoreWholeOrInStrips) {
    const Pattern wide = Build(OnRoll(1500));
    ASSERT_EQ(wide.pieces.size(), 1u);
    EXPECT_EQ(wide.pieces[0].id, "1");
    EXPECT_TRUE(wide.cutPositions.empty());
    EXPECT_LE(wide.pieces[0].width, 1500);
    EXPECT_NEAR(wide.pieces[0].length, BoundingBox(wide.cut).y.Size(), 1e-9);
    EXPECT_NEAR(wide.summary.rollLengthPerGore, wide.pieces[0].length + 10, 1e-9);
    EXPECT_NEAR(wide.summary.rollLengthInAll, 12 * (wide.pieces[0].length + 10), 1e-6);
    EXPECT_EQ(wide.summary.sheetsPerGore, 0);

    // Narrower than the gore: strips, and cuts across where a strip bends too far.
    for (const double width : {800.0, 300.0}) {
        const Pattern narrow = Build(OnRoll(width));
        ExpectPiecesJoinUp(
            narrow, [&](const Box& box) { return box.x.Size() <= width + 1e-6; }, 15);
        double rollLength = 0;
        bool strips = false;
        for (const Piece& piece : narrow.pieces) {
            EXPECT_FALSE(piece.turned);
            rollLength += piece.length + 10;
            strips = strips || piece.id.back() == 'b';
        }
        EXPECT_TRUE(strips) << width;
        EXPECT_NEAR(narrow.summary.rollLengthPerGore, rollLength, 1e-9);
        std::cout << "roll " << width << ": " << narrow.pieces.size() << " pieces, "
                  << rollLength / 1000 << " m of roll per gore\n";
    }
}

TEST(Panels, MaterialAndMassCountAllowancesAndOverlaps) {
    PatternSettings settings = OnSheets(500, 750, 15);
    settings.material.massPerSquareMetre = 40;
    const Pattern pattern = Build(settings);
    double cutArea = 0;
    for (const Piece& piece : pattern.pieces) cutArea += Area(piece.cut);
    const MaterialSummary& s = pattern.summary;
    EXPECT_EQ(s.piecesPerGore, static_cast<int>(pattern.pieces.size()));
    EXPECT_EQ(s.piecesInAll, 12 * s.piecesPerGore);
    EXPECT_NEAR(s.areaPerGore, cutArea / 1e6, 1e-9);
    EXPECT_NEAR(s.areaInAll, 12 * cutArea / 1e6, 1e-9);
    EXPECT_NEAR(s.massInAll, s.areaInAll * 0.040, 1e-9);
    EXPECT_NEAR(s.massPerGore, s.areaPerGore * 0.040, 1e-9);
    // Overlaps make the pieces together larger than the gore cut whole.
    EXPECT_GT(cutArea, Area(pattern.cut));

    const Pattern whole = Build(PatternSettings{});
    ASSERT_EQ(whole.pieces.size(), 1u);
    EXPECT_NEAR(whole.summary.areaPerGore, Area(whole.cut) / 1e6, 1e-9);
    EXPECT_EQ(whole.summary.sheetsInAll, 0);
    EXPECT_EQ(whole.summary.rollLengthInAll, 0);
}

// A half gore is cut on the fold from a whole gore of material: with equal side allowances
// its material, mass and roll length are the whole gore's, while its drawn width is half.
TEST(Panels, AHalfGoreTakesTheWholeGoresMaterial) {
    for (const MaterialKind kind : {MaterialKind::None, MaterialKind::Roll}) {
        PatternSettings settings = OnRoll(1500);
        settings.material.kind = kind;
        settings.material.massPerSquareMetre = 40;
        const Pattern whole = Build(settings);
        settings.halfGore = true;
        const Pattern half = Build(settings);
        const MaterialSummary& w = whole.summary;
        const MaterialSummary& h = half.summary;
        ASSERT_EQ(h.piecesPerGore, w.piecesPerGore);
        EXPECT_NEAR(h.areaPerGore, w.areaPerGore, 1e-5 * w.areaPerGore);
        EXPECT_NEAR(h.areaInAll, w.areaInAll, 1e-5 * w.areaInAll);
        EXPECT_NEAR(h.massPerGore, w.massPerGore, 1e-5 * w.massPerGore);
        EXPECT_NEAR(h.massInAll, w.massInAll, 1e-5 * w.massInAll);
        EXPECT_NEAR(h.rollLengthPerGore, w.rollLengthPerGore, 1e-9);
        EXPECT_NEAR(h.rollLengthInAll, w.rollLengthInAll, 1e-6);
        EXPECT_NEAR(2 * half.maxWidth, whole.maxWidth, 1e-9);
        std::cout << (kind == MaterialKind::Roll ? "roll 1500" : "no material") << ": whole "
                  << w.areaPerGore << " m², " << w.massPerGore << " kg; half " << h.areaPerGore
                  << " m², " << h.massPerGore << " kg per gore\n";
    }
    // With a glue flap on the left only, the fold doubles the right allowance instead.
    PatternSettings flap;
    flap.allowances = {0, 10, 10, 10};
    const Pattern whole = Build(flap);
    flap.halfGore = true;
    const Pattern half = Build(flap);
    EXPECT_GT(half.summary.areaPerGore, whole.summary.areaPerGore);
    // Opened out it is cut whole, rounded to micrometres once instead of on the fold.
    EXPECT_NEAR(half.summary.areaPerGore, 2 * Area(half.cut) / 1e6, 1e-7 * Area(half.cut) / 1e6);
}

// Where the gore is wider than the material, the rows take as many strips as keep their
// pieces long enough to handle: none shorter than twice the overlap plus 20 mm, except in
// the top row, where the gore itself ends. The counts before this rule are the bound.
TEST(Panels, NoSliversWhereTheGoreIsWiderThanTheMaterial) {
    struct Case {
        const char* name;
        PatternSettings settings;
        const char* gores;
        std::size_t piecesBefore;  // with the fewest strips in every row
    };
    PatternSettings halfOnRoll = OnRoll(300);
    halfOnRoll.halfGore = true;
    PatternSettings wideOverlap = OnRoll(600);
    wideOverlap.material.overlap = 30;
    const std::vector<Case> cases{
        {"roll 300", OnRoll(300), "12", 116},
        {"roll 600", OnRoll(600), "12", 8},
        {"roll 600, 3 gores", OnRoll(600), "3", 683},
        {"half gore on roll 300", halfOnRoll, "12", 32},
        {"roll 600, 30 mm overlap", wideOverlap, "12", 8},
        {"sheets 500 x 750, 3 gores", OnSheets(500, 750, 15), "3", 368},
        {"sheets 500 x 750", OnSheets(500, 750, 15), "12", 27},
        {"sheets 210 x 297", OnSheets(210, 297, 15), "12", 215},
    };
    for (const Case& c : cases) {
        const Material& m = c.settings.material;
        const Pattern pattern =
            Build(c.settings, gore_designs::Design(testing_locales::GermanComma(), "378", c.gores));
        ASSERT_FALSE(pattern.pieces.empty()) << c.name;
        ExpectPiecesJoinUp(
            pattern,
            [&](const Box& box) {
                return m.kind == MaterialKind::Roll ? box.x.Size() <= m.rollWidth + 1e-6
                                                    : FitsSheet(box, m.sheetWidth, m.sheetHeight);
            },
            m.overlap);
        const auto bands = Bands(pattern);
        const double shortest = 2 * m.overlap + 20;
        double shortestFound = 1e9;
        for (const auto& [number, strips] : bands) {
            if (number == static_cast<int>(bands.size())) continue;  // the top row
            for (const Piece* piece : strips) {
                EXPECT_GE(piece->length, shortest) << c.name << ": piece " << piece->id;
                shortestFound = std::min(shortestFound, piece->length);
            }
        }
        EXPECT_LE(pattern.pieces.size(), c.piecesBefore) << c.name;
        std::cout << c.name << ": " << pattern.pieces.size() << " pieces (before " << c.piecesBefore
                  << ") in " << bands.size() << " rows, shortest below the top " << shortestFound
                  << " mm\n";
    }
}
