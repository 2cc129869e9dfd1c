// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_window_texts.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "tests/core/test_locales.h"

namespace {

using core::pattern::PaperKind;
using core::pattern::PaperSettings;

// Every kind gets a roll width, 914 mm unless given; the expected texts show it only for a Roll
// paper.
PaperSettings Paper(PaperKind kind, double rollWidth = 914.0) {
    PaperSettings paper;
    paper.kind = kind;
    paper.rollWidth = rollWidth;
    return paper;
}

// The lines that count the tiled print's pages and name its paper, where a number depends on
// the separator; each row in both separators.
TEST(PatternWindowTexts, PageCountLinesNameThePaperInEitherSeparator) {
    // One text function with its arguments already bound, and the text it must give under the
    // decimal-comma locale and under the decimal-point locale; rows with no decimal number expect
    // the same text twice.
    struct Row {
        std::function<QString(const core::Locale&)> line;
        QString comma;
        QString point;
    };
    const std::vector<Row> rows = {
        {[](const core::Locale& l) { return texts::PageCountLine(1, Paper(PaperKind::A4), l); },
         "1:1-Druck: 1 Seite A4", "1:1-Druck: 1 Seite A4"},
        {[](const core::Locale& l) {
             return texts::PageCountLine(219, Paper(PaperKind::Letter), l);
         },
         "1:1-Druck: 219 Seiten Letter", "1:1-Druck: 219 Seiten Letter"},
        {[](const core::Locale& l) {
             // 914.5 keeps its decimal, so a roll width is not rounded to whole millimetres.
             return texts::PageCountLine(3, Paper(PaperKind::Roll, 914.5), l);
         },
         "1:1-Druck: 3 Seiten Rolle 914,5 mm", "1:1-Druck: 3 Seiten Rolle 914.5 mm"},
        {[](const core::Locale& l) {
             // 610.25 shows both decimals, so the width is not cut to one place either.
             return texts::PendingPageCountLine(Paper(PaperKind::Roll, 610.25), l);
         },
         "1:1-Druck auf Rolle 610,25 mm: Seiten werden gezählt, sobald der Zuschnitt steht",
         "1:1-Druck auf Rolle 610.25 mm: Seiten werden gezählt, sobald der Zuschnitt steht"},
        {[](const core::Locale& l) { return texts::FailedPageCountLine(Paper(PaperKind::A0), l); },
         "1:1-Druck auf A0: keine Seitenzahl, der Zuschnitt ist nicht möglich",
         "1:1-Druck auf A0: keine Seitenzahl, der Zuschnitt ist nicht möglich"},
        {[](const core::Locale& l) {
             // A cancelled layout still names the paper; the count is put off to the export.
             return texts::CancelledPageCountLine(Paper(PaperKind::A3), l);
         },
         "1:1-Druck auf A3: Zuschnitt abgebrochen, die Seiten werden beim Exportieren gezählt",
         "1:1-Druck auf A3: Zuschnitt abgebrochen, die Seiten werden beim Exportieren gezählt"},
        {[](const core::Locale& l) { return texts::PointerLine(120.4, -35.6, l); },
         "Zeiger: x 120 mm, y -36 mm", "Zeiger: x 120 mm, y -36 mm"},
    };
    // Each row runs under both locales, so a text that ignores the separator fails in one of them.
    for (const Row& row : rows) {
        EXPECT_EQ(row.line(testing_locales::GermanComma()), row.comma);
        EXPECT_EQ(row.line(testing_locales::GermanPoint()), row.point);
    }
}

// Each preset's caption by its id; an unknown id shows as it is rather than as another's.
TEST(PatternWindowTexts, MaterialCaptionsByPresetId) {
    EXPECT_EQ(texts::MaterialChoiceCaption("none"), "Ohne Zuschnitt (Bahn am Stück)");
    EXPECT_EQ(texts::MaterialChoiceCaption("tissue_sheet"),
              "Seidenpapier, Bogen 500 × 750 mm, 20 g/m²");
    EXPECT_EQ(texts::MaterialChoiceCaption("coated_nylon_roll"),
              "Nylon beschichtet, Rolle 1500 mm, 60 g/m²");
    EXPECT_EQ(texts::MaterialChoiceCaption("own_roll"), "Eigene Rolle B");
    // "felt_roll" is no preset here, so the caption falls back to the id itself.
    EXPECT_EQ(texts::MaterialChoiceCaption("felt_roll"), "felt_roll");
}

}  // namespace
