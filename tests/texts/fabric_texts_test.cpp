// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/fabric_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "io/language.h"
#include "tests/core/test_locales.h"
#include "texts/catalogue.h"

namespace {

using core::pattern::MaterialKind;

// An application of its own per test, so that the catalogue it installs goes with it.
class FabricTexts : public testing::Test {
  protected:
    // These members are declared before app_, so they are set up before the application is built
    // from them, and they are destroyed after it.
    int argc_ = 1;
    char name_[8] = "texts";
    char* argv_[1] = {name_};
    std::unique_ptr<QCoreApplication> app_ = std::make_unique<QCoreApplication>(argc_, argv_);
};

// Red: 24 pieces of 1.234 m² on 4.5678 m of roll or 3 sheets, 0.04936 kg; white: one piece.
struct Bought {
    // Paired by index: layouts[i] belongs to fabrics[i].
    std::vector<core::pattern::Fabric> fabrics;
    std::vector<core::pattern::FabricLayout> layouts;
};
Bought TwoFabrics() {
    Bought b;
    b.fabrics = {{"Rot", {192, 0, 0}, 40.0}, {"Weiß", {255, 255, 255}, 40.0}};
    b.layouts.resize(2);
    // Worked rounding: pieceArea 1.234 shows as "1,23 m²", rollLength 4567.8 mm as "4,57 m" and
    // mass 0.04936 as "0,049 kg".
    b.layouts[0].pieces = 24;
    b.layouts[0].pieceArea = 1.234;
    b.layouts[0].mass = 0.04936;
    b.layouts[0].layout.rollLength = 4567.8;
    b.layouts[0].layout.sheets = 3;
    // Totals for "Zusammen": 24 + 1 = 25 pieces; 1.234 + 0.5 = 1.734, shown as "1,73"; 4567.8 +
    // 1000 = 5567.8 mm, shown as "5,57 m"; 0.04936 + 0.02 = 0.06936, shown as "0,069"; 3 + 1 = 4
    // sheets.
    b.layouts[1].pieces = 1;
    b.layouts[1].pieceArea = 0.5;
    b.layouts[1].mass = 0.02;
    b.layouts[1].layout.rollLength = 1000.0;
    b.layouts[1].layout.sheets = 1;
    return b;
}

// The language picks the words and the locale picks the separator, independently of each other:
// the "sheets, comma" case has English words with commas.
struct Case {
    const char* name;
    io::Language language;
    core::Locale locale;
    MaterialKind kind;
    QStringList expected;
};

// The material kind picks the column: roll length for Roll, sheet count for Sheet, and nothing
// beyond pieces and area for None. A count of one takes the singular.
TEST_F(FabricTexts, ShoppingListInBothLanguagesAndSeparators) {
    const Bought b = TwoFabrics();
    const Case cases[] = {
        {"Rolle, Komma",
         io::Language::German,
         testing_locales::GermanComma(),
         MaterialKind::Roll,
         {"Rot: 24 Stücke, 1,23 m², Rolle 4,57 m, 0,049 kg",
          "Weiß: 1 Stück, 0,50 m², Rolle 1,00 m, 0,020 kg",
          "Zusammen: 25 Stücke, 1,73 m², Rolle 5,57 m, 0,069 kg"}},
        {"Bogen, Punkt",
         io::Language::German,
         testing_locales::GermanPoint(),
         MaterialKind::Sheet,
         {"Rot: 24 Stücke, 1.23 m², 3 Bögen, 0.049 kg", "Weiß: 1 Stück, 0.50 m², 1 Bogen, 0.020 kg",
          "Zusammen: 25 Stücke, 1.73 m², 4 Bögen, 0.069 kg"}},
        {"ohne Material",
         io::Language::German,
         testing_locales::GermanComma(),
         MaterialKind::None,
         {"Rot: 24 Stücke, 1,23 m²", "Weiß: 1 Stück, 0,50 m²", "Zusammen: 25 Stücke, 1,73 m²"}},
        {"roll, point",
         io::Language::English,
         testing_locales::English(),
         MaterialKind::Roll,
         {"Rot: 24 panels, 1.23 m², roll 4.57 m, 0.049 kg",
          "Weiß: 1 panel, 0.50 m², roll 1.00 m, 0.020 kg",
          "In all: 25 panels, 1.73 m², roll 5.57 m, 0.069 kg"}},
        {"sheets, comma",
         io::Language::English,
         testing_locales::GermanComma(),
         MaterialKind::Sheet,
         {"Rot: 24 panels, 1,23 m², 3 sheets, 0,049 kg",
          "Weiß: 1 panel, 0,50 m², 1 sheet, 0,020 kg",
          "In all: 25 panels, 1,73 m², 4 sheets, 0,069 kg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switches the catalogue per case inside the one application, so the cases can run in any
        // order.
        texts::UseWindowCatalogues(c.language);
        EXPECT_EQ(texts::ShoppingListLines(b.fabrics, b.layouts, c.kind, c.locale).join('\n'),
                  c.expected.join('\n'));
    }
}

// The names are the user's in every language; only the frame around them is translated.
TEST_F(FabricTexts, PieceLabelsAndThePlansHeading) {
    for (const io::Language language : {io::Language::German, io::Language::English}) {
        texts::UseWindowCatalogues(language);
        // In both languages the fabric names pass through untranslated. A piece id is followed by
        // a colon, and an empty id leaves the counts alone.
        const QStringList counts{texts::FabricCount(6, QStringLiteral("Rot")),
                                 texts::FabricCount(6, QStringLiteral("Weiß"))};
        EXPECT_EQ(texts::PieceCountsLabel(QStringLiteral("3a"), counts),
                  QStringLiteral("3a: 6× Rot, 6× Weiß"));
        EXPECT_EQ(texts::PieceCountsLabel({}, counts), QStringLiteral("6× Rot, 6× Weiß"));
    }
    texts::UseWindowCatalogues(io::Language::German);
    // A plan that spans every gore (1 to 12 of 12) gets the bare heading. A part of the gores adds
    // its range with an en dash and the total.
    EXPECT_EQ(texts::ColourPlanHeading(1, 12, 12), QStringLiteral("Farbplan"));
    EXPECT_EQ(texts::ColourPlanHeading(25, 48, 999),
              QStringLiteral("Farbplan, Bahnen 25–48 von 999"));
    texts::UseWindowCatalogues(io::Language::English);
    EXPECT_EQ(texts::ColourPlanHeading(1, 12, 12), QStringLiteral("Colour plan"));
    EXPECT_EQ(texts::ColourPlanHeading(25, 48, 999),
              QStringLiteral("Colour plan, gores 25–48 of 999"));
}

}  // namespace
