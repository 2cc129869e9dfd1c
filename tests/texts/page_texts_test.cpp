// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/page_texts.h"

#include <gtest/gtest.h>

#include "tests/core/test_locales.h"
#include "texts/plan_texts.h"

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
        EXPECT_EQ(
            texts::TileMapHeading(QStringLiteral("A"), QStringLiteral("AB"), 1, 12345, locale),
            QString::fromUtf8("Kachelplan, Spalten A–AB, Zeilen 1–12345"));
        EXPECT_EQ(texts::CheckSquareText(100.0, locale), QString::fromUtf8("100 mm – nachmessen!"));
    }
    EXPECT_EQ(texts::CheckSquareText(99.5, GermanComma()),
              QString::fromUtf8("99,5 mm – nachmessen!"));
}

struct PieceLabelCase {
    const char* id;
    int gore;
    int rotation;
    const char* named;
    const char* numbered;
};

// A placed piece's one label in its two forms: the gore named in the plan's files, its number
// alone on the plan pages and in the preview; the turn after it where the piece lies turned.
// Whole numbers read the same with either separator.
TEST(PageTexts, PieceLabelInItsTwoForms) {
    const PieceLabelCase cases[] = {
        {"3a", 4, 0, "3a · Bahn 4", "3a · 4"},
        {"12", 24, 0, "12 · Bahn 24", "12 · 24"},
        {"1b", 999, 90, "1b · Bahn 999 · 90°", "1b · 999 · 90°"},
        {"7", 12, 180, "7 · Bahn 12 · 180°", "7 · 12 · 180°"},
    };
    for (const core::Locale& locale : {GermanComma(), GermanPoint()}) {
        for (const PieceLabelCase& c : cases) {
            core::pattern::Placement placement;
            placement.id = c.id;
            placement.gore = c.gore;
            placement.rotation = c.rotation;
            EXPECT_EQ(texts::PieceLabel(placement, texts::PieceLabelForm::Named, locale),
                      QString::fromUtf8(c.named));
            EXPECT_EQ(texts::PieceLabel(placement, texts::PieceLabelForm::Short, locale),
                      QString::fromUtf8(c.numbered));
        }
    }
}

}  // namespace
