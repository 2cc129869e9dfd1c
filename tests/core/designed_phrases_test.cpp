// SPDX-License-Identifier: GPL-3.0-or-later
// The designed texts in other words: a phrase table with longer and with shorter words (and a
// unit of two-byte characters) changes the words only. Every line keeps its numbers, and the
// number columns stay straight: widened for a long word, never narrower than designed.
#include "core/designed_phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/gore_drawing.h"
#include "core/gore_report.h"
#include "core/gore_table.h"
#include "core/lift.h"
#include "core/number_format.h"
#include "tests/core/gore_designs.h"
#include "tests/core/test_locales.h"

using namespace core;
using gore_designs::DefaultDesign;
using testing_locales::GermanComma;
using testing_locales::GermanPoint;

namespace {

// Longer than the German nearly everywhere; the crown ring's label and the units overflow
// their designed columns.
DesignedPhrases Longer() {
    DesignedPhrases p;
    // Units are listed as millimetres, degrees, pieces, cubic metres and kilograms; the lift test
    // later reads units.kilograms by name.
    p.units = {"millimetres", "degrees", "pieces", "cubic metres", "kilograms"};
    p.rows = {"Width at the crown ring", "Width at the top edge"};
    auto& t = p.table;
    t.headGores = "Gores";
    t.headLength = "Length";
    t.headWidth = "Width";
    t.lowerEnd = "Lower end of the gore";
    // The table splits this sentence over two lines, with stepDistanceEnd as the second. The
    // report keeps it on one line in r.stepDistance below.
    t.stepDistance = "Computed every %1 mm measured from the lower";
    t.stepDistanceEnd = "end of the gore.";
    t.fabricPerGore = "Each of the %1 gores is cut from a piece of fabric of";
    // Both marks are filled with fabric sizes in the locale's separator, e.g. "7,408 m  by  1,401
    // m.".
    t.fabricSize = "%1 m  by  %2 m.";
    t.noSeamAllowance = "All measures are without seam allowance!";
    t.shortenRopes = "Shorten the ropes as the basket needs,";
    t.shortenRopesEnd = "by up to 25 cm!";
    auto& r = p.report;
    r.page = "Page%1";
    r.angle = "Angle alpha at the opening";
    r.openingRadius = "Opening radius";
    r.sphereRadius = "Sphere radius";
    r.topRadius = "Top radius";
    r.goreCount = "Gores";
    r.volume = "Volume";
    r.balloonRadius = "Balloon radius";
    r.height = "Height";
    r.ropeLength = "Basket rope length";
    r.maxGoreLength = "Longest gore";
    r.headGores = "Gores of the envelope";
    r.headLength = "Length";
    r.headWidth = "Width";
    r.lowerEnd = "Lower end of the gore";
    r.stepDistance = "Computed every %1 mm measured from the lower end of the gore.";
    r.fabricPerGore = "Each of the %1 gores is cut from a piece of fabric of";
    r.fabricSize = "%1 m  by  %2 m.";
    r.fabricInAll = "All gores (without the top) need %1 m² of fabric.";
    r.shortenRopes = "Shorten the ropes by up to 25 cm as the basket needs!";
    r.surfaceArea = "The whole surface of the balloon is %1 m²";
    r.envelopeWeight = "at 60 g/m² the envelope weighs %1 kg";
    r.noSeamAllowance = "All measures are without seam allowance!";
    p.drawing = {"Top edge of the gore", "Fabric width: %1 m", "Measures without seam allowance"};
    p.lift = {"A volume of %1 m³", "holds a load of %1 kg", "in suspension", "Load",
              "Volume needed"};
    return p;
}

// Shorter words, some left empty, and units in two-byte characters, whose widths are
// counted in characters.
DesignedPhrases Shorter() {
    DesignedPhrases p;
    p.units = {"мм", "°", "St", "м³", "кг"};
    p.rows = {"Krone", "Top"};
    auto& t = p.table;
    t.headGores = "B";
    t.headLength = "L";
    t.headWidth = "W";
    t.lowerEnd = "Ende";
    // A phrase made of two-byte characters, so widths computed in bytes would come out wrong.
    t.stepDistance = "je %1 мм";
    // Empty phrases must still leave their lines in place; the step line's second half becomes
    // blanks only.
    t.stepDistanceEnd = "";
    t.fabricPerGore = "%1×";
    t.fabricSize = "%1×%2";
    t.noSeamAllowance = "";
    t.shortenRopes = "";
    t.shortenRopesEnd = "25 cm";
    auto& r = p.report;
    r.page = "S.%1";
    r.angle = "α";
    r.openingRadius = "r";
    r.sphereRadius = "R";
    r.topRadius = "E";
    r.goreCount = "N";
    r.volume = "V";
    r.balloonRadius = "RB";
    r.height = "H";
    r.ropeLength = "S";
    r.maxGoreLength = "L";
    r.headGores = "";
    r.headLength = "L";
    r.headWidth = "W";
    r.lowerEnd = "Ende";
    r.stepDistance = "%1";
    r.fabricPerGore = "%1";
    r.fabricSize = "%1×%2";
    r.fabricInAll = "%1 м²";
    r.shortenRopes = "25";
    r.surfaceArea = "%1";
    r.envelopeWeight = "60: %1";
    r.noSeamAllowance = "";
    p.drawing = {"", "%1", ""};
    p.lift = {"%1", "%1", "", "", ""};
    return p;
}

// A number found in a line, with the character column where it ends.
struct Number {
    std::string text;
    int end = 0;  // the character column (from 1) of its last character
};

std::vector<Number> NumbersOf(const std::string& line) {
    // An optional minus, digits and an optional decimal part after a point or a comma, so "7,408"
    // and "-5" are each one number. Superscripts such as ² are not in [0-9] and stay out.
    static const std::regex number(R"(-?[0-9]+([.,][0-9]+)?)");
    std::vector<Number> numbers;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it) {
        // The regex position counts bytes. CharCount of the prefix turns it into characters, so
        // two-byte units before a number do not shift its column. For "ab 12" the prefix is 5
        // characters long, so end is 5.
        const auto end = static_cast<std::size_t>(it->position() + it->length());
        numbers.push_back({it->str(), CharCount(std::string_view(line).substr(0, end))});
    }
    return numbers;
}

// Only the texts, for comparisons that ignore position.
std::vector<std::string> TextsOf(const std::vector<Number>& numbers) {
    std::vector<std::string> texts;
    for (const Number& n : numbers) texts.push_back(n.text);
    return texts;
}

// Only the end columns, for comparisons that ignore the digits.
std::vector<int> EndsOf(const std::vector<Number>& numbers) {
    std::vector<int> ends;
    for (const Number& n : numbers) ends.push_back(n.end);
    return ends;
}

// Line for line the same numbers as the designed text.
void ExpectSameNumbers(const std::vector<std::string>& designed,
                       const std::vector<std::string>& other) {
    // A fatal failure here leaves this helper only; the calling test goes on to its other checks.
    ASSERT_EQ(other.size(), designed.size());
    for (std::size_t i = 0; i < other.size(); ++i) {
        // Compares the number texts in order, so a dropped, added or reformatted number fails
        // while a shifted one does not.
        EXPECT_EQ(TextsOf(NumbersOf(other[i])), TextsOf(NumbersOf(designed[i])))
            << "line " << i << ": " << other[i];
    }
}

// Every number ending where the first line's does, and every line as wide as the first
// where the lines end alike.
void ExpectStraightColumns(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                           bool sameWidth = true) {
    // Checks lines in the half-open range from to to; to may equal the line count.
    ASSERT_LT(from, to);
    ASSERT_LE(to, lines.size());
    // The first line of the range sets the columns every other line must match.
    const std::vector<int> ends = EndsOf(NumbersOf(lines[from]));
    for (std::size_t i = from; i < to; ++i) {
        // Callers pass false where lines end in different units, so line widths differ while
        // number columns still agree.
        if (sameWidth) {
            EXPECT_EQ(CharCount(lines[i]), CharCount(lines[from])) << lines[i];
        }
        EXPECT_EQ(EndsOf(NumbersOf(lines[i])), ends) << lines[i];
    }
}

// The column (from 1) where `word` ends in `line`.
int EndOf(const std::string& line, const std::string& word) {
    // Finds the first occurrence only. A miss is reported and returns -1, which cannot equal a
    // real column, so the caller's comparison fails too.
    const std::size_t at = line.find(word);
    EXPECT_NE(at, std::string::npos) << word << " in " << line;
    return at == std::string::npos ? -1 : CharCount(line.substr(0, at + word.size()));
}

struct Variant {
    const char* name;
    DesignedPhrases phrases;
};

std::vector<Variant> Variants() { return {{"longer", Longer()}, {"shorter", Shorter()}}; }

// A fixed date keeps the report's header line the same on every run.
const Date kMonday{2023, 12, 11};

}  // namespace

TEST(DesignedPhrases, GoreTableKeepsItsNumbersAndColumns) {
    for (const Variant& v : Variants()) {
        for (const Locale& locale : {GermanComma(), GermanPoint()}) {
            // Includes a negative step count. Whatever the builders make of each count, both
            // tables must succeed and agree in their numbers.
            for (const char* steps : {"20", "999", "-5"}) {
                SCOPED_TRACE(std::string(v.name) + " at " + steps + " steps, separator " +
                             locale.decimalSeparator);
                const auto designed = BuildGoreTable(DefaultDesign(), steps, locale);
                const auto other = BuildGoreTable(DefaultDesign(), steps, locale, v.phrases);
                ASSERT_TRUE(designed.ok() && other.ok());
                const auto& lines = other.value().lines;
                ExpectSameNumbers(designed.value().lines, lines);
                // The widest gore does not depend on the words.
                EXPECT_EQ(other.value().MaxGoreWidth, designed.value().MaxGoreWidth);

                // The rows from the crown ring to the lower end, then the head over them.
                const std::size_t rowsEnd = lines.size() - 11;
                ExpectStraightColumns(lines, 2, rowsEnd);
                const std::vector<Number> crown = NumbersOf(lines[2]);
                ASSERT_EQ(crown.size(), 2u);
                const int rowWidth = CharCount(lines[2]);
                // The head word ends one column past the crown row's first number. In the longer
                // words, the 23-character label, two blanks and 7786 end at column 29, and
                // "Length" ends at 30.
                EXPECT_EQ(EndOf(lines[0], v.phrases.table.headLength), crown[0].end + 1);
                // The last head word ends at the row's last character: 60 for the longer words, 43
                // for the shorter.
                EXPECT_EQ(EndOf(lines[0], v.phrases.table.headWidth), rowWidth);
                // The rule under the head is 7 dashes longer than a row, e.g. 43 + 7 = 50 in the
                // shorter words.
                EXPECT_EQ(lines[1], std::string(static_cast<std::size_t>(rowWidth + 7), '-'));
                // rfind at position 0 tests that the line starts with the label.
                EXPECT_EQ(lines[2].rfind(v.phrases.rows.crownRing, 0), 0u);
                EXPECT_EQ(lines[3].rfind(v.phrases.rows.topEdge, 0), 0u);
            }
        }
    }
}

TEST(DesignedPhrases, GoreTableInLongerWordsLineForLine) {
    const auto table = BuildGoreTable(DefaultDesign(), "20", GermanComma(), Longer());
    ASSERT_TRUE(table.ok());
    const auto& lines = table.value().lines;
    ASSERT_EQ(lines.size(), 35u);
    // The crown ring's 23 characters widen the label column by 2, " millimetres " the unit
    // column by 6.
    EXPECT_EQ(lines[0],
              " Gores" + std::string(18, ' ') + "Length" + std::string(25, ' ') + "Width");
    EXPECT_EQ(lines[2], "Width at the crown ring  7786 millimetres      0 millimetres");
    EXPECT_EQ(lines[3], "Width at the top edge    7408 millimetres    198 millimetres");
    // Rows below the top edge leave the label column blank, as wide as the longest label.
    EXPECT_EQ(lines[4], std::string(23, ' ') + "  7038 millimetres    391 millimetres");
    EXPECT_EQ(lines[23], " Lower end of the gore      0 millimetres    326 millimetres");
    EXPECT_EQ(lines[25], " Computed every  370 mm measured from the lower ");
    // Trailing blanks belong to the designed lines and are compared too.
    EXPECT_EQ(lines[26], "           end of the gore.");
    EXPECT_EQ(lines[28], "Each of the 12 gores is cut from a piece of fabric of   ");
    EXPECT_EQ(lines[29], "        7,408 m  by  1,401 m.");
    EXPECT_EQ(lines[31], "      All measures are without seam allowance! ");
    EXPECT_EQ(lines[33], "        Shorten the ropes as the basket needs,     ");
    EXPECT_EQ(lines[34], "            by up to 25 cm! ");
}

TEST(DesignedPhrases, ShortWordsKeepTheDesignedColumns) {
    const auto table = BuildGoreTable(DefaultDesign(), "20", GermanComma(), Shorter());
    ASSERT_TRUE(table.ok());
    const auto& lines = table.value().lines;
    // Two-byte units are counted as characters: the rows stay 43 characters wide.
    EXPECT_EQ(lines[0], " B" + std::string(25, ' ') + "L" + std::string(14, ' ') + "W");
    EXPECT_EQ(lines[1], std::string(50, '-'));
    EXPECT_EQ(lines[2], "Krone" + std::string(16, ' ') + "  7786 мм         0 мм");
    EXPECT_EQ(lines[23],
              std::string(9, ' ') + "Ende" + std::string(8, ' ') + "     0 мм       326 мм");
    // Every line up to the lower-end row is 43 characters except the 50-dash rule.
    for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(CharCount(lines[i]), i == 1 ? 50 : 43) << i;
    // The empty stepDistanceEnd leaves only its 11-blank indent.
    EXPECT_EQ(lines[26], std::string(11, ' '));
    EXPECT_EQ(lines[28], "12×   ");
}

TEST(DesignedPhrases, ReportKeepsItsNumbersColumnsAndPages) {
    OrvoPara state = DefaultDesign();
    // Fixed so the weight line is stable: it reads 5,16 kg, which is this area times the 0.06
    // kg/m² in the weight phrase.
    state.SurfaceArea = 86.0306;
    for (const Variant& v : Variants()) {
        for (const Locale& locale : {GermanComma(), GermanPoint()}) {
            for (const char* steps : {"20", "38", "87"}) {
                SCOPED_TRACE(std::string(v.name) + " at " + steps + " steps, separator " +
                             locale.decimalSeparator);
                const auto designed = BuildGoreReport(state, steps, kMonday, locale);
                const auto other = BuildGoreReport(state, steps, kMonday, locale, v.phrases);
                ASSERT_TRUE(designed.ok() && other.ok());
                const ReportPages& pages = other.value();
                ASSERT_EQ(pages.size(), designed.value().size());
                for (std::size_t p = 0; p < pages.size(); ++p) {
                    ExpectSameNumbers(designed.value()[p], pages[p]);
                    // The page number where the header's words end.
                    EXPECT_EQ(CharCount(pages[p][0]), CharCount(designed.value()[p][0]) -
                                                          CharCount(DefaultPhrases().report.page) +
                                                          CharCount(v.phrases.report.page));
                }
                const std::vector<std::string>& first = pages[0];
                // The parameter block: both values of every line in the same columns; the
                // lines end in units of their own.
                ExpectStraightColumns(first, 1, 6, false);
                // Rows from the crown ring on, with the banner and the head over them.
                const std::size_t rowsEnd = pages.size() == 1 ? first.size() - 11 : first.size();
                ExpectStraightColumns(first, 10, rowsEnd);
                const std::vector<Number> crown = NumbersOf(first[10]);
                ASSERT_EQ(crown.size(), 2u);
                const int rowWidth = CharCount(first[10]);
                // Index 8 is the head, 7 the banner, 9 the dash rule and 10 the crown row,
                // matching the table's layout shifted by the parameter block.
                EXPECT_EQ(EndOf(first[8], v.phrases.report.headLength), crown[0].end + 1);
                EXPECT_EQ(EndOf(first[8], v.phrases.report.headWidth), rowWidth);
                EXPECT_LE(CharCount(first[7]), rowWidth);
                // The banner ends in dashes and is no wider than a row; the rule below the head is
                // all dashes and at least 7 wider.
                EXPECT_EQ(first[7].back(), '-');
                EXPECT_EQ(first[9].find_first_not_of('-'), std::string::npos);
                EXPECT_GE(CharCount(first[9]), rowWidth + 7);
            }
        }
    }
}

TEST(DesignedPhrases, ReportInLongerWordsLineForLine) {
    OrvoPara state = DefaultDesign();
    state.SurfaceArea = 86.0306;
    const auto report = BuildGoreReport(state, "20", kMonday, GermanComma(), Longer());
    ASSERT_TRUE(report.ok());
    const std::vector<std::string>& page = report.value().at(0);
    ASSERT_EQ(page.size(), 43u);
    // The date takes the locale's weekday and month; the header is padded to put it after 49
    // blanks.
    EXPECT_EQ(page[0], std::string(49, ' ') + "Mo,11.Dez.2023   Page 1");
    // 27 for the first label, 13 for " millimetres ", 19 for the second label.
    EXPECT_EQ(page[1],
              "    Angle alpha at the opening     44 degrees     Volume               76.2 "
              "cubic metres");
    EXPECT_EQ(page[5],
              "    Gores                          12 pieces      Longest gore         7786 "
              "millimetres");
    // The banner is padded on the left, then framed by dashes around the head word.
    EXPECT_EQ(page[7], std::string(25, ' ') + "----- Gores of the envelope " + std::string(7, '-'));
    EXPECT_EQ(page[31], " Lower end of the gore      0 millimetres    326 millimetres");
    EXPECT_EQ(page[36], "           7,408 m  by  1,401 m. ");
    EXPECT_EQ(page[37], "    All gores (without the top) need 125 m² of fabric.");
    // The surface area set above, times 0.06, written in the locale's comma.
    EXPECT_EQ(page[41], "          at 60 g/m² the envelope weighs 5,16 kg");
}

TEST(DesignedPhrases, LiftKeepsItsNumbersAndColumns) {
    for (const Variant& v : Variants()) {
        for (const Locale& locale : {GermanComma(), GermanPoint()}) {
            // Rising lift, and negative lift with signed loads and volumes.
            for (const char* inside : {"80", "20"}) {
                SCOPED_TRACE(std::string(v.name) + " inside " + inside + ", separator " +
                             locale.decimalSeparator);
                const auto designed = ComputeLift(76.2, "20", inside, locale);
                const auto other = ComputeLift(76.2, "20", inside, locale, v.phrases);
                ASSERT_TRUE(designed.ok() && other.ok());
                const auto& d = designed.value();
                const auto& o = other.value();
                ExpectSameNumbers(
                    std::vector<std::string>(d.labelLines.begin(), d.labelLines.end()),
                    std::vector<std::string>(o.labelLines.begin(), o.labelLines.end()));
                ExpectSameNumbers(d.listLines, o.listLines);
                // The third label line is the suspension phrase behind 8 blanks, even when it is
                // empty.
                EXPECT_EQ(o.labelLines[2], "        " + v.phrases.lift.inSuspension);
                // The designed rows fill their columns for loads of one and two digits; a
                // signed or three-digit number pushes, as designed.
                const std::size_t rows = o.listLines.size();
                // Index 0 is the head; each row after it carries a load and a volume.
                for (std::size_t i = 1; i < rows; ++i) {
                    const std::vector<Number> n = NumbersOf(o.listLines[i]);
                    ASSERT_EQ(n.size(), 2u);
                    const std::vector<Number> dn = NumbersOf(d.listLines[i]);
                    // Designed rows end at 6 and 19, i.e. 6 plus an 8-wide load unit plus a 5-wide
                    // volume. With "kilograms" the unit takes 9 + 2 = 11, so the volume ends at 6
                    // + 11 + 5 = 22; "кг" takes 4, which is kept at 8.
                    if (dn[0].end == 6 && dn[1].end == 19) {
                        EXPECT_EQ(n[0].end, 6) << o.listLines[i];
                        // The load's unit and its blanks fill at least the designed 8.
                        EXPECT_EQ(n[1].end,
                                  6 + std::max(8, CharCount(v.phrases.units.kilograms) + 2) + 5)
                            << o.listLines[i];
                    }
                }
                // The shorter words leave the volume head empty, so there is no word to place.
                if (!v.phrases.lift.headVolume.empty()) {
                    // The volume head ends one column before the volume in row 6.
                    const int volumeEnd = NumbersOf(o.listLines[6])[1].end;
                    EXPECT_EQ(EndOf(o.listLines[0], v.phrases.lift.headVolume), volumeEnd - 1);
                }
            }
        }
    }
    const auto longer = ComputeLift(76.2, "20", "80", GermanComma(), Longer());
    ASSERT_TRUE(longer.ok());
    EXPECT_EQ(longer.value().labelLines[0], "A volume of 76,2 m³");
    EXPECT_EQ(longer.value().listLines[0], " Load   Volume needed");
    // The load and volume follow the widened kilogram column worked out above.
    EXPECT_EQ(longer.value().listLines[1], "  10,2 kilograms  51,1 cubic metres");
}

TEST(DesignedPhrases, EveryPhraseListsEachMemberOnce) {
    DesignedPhrases phrases;
    // Pointers to the string members of the table.
    const std::vector<std::string*> every = EveryPhrase(phrases);
    std::vector<const void*> addresses(every.begin(), every.end());
    std::sort(addresses.begin(), addresses.end());
    // After sorting, any pointer listed twice would stand next to its copy.
    EXPECT_EQ(std::adjacent_find(addresses.begin(), addresses.end()), addresses.end());
    // Each address lies inside the table.
    const auto* begin = reinterpret_cast<const char*>(&phrases);
    for (const std::string* phrase : every) {
        const auto* at = reinterpret_cast<const char*>(phrase);
        // Each pointer must fall within the object's own bytes.
        EXPECT_TRUE(at >= begin && at < begin + sizeof(phrases));
    }
    // Without duplicates and inside the object, strings filling its whole size mean that every
    // member is listed.
    EXPECT_EQ(every.size() * sizeof(std::string), sizeof(phrases));
}

TEST(DesignedPhrases, MarksAreFilledOnceAndOthersKept) {
    // A mark may stand twice; a mark with no value and a lone percent sign stay as written.
    DesignedPhrases phrases;
    // %1 stands twice; %3 has no value, and "100%" and the lone % are no marks.
    phrases.lift.loadHeld = "%1 kg (%1) %3 100% %";
    const auto lift = ComputeLift(76.2, "20", "80", GermanComma(), phrases);
    ASSERT_TRUE(lift.ok());
    // Both %1 take the held load of 15,2; everything else stays as written.
    EXPECT_EQ(lift.value().labelLines[1], "15,2 kg (15,2) %3 100% %");
}

TEST(DesignedPhrases, DrawingChangesOnlyItsCaptionWords) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        const auto designed = DrawGore(2715, 6555, DefaultDesign(), "20", GermanComma());
        // The same arguments as the designed drawing; only the phrases differ.
        const auto other = DrawGore(2715, 6555, DefaultDesign(), "20", GermanComma(), v.phrases);
        ASSERT_TRUE(designed.ok() && other.ok());
        const auto& d = designed.value();
        const auto& o = other.value();
        ASSERT_EQ(o.segments.size(), d.segments.size());
        // Every segment must match to the coordinate, since words cannot move the gore's outline.
        for (std::size_t i = 0; i < o.segments.size(); ++i) {
            EXPECT_EQ(o.segments[i].x1, d.segments[i].x1);
            EXPECT_EQ(o.segments[i].y1, d.segments[i].y1);
            EXPECT_EQ(o.segments[i].x2, d.segments[i].x2);
            EXPECT_EQ(o.segments[i].y2, d.segments[i].y2);
        }
        ASSERT_EQ(o.captions.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // Captions keep their positions; only their texts change.
            EXPECT_EQ(o.captions[i].x, d.captions[i].x);
            EXPECT_EQ(o.captions[i].y, d.captions[i].y);
        }
        // The caption words are padded with the designed blanks, 5 before and 1 after the top-edge
        // words.
        EXPECT_EQ(o.captions[0].text, "     " + v.phrases.drawing.topEdge + " ");
        EXPECT_EQ(o.captions[2].text, "       " + v.phrases.drawing.noSeamAllowance + " ");
        // The fabric-width caption keeps its one number, in the locale's comma.
        EXPECT_EQ(TextsOf(NumbersOf(o.captions[1].text)), std::vector<std::string>{"1,401"});
    }
}
