// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/page_texts.h"

#include <gtest/gtest.h>

#include "tests/core/test_locales.h"

using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

struct ScaleBarCase {
    double millimetres;
    const char* comma;
    const char* point;
};

// The scale bars of the tiles and of the pattern window: millimetres below a metre, metres
// from one metre on, each number with the user's separator.
TEST(PageTexts, ScaleBarInBothSeparators) {
    const ScaleBarCase cases[] = {
        {0.5, "0,5 mm", "0.5 mm"}, {50, "50 mm", "50 mm"},   {999, "999 mm", "999 mm"},
        {1000, "1 m", "1 m"},      {1500, "1,5 m", "1.5 m"}, {20000, "20 m", "20 m"},
    };
    for (const ScaleBarCase& c : cases) {
        EXPECT_EQ(texts::ScaleBarLength(c.millimetres, GermanComma()), QString::fromUtf8(c.comma))
            << c.millimetres;
        EXPECT_EQ(texts::ScaleBarLength(c.millimetres, GermanPoint()), QString::fromUtf8(c.point))
            << c.millimetres;
    }
}

// Whole numbers read the same in either locale, and wide ones keep every digit.
TEST(PageTexts, WholeNumbersInTheirPlaces) {
    for (const core::Locale& locale : {GermanComma(), GermanPoint()}) {
        EXPECT_EQ(texts::PlacedPieceLabel(QStringLiteral("3a"), 4, locale),
                  QString::fromUtf8("3a · 4"));
        EXPECT_EQ(texts::PlacedPieceLabel(QStringLiteral("12"), 24, locale),
                  QString::fromUtf8("12 · 24"));
        EXPECT_EQ(
            texts::TileMapHeading(QStringLiteral("A"), QStringLiteral("AB"), 1, 12345, locale),
            QString::fromUtf8("Kachelplan, Spalten A–AB, Zeilen 1–12345"));
        EXPECT_EQ(texts::CheckSquareText(100.0, locale), QString::fromUtf8("100 mm – nachmessen!"));
    }
    EXPECT_EQ(texts::CheckSquareText(99.5, GermanComma()),
              QString::fromUtf8("99,5 mm – nachmessen!"));
}

}  // namespace
