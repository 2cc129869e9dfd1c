// SPDX-License-Identifier: GPL-3.0-or-later
// Settings and designs the pattern cannot be built from come back as errors naming the input.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/pattern/pattern_measure.h"

using namespace core::pattern;
using core::ErrorKind;
using core::InputField;

namespace {

// One spoiled input: `change` edits default settings, and `kind`, `field` and the two texts are
// what the error must carry. `goreCount` is the gore count written into the design. It stays "12"
// except in the two gore cases, whose `change` leaves the settings alone so that the design alone
// is at fault.
struct Case {
    const char* name;
    std::function<void(PatternSettings&)> change;
    ErrorKind kind;
    InputField field;
    std::string commaText;  // the value as the message quotes it, German separator
    std::string pointText;
    std::string goreCount = "12";
};

// Default settings switched to sheet material. The cases built on it replace the whole settings
// with this first, so the sheet is the chosen material when its sizes, overlap or mass are
// checked.
PatternSettings Sheets() {
    PatternSettings s;
    s.material.kind = MaterialKind::Sheet;
    return s;
}

}  // namespace

TEST(PatternErrors, NameTheInputAndItsValue) {
    const Case cases[] = {
        {"left allowance", [](PatternSettings& s) { s.allowances.left = -2.5; },
         ErrorKind::OutOfRange, InputField::AllowanceLeft, "-2,5", "-2.5"},
        {"right allowance", [](PatternSettings& s) { s.allowances.right = -1; },
         ErrorKind::OutOfRange, InputField::AllowanceRight, "-1", "-1"},
        {"lower allowance", [](PatternSettings& s) { s.allowances.bottom = -0.5; },
         ErrorKind::OutOfRange, InputField::AllowanceBottom, "-0,5", "-0.5"},
        {"top allowance", [](PatternSettings& s) { s.allowances.top = -3; }, ErrorKind::OutOfRange,
         InputField::AllowanceTop, "-3", "-3"},
        {"allowance not a number", [](PatternSettings& s) { s.allowances.left = NAN; },
         ErrorKind::Conversion, InputField::AllowanceLeft, "", ""},
        {"no steps", [](PatternSettings& s) { s.steps = 0; }, ErrorKind::OutOfRange,
         InputField::Steps, "0", "0"},
        {"negative steps", [](PatternSettings& s) { s.steps = -4; }, ErrorKind::OutOfRange,
         InputField::Steps, "-4", "-4"},
        {"less than one step", [](PatternSettings& s) { s.steps = 0.5; }, ErrorKind::OutOfRange,
         InputField::Steps, "0,5", "0.5"},
        {"too many steps", [](PatternSettings& s) { s.steps = 1000; }, ErrorKind::OutOfRange,
         InputField::Steps, "1000", "1000"},
        {"a fraction of a step", [](PatternSettings& s) { s.steps = 20.5; }, ErrorKind::OutOfRange,
         InputField::Steps, "20,5", "20.5"},
        {"sheet too small",
         [](PatternSettings& s) {
             // The comma operator resets `s` to sheets before both sizes are set. With 30 by 40 mm
             // the error names the width, not the height.
             s = Sheets(), s.material.sheetWidth = 30, s.material.sheetHeight = 40;
         },
         ErrorKind::OutOfRange, InputField::SheetWidth, "30", "30"},
        {"sheet of no width", [](PatternSettings& s) { s = Sheets(), s.material.sheetHeight = 0; },
         ErrorKind::OutOfRange, InputField::SheetHeight, "0", "0"},
        {"roll too narrow",
         [](PatternSettings& s) {
             // The kind is set here so that the roll width is the field that gets checked.
             s.material.kind = MaterialKind::Roll;
             s.material.rollWidth = 22.5;
         },
         ErrorKind::OutOfRange, InputField::RollWidth, "22,5", "22.5"},
        {"negative overlap", [](PatternSettings& s) { s = Sheets(), s.material.overlap = -15; },
         ErrorKind::OutOfRange, InputField::Overlap, "-15", "-15"},
        {"negative mass",
         [](PatternSettings& s) { s = Sheets(), s.material.massPerSquareMetre = -20; },
         ErrorKind::OutOfRange, InputField::MassPerSquareMetre, "-20", "-20"},
        {"no gores", [](PatternSettings&) {}, ErrorKind::DivisionByZero, InputField::GoreCount, "0",
         "0", "0"},
        {"negative gores", [](PatternSettings&) {}, ErrorKind::OutOfRange, InputField::GoreCount,
         "-12", "-12", "-12"},
    };
    // Every case runs in both notations. The quoted value follows the locale's separator: an
    // allowance of -2.5 must read "-2,5" with `GermanComma` and "-2.5" with `GermanPoint`. A NaN
    // quotes as an empty text in both.
    for (const Case& c : cases) {
        for (const bool comma : {true, false}) {
            const core::Locale locale =
                comma ? testing_locales::GermanComma() : testing_locales::GermanPoint();
            // The design is built from the locale's own text, so a gore count of "0" fails as a
            // division by zero and "-12" as out of range, with the text quoted as written.
            const core::OrvoPara state = gore_designs::Design(locale, "378", c.goreCount);
            PatternSettings settings;
            // The change acts on fresh default settings, so each case spoils exactly one input.
            c.change(settings);
            const auto pattern = BuildPattern(state, settings, locale);
            ASSERT_FALSE(pattern.ok()) << c.name;
            EXPECT_EQ(pattern.error().kind, c.kind) << c.name;
            EXPECT_EQ(pattern.error().field, c.field) << c.name;
            EXPECT_EQ(pattern.error().text, comma ? c.commaText : c.pointText) << c.name;
        }
    }
}

// A gore count of two and a half is refused as out of range in either notation, and the error
// quotes the text exactly as it was written.
TEST(PatternErrors, FractionalGoreCountIsRefusedInEitherNotation) {
    for (const auto& [locale, text] : {std::pair{testing_locales::GermanComma(), "2,5"},
                                       std::pair{testing_locales::GermanPoint(), "2.5"}}) {
        const core::OrvoPara state = gore_designs::Design(locale, "378", text);
        const auto pattern = BuildPattern(state, PatternSettings{}, locale);
        ASSERT_FALSE(pattern.ok());
        EXPECT_EQ(pattern.error().kind, ErrorKind::OutOfRange);
        EXPECT_EQ(pattern.error().field, InputField::GoreCount);
        EXPECT_EQ(pattern.error().text, text);
        // A whole count written with a fraction is whole.
        const std::string twelve = locale.decimalSeparator == ',' ? "12,0" : "12.0";
        EXPECT_TRUE(
            BuildPattern(gore_designs::Design(locale, "378", twelve), PatternSettings{}, locale)
                .ok());
    }
}

// A radius that is no number at all fails as a conversion naming the sphere radius, the same kind
// a computation would report.
TEST(PatternErrors, ATextThatIsNoNumberIsReportedLikeTheTable) {
    core::OrvoPara state = gore_designs::DefaultDesign();
    state.SphereRadius = "zwei";
    const auto pattern = BuildPattern(state, PatternSettings{}, testing_locales::GermanComma());
    ASSERT_FALSE(pattern.ok());
    EXPECT_EQ(pattern.error().kind, ErrorKind::Conversion);
    EXPECT_EQ(pattern.error().field, InputField::SphereRadius);
}
