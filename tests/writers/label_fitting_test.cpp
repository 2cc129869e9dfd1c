// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/label_fitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using writers::FitBox;
using writers::FitPoint;

namespace {

// One millimetre per character (not per byte), so that umlauts count once.
double CharWidth(std::string_view text) {
    double width = 0.0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) width += 1.0;
    }
    return width;
}

struct WrapCase {
    const char* text;
    double width;
    std::vector<std::string> lines;
};

TEST(LabelFitting, WrapsAtBlanksWithinTheWidth) {
    const WrapCase cases[] = {
        {"a bb ccc", 5.0, {"a bb", "ccc"}},
        // 2 % room: a line exactly as wide as the page is broken.
        {"ab cd", 5.0, {"ab", "cd"}},
        {"ab cd", 5.2, {"ab cd"}},
        // A word wider than the page stands alone rather than being cut.
        {"Überlappung x", 5.0, {"Überlappung", "x"}},
        {"x Überlappung y", 5.0, {"x", "Überlappung", "y"}},
        // Runs of blanks collapse; each '\n' starts a paragraph, an empty one stays a line.
        {"a   b  ", 5.0, {"a b"}},
        {"a\n\nb c", 5.0, {"a", "", "b c"}},
        {"", 5.0, {""}},
        {"Maß für Maß", 8.0, {"Maß für", "Maß"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(writers::WrapText(c.text, c.width, CharWidth), c.lines) << c.text;
    }
}

struct SizeCase {
    double size, natural, width;
    double within;  // SizeWithin
    double shrunk;  // ShrunkSize, at least 1.6
};

TEST(LabelFitting, ShrinksTextThatIsTooWideAndOnlyThat) {
    const SizeCase cases[] = {
        {4.0, 50.0, 100.0, 4.0, 4.0},    // fits: unchanged, never enlarged
        {4.0, 100.0, 100.0, 4.0, 4.0},   // exactly fits
        {4.0, 200.0, 100.0, 2.0, 2.0},   // twice too wide: half the size
        {4.0, 1000.0, 100.0, 0.4, 1.6},  // not below the smallest where that is asked for
        {4.0, 0.0, 100.0, 4.0, 4.0},     // an empty text
    };
    for (const SizeCase& c : cases) {
        EXPECT_DOUBLE_EQ(writers::SizeWithin(c.size, c.natural, c.width), c.within) << c.natural;
        EXPECT_DOUBLE_EQ(writers::ShrunkSize(c.size, c.natural, c.width, 1.6), c.shrunk)
            << c.natural;
    }
}

// The horizontal extent of `outline` along y = at, or nothing where the line misses it;
// outlines here are convex.
bool ExtentAt(const std::vector<FitPoint>& outline, double at, double& low, double& high) {
    bool found = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const FitPoint& a = outline[i];
        const FitPoint& b = outline[(i + 1) % outline.size()];
        if ((a.y <= at) == (b.y <= at)) continue;
        const double x = a.x + (b.x - a.x) * (at - a.y) / (b.y - a.y);
        low = found ? std::min(low, x) : x;
        high = found ? std::max(high, x) : x;
        found = true;
    }
    return found;
}

FitBox BoxOf(const std::vector<FitPoint>& outline) {
    double left = outline[0].x, right = left, top = outline[0].y, bottom = top;
    for (const FitPoint& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

struct PieceCase {
    const char* name;
    std::vector<FitPoint> outline;
    bool upright;
    double size;
};

// A label 20 mm wide at 3.5 mm: across a wide piece at full size; along a tall narrow strip,
// where standing it keeps its size; on a slanted triangle where it fits inside, away from the
// box's centre; at the smallest size on a tiny piece or one lower than the text. Wherever it lies
// flat, the whole text band stays inside the piece.
TEST(LabelFitting, PlacesAPieceLabelWhereItHasRoom) {
    const PieceCase cases[] = {
        {"wide", {{0, 0}, {40, 0}, {40, 10}, {0, 10}}, false, 3.5},
        {"tall strip", {{0, 0}, {6, 0}, {6, 60}, {0, 60}}, true, 3.5},
        {"triangle", {{0, 0}, {60, 0}, {0, 60}}, false, 3.5},
        {"tiny", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, false, 1.6},
        // Lower than the letters: lying flat they would leave it, so they stand, smallest.
        {"thin strip", {{0, 0}, {40, 0}, {40, 2}, {0, 2}}, true, 1.6},
    };
    const double width = 20.0;
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FitBox box = BoxOf(c.outline);
        const writers::LabelPlace place = writers::PlacePieceLabel(c.outline, box, width, 3.5, 1.6);
        EXPECT_EQ(place.upright, c.upright);
        EXPECT_NEAR(place.size, c.size, 1e-9);
        EXPECT_GE(place.centre.x, box.left);
        EXPECT_LE(place.centre.x, box.right());
        EXPECT_GE(place.centre.y, box.top);
        EXPECT_LE(place.centre.y, box.bottom());
        if (place.upright || place.size <= 1.6) continue;
        const double half = width * place.size / 3.5 / 2.0;
        for (const double edge :
             {place.centre.y - place.size / 2, place.centre.y + place.size / 2}) {
            double low = 0.0, high = 0.0;
            ASSERT_TRUE(ExtentAt(c.outline, edge, low, high)) << edge;
            EXPECT_LE(low, place.centre.x - half + 1e-9) << edge;
            EXPECT_GE(high, place.centre.x + half - 1e-9) << edge;
        }
    }
    // On the triangle the box's centre (30, 30) lies on the slanted edge; the label does not.
    const writers::LabelPlace triangle =
        writers::PlacePieceLabel(cases[2].outline, BoxOf(cases[2].outline), width, 3.5, 1.6);
    EXPECT_LT(triangle.centre.x + triangle.centre.y, 60.0 - 3.5);
}

// A stretch of roll shows part of a piece: the label stays in what the box shows of it, and
// where the box holds none of the outline's runs it falls back to the box's centre.
TEST(LabelFitting, PieceLabelStaysInsideThePanelsBox) {
    const std::vector<FitPoint> longPiece{{0, 0}, {30, 0}, {30, 200}, {0, 200}};
    const FitBox lower{0, 150, 30, 50};
    const writers::LabelPlace place = writers::PlacePieceLabel(longPiece, lower, 20.0, 3.5, 1.6);
    EXPECT_FALSE(place.upright);
    EXPECT_DOUBLE_EQ(place.size, 3.5);
    EXPECT_GT(place.centre.y, 150.0);
    EXPECT_LT(place.centre.y, 200.0);

    const FitBox away{100, 100, 10, 10};
    const writers::LabelPlace lost = writers::PlacePieceLabel(longPiece, away, 20.0, 3.5, 1.6);
    EXPECT_DOUBLE_EQ(lost.size, 1.6);
    EXPECT_DOUBLE_EQ(lost.centre.x, 105.0);
    EXPECT_DOUBLE_EQ(lost.centre.y, 105.0);
}

}  // namespace
