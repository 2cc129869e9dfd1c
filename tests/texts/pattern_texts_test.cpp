// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pattern_texts.h"
#include "texts/shape_table_texts.h"
#include "texts/shape_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/lift.h"
#include "core/pattern/shape_table.h"
#include "core/pattern/shapes.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// What BuildPattern reports for a gore on 500 × 750 sheets; the figures are chosen so that
// every rounding shows.
pattern::Pattern SheetPattern() {
    pattern::Pattern p;
    p.goreCount = 12;
    p.summary.piecesPerGore = 11;
    p.summary.piecesInAll = 132;
    p.summary.sheetsPerGore = 11;
    p.summary.sheetsInAll = 132;
    p.summary.laidOut = true;
    p.summary.utilisation = 0.6849;
    p.summary.areaPerGore = 4.12345;
    p.summary.areaInAll = 49.4814;
    p.summary.massPerGore = 0.0824690;
    p.summary.massInAll = 0.9896280;
    return p;
}

pattern::PatternSettings Sheets() {
    pattern::PatternSettings s;
    s.material.kind = pattern::MaterialKind::Sheet;
    return s;
}

// The decimal commas (between digits) of `text` replaced by `separator`.
std::string Separated(std::string text, char separator) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            text[i] = separator;
        }
    }
    return text;
}

std::vector<std::string> Lines(const PatternSummary& summary, const Locale& locale) {
    std::vector<std::string> lines;
    for (const QString& line : texts::SummaryLines(summary, locale)) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

}  // namespace

// The side view's labels around the number the core formatted.
TEST(SideViewLabels, WordsAroundTheCoresNumber) {
    EXPECT_EQ(texts::SideViewLabel(SideMeasure::Height, "6002").toStdString(), "Höhe 6002 mm");
    EXPECT_EQ(texts::SideViewLabel(SideMeasure::GreatestRadius, "2637").toStdString(),
              "größter Radius 2637 mm");
    EXPECT_EQ(texts::SideViewLabel(SideMeasure::MouthRadius, "623,5").toStdString(),
              "Öffnung r 623,5 mm");
}

TEST(PatternSummary, SheetLinesInBothSeparators) {
    const std::vector<std::string> expected = {
        "Stücke: 11 je Bahn, 132 in allen 12 Bahnen",
        "Bögen 500 × 750 mm: 11 je Bahn, 132 in allen, Ausnutzung 68 %",
        "Abstand zwischen Stücken 10 mm",
        "Materialfläche mit Zugaben: 4,12 m² je Bahn, 49,48 m² in allen",
        "Hüllengewicht: 0,990 kg bei 20 g/m²",
        "Auftrieb wie im Fenster „Auftrieb“ bei 20 °C außen und 80 °C innen: 15,152 kg (76,2 m³)",
    };
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        const auto summary = BuildPatternSummary(SheetPattern(), Sheets(), 76.2, {20, 80});
        ASSERT_TRUE(summary.ok());
        const std::vector<std::string> lines = Lines(summary.value(), locale);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(lines[i], Separated(expected[i], locale.decimalSeparator));
        }
        EXPECT_FALSE(summary.value().payloadNegative);
        // The window's payload is that of the lift where the balloon flies.
        AirLift lift;
        lift.payload = 14.1634;
        EXPECT_EQ(texts::PayloadLine(lift, locale).toStdString(),
                  Separated("Nutzlast nach Normatmosphäre: 14,163 kg", locale.decimalSeparator));
        lift.payload = -0.0094;
        EXPECT_EQ(texts::PayloadLine(lift, locale).toStdString(),
                  Separated("Nutzlast nach Normatmosphäre: -0,009 kg", locale.decimalSeparator));
    }
}

// A half gore says under the piece count how its pieces are cut, and where the centre is a
// seam; a whole gore says neither.
TEST(PatternSummary, AHalfGoreSaysHowItsPiecesAreCut) {
    pattern::Pattern half = SheetPattern();
    half.halfGore = true;
    half.summary.foldPieces = 4;
    half.summary.mirroredPieces = 3;
    half.summary.centreSeamRows = 2;
    const auto summary = BuildPatternSummary(half, Sheets(), 76.2, {20, 80});
    ASSERT_TRUE(summary.ok());
    const std::vector<std::string> lines = Lines(summary.value(), GermanComma());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Halbe Bahn: 4 Stücke im Stoffbruch, 3 Stücke 2× spiegelbildlich");
    EXPECT_EQ(lines[2],
              "In 2 Reihen mit gerader Streifenzahl ist die Mitte kein Stoffbruch, sondern eine "
              "Naht mit Überlappung, je Seite zur Hälfte");

    half.summary.centreSeamRows = 0;
    const auto folded = BuildPatternSummary(half, Sheets(), 76.2, {20, 80});
    ASSERT_TRUE(folded.ok());
    EXPECT_EQ(Lines(folded.value(), GermanComma())[2].rfind("Bögen", 0), 0u);
    const auto whole = BuildPatternSummary(SheetPattern(), Sheets(), 76.2, {20, 80});
    ASSERT_TRUE(whole.ok());
    for (const std::string& line : Lines(whole.value(), GermanComma())) {
        EXPECT_EQ(line.find("Stoffbruch"), std::string::npos) << line;
    }
}

// Lift from the core's lift per cubic metre and the volume; the payload is lift minus the
// envelope mass from the pattern, and is flagged below 0.
TEST(PatternSummary, PayloadIsLiftMinusEnvelopeMass) {
    const double perCubicMetre = LiftPerCubicMetre(15, 95).value();
    pattern::Pattern heavy = SheetPattern();
    heavy.summary.massInAll = 0.27;
    const auto summary = BuildPatternSummary(heavy, Sheets(), 1.0, {15, 95});
    ASSERT_TRUE(summary.ok());
    EXPECT_DOUBLE_EQ(summary.value().lift, perCubicMetre * 1.0);
    EXPECT_DOUBLE_EQ(summary.value().payload, perCubicMetre - 0.27);
    EXPECT_TRUE(summary.value().payloadNegative);
    EXPECT_EQ(
        Lines(summary.value(), GermanComma())[5],
        "Auftrieb wie im Fenster „Auftrieb“ bei 15 °C außen und 95 °C innen: 0,261 kg (1 m³)");
    // Where the lift where the balloon flies has no figure, neither has its payload.
    const Result<AirLift> none =
        CalcError{ErrorKind::OutOfRange, "400", InputField::InsideTemperature};
    EXPECT_EQ(texts::PayloadLine(none, GermanComma()).toStdString(),
              "Nutzlast nach Normatmosphäre: ohne Zahl, siehe Auftrieb");
}

// A shape's volume comes unrounded from its meridian; the line shows it to 1/100 m³, in
// the user's separator.
TEST(PatternSummary, AShapesVolumeIsShownToTheHundredth) {
    const auto summary = BuildPatternSummary(SheetPattern(), Sheets(), 14.1328679351086, {20, 80});
    ASSERT_TRUE(summary.ok());
    EXPECT_TRUE(Lines(summary.value(), GermanComma())[5].ends_with("kg (14,13 m³)"));
    EXPECT_TRUE(Lines(summary.value(), GermanPoint())[5].ends_with("kg (14.13 m³)"));
}

// The sizes beside the shape's inputs: a natural shape's height is the one asked for; the
// design's says that it leaves out the basket ropes, which its own "Höhe" takes in.
TEST(ShapeSizes, SayWhatTheHeightMeasures) {
    for (const Locale& locale : {GermanComma(), GermanPoint()}) {
        const auto natural =
            pattern::MakeNaturalShape(pattern::NaturalSize::Height, 2600, {300, 0, 12}, locale);
        ASSERT_TRUE(natural.ok());
        const std::string line = texts::ShapeSizesLine(*natural.value(), locale).toStdString();
        EXPECT_EQ(line, Separated("Volumen 10,92 m³, Höhe 2600 mm, größter Durchmesser 2896 mm, "
                                  "Oberfläche 23,86 m²",
                                  locale.decimalSeparator));

        const OrvoPara state = gore_designs::Design(locale);
        const auto design = pattern::MakeDesignShape(state, locale);
        ASSERT_TRUE(design.ok());
        const std::string designLine = texts::ShapeSizesLine(*design.value(), locale).toStdString();
        EXPECT_TRUE(designLine.starts_with(
            Separated("Volumen 76,20 m³, Höhe ohne Korbseile ", locale.decimalSeparator)))
            << designLine;
        // The design's own height, 6002 mm, less the 645 mm from the ropes' knot up to the
        // mouth's plane.
        EXPECT_NE(designLine.find("Höhe ohne Korbseile 5357 mm"), std::string::npos) << designLine;
    }
}

// A profile's problems name their line; a radius of 0 between mouth and crown is the
// meridian touching the axis, not a negative radius.
TEST(ProfileProblems, NameTheLineAndWhatIsWrong) {
    CalcError axis{ErrorKind::OutOfRange, "0; 1600", InputField::Profile};
    axis.bound = RangeBound::Minimum;
    axis.line = 3;
    axis.profileFault = core::ProfileFault::OnAxis;
    EXPECT_EQ(texts::ProfileProblem(axis, GermanComma()).toStdString(),
              "Zeile 3: Bei „0; 1600“ berührt das Profil die Achse; zwischen Öffnung und Krone "
              "muss der Radius größer als 0 sein.");
    CalcError negative = axis;
    negative.text = "-5; 1600";
    negative.value = -5;
    negative.profileFault = core::ProfileFault::NegativeRadius;
    EXPECT_EQ(texts::ProfileProblem(negative, GermanComma()).toStdString(),
              "Zeile 3: Der Radius in „-5; 1600“ ist negativ.");
}

TEST(PatternSummary, RollAndNoMaterial) {
    pattern::Pattern roll = SheetPattern();
    roll.summary.rollLengthPerGore = 8356.0;
    roll.summary.rollLengthInAll = 100260.0;
    pattern::PatternSettings settings;
    settings.material.kind = pattern::MaterialKind::Roll;
    settings.material.rollWidth = 1500;
    settings.layout.gap = 12.5;
    const auto onRoll = BuildPatternSummary(roll, settings, 76.2, {20, 80});
    ASSERT_TRUE(onRoll.ok());
    EXPECT_EQ(Lines(onRoll.value(), GermanComma())[1],
              "Rolle 1500 mm breit: 8,36 m je Bahn, 100,26 m in allen, Ausnutzung 68 %");
    // The rules the roll was laid out by stand beside its length.
    EXPECT_EQ(Lines(onRoll.value(), GermanComma())[2],
              "Abstand zwischen Stücken 12,5 mm, Webkante 10 mm");
    EXPECT_EQ(Lines(onRoll.value(), GermanPoint())[2],
              "Abstand zwischen Stücken 12.5 mm, Webkante 10 mm");

    settings.material.kind = pattern::MaterialKind::None;
    settings.material.massPerSquareMetre = 40.5;
    const auto whole = BuildPatternSummary(roll, settings, 76.2, {20, 80});
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(Lines(whole.value(), GermanPoint())[1],
              "Kein Material gewählt: jede Bahn ist ein Stück");
    EXPECT_EQ(Lines(whole.value(), GermanPoint())[3], "Hüllengewicht: 0.990 kg bei 40.5 g/m²");
}

TEST(PatternSummary, OutsideAtAbsoluteZeroIsAnError) {
    const auto summary = BuildPatternSummary(SheetPattern(), Sheets(), 76.2, {-273, 80});
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.error().kind, ErrorKind::DivisionByZero);
}

// A sphere's table of widths reads like the designed gore table, in both separators.
TEST(ShapeTableTexts, WriteTheDesignedLayout) {
    const auto sphere = pattern::MakeSphere(1500, {0.0, 0.0, 12.0}, GermanComma());
    ASSERT_TRUE(sphere.ok());
    const auto table = pattern::BuildShapeTable(*sphere.value(), 20, GermanComma());
    ASSERT_TRUE(table.ok());
    QStringList lines = texts::ShapeTableLines(table.value(), GermanComma());
    const QStringList head = {
        " Bahnen                Länge         Breite",
        QString(50, QLatin1Char('-')),
        "Breite am Kronen Ring  4712 mm         0 mm",
        "Breite am TopRand      4712 mm         0 mm",
        "                       4477 mm       123 mm",  // 2π·1500·sin(π/20)/12
    };
    ASSERT_EQ(lines.size(), 32);
    for (qsizetype i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    EXPECT_EQ(lines[13], "                       2356 mm       785 mm");  // the equator
    EXPECT_EQ(lines[23], "   Untere Bahnende        0 mm         0 mm");
    EXPECT_EQ(lines[25], " Berechnung für alle  236 mm vom unteren ");
    EXPECT_EQ(lines[28], "Für jede der 12 Bahnen wird eine Stofffläche von   ");
    EXPECT_EQ(lines[29], "        4,712 m  X  0,785 m benötigt.");
    lines = texts::ShapeTableLines(table.value(), GermanPoint());
    EXPECT_EQ(lines[29], "        4.712 m  X  0.785 m benötigt.");
}
