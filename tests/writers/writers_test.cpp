// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSizeF>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "io/core_locale.h"
#include "io/save_file.h"
#include "tests/writers/sample_pattern.h"
#include "texts/page_texts.h"
#include "texts/title_block_texts.h"
#include "writers/dxf_writer.h"
#include "writers/paper_page_size.h"
#include "writers/pattern_drawing.h"
#include "writers/svg_writer.h"
#include "writers/tile_layout.h"
#include "writers/title_block.h"

namespace {

using namespace writers;
using core::pattern::PaperKind;

// Collects the points of every line on the Cut layer, in the order the drawing holds them. The
// result points into `drawing.lines`, so it is only usable while that drawing lives and its lines
// are not changed.
std::vector<const std::vector<Point>*> CutLines(const PatternDrawing& drawing) {
    std::vector<const std::vector<Point>*> outlines;
    for (const auto& line : drawing.lines) {
        if (line.layer == Layer::Cut) outlines.push_back(&line.points);
    }
    return outlines;
}

// For a sheet paper the page is the fixed sheet size. Each case below passes a drawing 8000 mm
// long and still expects the plain sheet dimensions.
TEST(TileLayout, PageSizesAndGrid) {
    struct Case {
        PaperKind kind;
        double width, height;
    } cases[] = {{PaperKind::A4, 210, 297},
                 {PaperKind::A3, 297, 420},
                 {PaperKind::A0, 841, 1189},
                 {PaperKind::Letter, 215.9, 279.4}};
    for (const auto& c : cases) {
        PaperSettings paper;
        paper.kind = c.kind;
        const PageSize page = TilePageSize(paper, 8000.0);
        EXPECT_DOUBLE_EQ(page.width, c.width);
        EXPECT_DOUBLE_EQ(page.height, c.height);
    }
    // A gore of 1421 x 7806 mm on A4 with 10 mm margins and overlap: 180 x 267 mm steps.
    const std::vector<Point> box{{0, 0}, {1421, 0}, {1421, 7806}, {0, 7806}};
    const TileLayout layout = LayOutTiles(BoxOf(box), {&box}, PaperSettings{});
    // Eight steps of 180 mm (1440) are the fewest that span the 1421 mm width. Thirty steps of 267
    // mm (8010) are the fewest that span 7806 mm, since 29 give only 7743.
    EXPECT_EQ(layout.columns, 8);
    EXPECT_EQ(layout.rows, 30);
    EXPECT_DOUBLE_EQ(layout.stepX(), 180.0);
    EXPECT_DOUBLE_EQ(layout.stepY(), 267.0);
    // 8 columns × 30 rows = 240 tiles. A full rectangle leaves none of them empty, so none is
    // dropped.
    EXPECT_EQ(layout.printed.size(), 240u);  // a rectangle touches every tile
    // Neighbouring tiles share exactly the overlap.
    const Rect a = TileArea(layout, 0, 0);
    // TileArea takes the column before the row, the order TileName's {1, 2} → "B3" also shows. So
    // `b` is the tile to the right of `a`.
    const Rect b = TileArea(layout, 1, 0);
    EXPECT_NEAR(a.right - b.left, 10.0, 1e-9);
    // Each tile's area is the sheet less both margins: 210 − 2 × 10 = 190 mm wide and 297 − 2 × 10
    // = 277 mm high. The next tile starts one overlap before it ends, which makes the 180 mm step.
    EXPECT_NEAR(a.right - a.left, 190.0, 1e-9);
    // Top minus bottom is positive, so y grows upwards in tile areas.
    EXPECT_NEAR(a.top - a.bottom, 277.0, 1e-9);
    // The grid is centred on the drawing.
    EXPECT_NEAR(layout.grid.left + layout.grid.right, 1421.0, 1e-9);
    EXPECT_NEAR(layout.grid.bottom + layout.grid.top, 7806.0, 1e-9);
}

// Each standard paper of the paper table is the page size Qt knows by that name, with the
// same millimetres, and a printer's page size leads back to it; the roll is a page of its own
// size, and a paper the table lacks leads nowhere.
TEST(PaperPageSize, StandardPapersAreQtsPageSizesBothWays) {
    // Runs over every row of the shared paper table, so a paper added there is checked here
    // without a new case.
    for (const core::pattern::PaperKindRow& row : core::pattern::kPaperKinds) {
        SCOPED_TRACE(std::string(row.key));
        const QPageSize::PageSizeId id = StandardPageSizeId(row.kind);
        // Papers without a standard Qt size, such as the roll, must map to QPageSize::Custom and
        // are not checked further.
        if (!row.standard()) {
            EXPECT_EQ(id, QPageSize::Custom);
            continue;
        }
        ASSERT_NE(id, QPageSize::Custom);
        EXPECT_EQ(QPageSize::key(id), QString::fromLatin1(row.name.data(), row.name.size()));
        EXPECT_EQ(QPageSize::size(id, QPageSize::Millimeter), QSizeF(row.width, row.height));
        // With an empty custom size, a standard paper builds its page from the Qt id alone.
        EXPECT_EQ(PageSizeOf(row.kind, {}).id(), id);
        EXPECT_EQ(PaperKindOfPageSize(id), row.kind);
    }
    // The roll has no Qt id, so its page comes from the given width and length and carries the
    // program's own roll name.
    const QPageSize roll = PageSizeOf(PaperKind::Roll, {600.0, 1234.0});
    EXPECT_EQ(roll.size(QPageSize::Millimeter), QSizeF(600.0, 1234.0));
    EXPECT_EQ(roll.name(), texts::RollPageName());
    // B5 is a size Qt knows but the table lacks, so it maps to no paper kind.
    EXPECT_FALSE(PaperKindOfPageSize(QPageSize::B5).has_value());
    EXPECT_FALSE(PaperKindOfPageSize(QPageSize::Custom).has_value());
}

TEST(TileLayout, RollPagesAreAsLongAsNeededUpToTheLimit) {
    PaperSettings roll;
    roll.kind = PaperKind::Roll;
    roll.rollWidth = 914.0;
    // The page is the drawing length plus 0.5 mm at each end plus two 10 mm margins: 2400 + 1 + 20
    // = 2421.
    EXPECT_DOUBLE_EQ(TilePageSize(roll, 2400.0).height, 2421.0);
    // 7800 + 21 is more than the limit allows, so the page stops at kRollPageLimit and a second
    // row is needed.
    EXPECT_DOUBLE_EQ(TilePageSize(roll, 7800.0).height, kRollPageLimit);
    EXPECT_DOUBLE_EQ(TilePageSize(roll, 100.0).height, 121.0);  // no longer than it holds

    // 7800 mm in two rows: the first of the longest pages, the second only as long as the
    // 2830 mm of drawing left for it (after the 10 mm overlap) and the margins.
    const std::vector<Point> gore{{0, 0}, {800, 0}, {800, 7800}, {0, 7800}};
    const TileLayout layout = LayOutTiles(BoxOf(gore), {&gore}, roll);
    // One column is enough: 800 + 1 mm fits in the 914 − 20 = 894 mm the roll leaves between its
    // margins.
    ASSERT_EQ(layout.rows, 2);
    ASSERT_EQ(layout.printed.size(), 2u);
    const Tile& first = layout.printed[0];
    const Tile& last = layout.printed[1];
    EXPECT_DOUBLE_EQ(layout.pageOf(first).height, kRollPageLimit);
    // The last row covers −0.5 to 2830.5, which is 2831 mm. Adding two 10 mm margins gives 2851.
    EXPECT_DOUBLE_EQ(layout.pageOf(last).height, 2851.0);
    // The grid starts 0.5 mm beyond the drawing at each end, so the top row reaches 7800.5.
    EXPECT_NEAR(first.area.top, 7800.5, 1e-9);
    EXPECT_NEAR(first.area.bottom - last.area.top, -10.0, 1e-9);  // the overlap
    EXPECT_NEAR(last.area.bottom, -0.5, 1e-9);
    EXPECT_NEAR(last.area.top - last.area.bottom + 2 * roll.margin, 2851.0, 1e-9);
}

// The taper test relies on LayOutTiles dropping tiles that do not touch any outline.
TEST(TileLayout, EmptyTilesOfATaperAreLeftOut) {
    // A narrow triangle: its corners leave whole tiles empty.
    const std::vector<Point> triangle{{0, 0}, {1000, 0}, {500, 3000}};
    const TileLayout layout = LayOutTiles(BoxOf(triangle), {&triangle}, PaperSettings{});
    // Six columns because 5 × 180 = 900 < 1000 ≤ 6 × 180. Twelve rows because 11 × 267 = 2937 <
    // 3000 ≤ 12 × 267.
    ASSERT_EQ(layout.columns, 6);
    ASSERT_EQ(layout.rows, 12);
    // Fewer than the full 6 × 12 = 72 tiles must be printed. Every tile that is kept has to touch
    // the triangle.
    EXPECT_LT(layout.printed.size(), 72u);
    for (const Tile& tile : layout.printed) EXPECT_TRUE(Overlaps(triangle, tile.area));
    // The top row holds only the apex.
    int topRow = 0;
    // Row 0 is the top row, where only the tiles near the apex at x = 500 can touch the triangle.
    for (const Tile& tile : layout.printed) topRow += tile.row == 0;
    EXPECT_LE(topRow, 2);
}

TEST(TileLayout, Names) {
    // Columns are named like spreadsheet columns: after "Z" (25) comes "AA" (26), not "BA".
    EXPECT_EQ(ColumnName(0), "A");
    EXPECT_EQ(ColumnName(25), "Z");
    EXPECT_EQ(ColumnName(26), "AA");
    EXPECT_EQ(ColumnName(27), "AB");
    // Column 1 gives "B", and row 2 gives "3" because rows are counted from 1 in names.
    EXPECT_EQ(TileName({1, 2, {}}), "B3");
}

// Each case has at most one setting out of range, so the single reported field can be compared
// directly.
TEST(TileLayout, PaperProblemsNameTheirSetting) {
    struct Case {
        double margin, overlap;
        PaperKind kind;
        double roll;
        core::InputField expected;
    } cases[] = {
        {10, 10, PaperKind::A4, 914, core::InputField::None},
        {2, 10, PaperKind::A4, 914, core::InputField::Margin},
        {10, 0, PaperKind::A4, 914, core::InputField::TileOverlap},
        {10, 10, PaperKind::Roll, 100, core::InputField::PaperRollWidth},
        {50, 50, PaperKind::A4, 914, core::InputField::None},  // still 60 mm for the drawing
        {10, 60, PaperKind::A4, 914, core::InputField::TileOverlap},
        {10, 10, PaperKind::Roll, 6000, core::InputField::PaperRollWidth},
        {10, 10, PaperKind::A3, 6000, core::InputField::None},  // a sheet has no roll width
    };
    for (const auto& c : cases) {
        PaperSettings paper;
        paper.margin = c.margin;
        paper.tileOverlap = c.overlap;
        paper.kind = c.kind;
        paper.rollWidth = c.roll;
        const auto problem = CheckPaper(paper);
        // CheckPaper returns one problem or none. No problem is compared as InputField::None.
        EXPECT_EQ(problem ? problem->field : core::InputField::None, c.expected)
            << c.margin << " " << c.overlap;
        if (problem) {
            // Every paper problem is reported as out of range, whatever the field.
            EXPECT_EQ(problem->kind, core::ErrorKind::OutOfRange);
        }
    }
}

TEST(ClipPolyline, KeepsThePartsInside) {
    const Rect rect{0, 0, 10, 10};
    // A line through the rectangle: one part, ending on its edges.
    auto parts = ClipPolyline({{-5, 5}, {15, 5}}, false, rect);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_DOUBLE_EQ(parts[0].front().x, 0.0);
    EXPECT_DOUBLE_EQ(parts[0].back().x, 10.0);
    // In, out and in again: two parts.
    parts = ClipPolyline({{5, 5}, {5, 20}, {8, 20}, {8, 5}}, false, rect);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_DOUBLE_EQ(parts[0].back().y, 10.0);
    EXPECT_DOUBLE_EQ(parts[1].front().y, 10.0);
    // A closed square inside: one part back to its start.
    parts = ClipPolyline({{1, 1}, {9, 1}, {9, 9}, {1, 9}}, true, rect);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].size(), 5u);
    // A closed shape that leaves and comes back across its first point: joined there.
    parts = ClipPolyline({{5, 5}, {5, 20}, {8, 20}, {8, 8}}, true, rect);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_DOUBLE_EQ(parts[0].front().y, 10.0);
    EXPECT_DOUBLE_EQ(parts[0].back().y, 10.0);
    // Wholly outside.
    EXPECT_TRUE(ClipPolyline({{20, 20}, {30, 30}}, false, rect).empty());
}

TEST(PatternDrawing, PiecesStandSideBySide) {
    const PatternDrawing one = LayOutPattern(sample::Kite());
    // The Kite's cut line spans x −310..310 and y −10..2422. The layout moves it so that its box
    // starts at the origin, keeping 620 × 2432.
    EXPECT_DOUBLE_EQ(one.cutBox.minX, 0.0);
    EXPECT_DOUBLE_EQ(one.cutBox.minY, 0.0);
    EXPECT_DOUBLE_EQ(one.cutBox.width(), 620.0);
    EXPECT_DOUBLE_EQ(one.cutBox.height(), 2432.0);
    int marks = 0;
    for (const auto& line : one.lines) marks += line.layer == Layer::Stations;
    EXPECT_EQ(marks, 10);  // five stations, both edges

    const PatternDrawing two = LayOutPattern(sample::KiteInTwo());
    const auto cuts = CutLines(two);
    ASSERT_EQ(cuts.size(), 2u);
    // The cut lines come in piece order, so index 0 is the lower piece and index 1 the upper
    // piece.
    const Box lower = BoxOf(*cuts[0]);
    const Box upper = BoxOf(*cuts[1]);
    EXPECT_NEAR(upper.minX - lower.maxX, kPieceGap, 1e-9);
    EXPECT_DOUBLE_EQ(lower.minY, 0.0);
    // The upper piece's cut line starts at y = 985 in the pattern, yet it is laid out from y = 0
    // like the lower piece, so every piece is moved onto one baseline.
    EXPECT_DOUBLE_EQ(upper.minY, 0.0);
    QStringList pieceLabels;
    int cutMarks = 0;
    for (const auto& label : two.labels) {
        if (label.layer == Layer::Pieces) pieceLabels << label.text;
    }
    // The marks on the Pieces layer are the lines that show where a gore was cut, one per piece
    // touching the cut.
    for (const auto& line : two.lines) cutMarks += line.layer == Layer::Pieces;
    EXPECT_EQ(pieceLabels, (QStringList{"1", "2"}));
    EXPECT_EQ(cutMarks, 2);  // the cut at y = 1000, on both pieces

    // Rows for a print: the upper piece no longer fits beside the lower one and stands
    // 10 mm above it, at the left edge.
    const PatternDrawing rows = LayOutPattern(sample::KiteInTwo(), 700.0);
    const auto rowCuts = CutLines(rows);
    ASSERT_EQ(rowCuts.size(), 2u);
    EXPECT_DOUBLE_EQ(BoxOf(*rowCuts[1]).minX, 0.0);
    EXPECT_NEAR(BoxOf(*rowCuts[1]).minY, BoxOf(*rowCuts[0]).maxY + kPieceGap, 1e-9);
    // Two rows stack the lower piece's 1010 mm, one gap and the upper piece's 1437 mm.
    EXPECT_NEAR(rows.cutBox.height(), 1010.0 + kPieceGap + 1437.0, 1e-9);
}

TEST(TitleBlock, NumbersFollowTheDecimalSeparator) {
    const core::pattern::Pattern pattern = sample::Kite();
    // The inputs are written with a decimal point and read with the point locale. The expected
    // texts show that they are shown again in the locale given to TitleBlockLines.
    texts::TitleInputs inputs{{"44.5", "623", "2300", "378.25", "12"}, io::PointLocale(), {}};
    inputs.settings.allowances.left = 12.5;
    const core::Date date{2023, 11, 14};
    struct Case {
        const char* locale;
        QString alpha, top, left;
    } cases[] = {{"de_DE", "44,5°", "378,25 mm", "links 12,5 mm"},
                 {"C", "44.5°", "378.25 mm", "links 12.5 mm"}};
    for (const auto& c : cases) {
        const QString text =
            texts::TitleBlockLines(
                inputs, pattern, io::CoreLocale(QLocale(c.locale), io::CalendarNames::German), date)
                .join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(c.alpha)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.top)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.left)) << text.toStdString();
        // A fixed date is passed in, so the date line can be compared exactly.
        EXPECT_TRUE(text.contains(QStringLiteral("Datum: Di,14.Nov.2023"))) << text.toStdString();
    }
}

// setenv changes the environment of the whole test process, so the variable is removed at the end.
TEST(TitleBlock, DateFromSourceDateEpoch) {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);  // 2023-11-14 22:13:20 UTC
    // PatternDate reads SOURCE_DATE_EPOCH and turns the seconds into a calendar date in UTC.
    const core::Date date = PatternDate();
    EXPECT_EQ(date.year, 2023);
    EXPECT_EQ(date.month, 11);
    EXPECT_EQ(date.day, 14);
    ::setenv("SOURCE_DATE_EPOCH", "gestern", 1);  // not a number: today
    // A value that is not a number falls back to the current date. It is checked only by its year
    // being later than the fixed epoch's.
    EXPECT_GE(PatternDate().year, 2024);
    ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST(SvgWriter, SizeInMillimetresAndOneGroupPerLayer) {
    const PatternDrawing drawing = LayOutPattern(sample::Kite());
    const QByteArray svg = SvgDocument(drawing, TitleBlockLabels(drawing, {"Titel"}));
    QXmlStreamReader xml(svg);
    QStringList layers;
    QString width, viewBox;
    while (!xml.atEnd()) {
        xml.readNext();
        // The root svg element carries the page width with its unit and the viewBox, which are
        // compared after the loop.
        if (xml.isStartElement() && xml.name() == QLatin1String("svg")) {
            width = xml.attributes().value("width").toString();
            viewBox = xml.attributes().value("viewBox").toString();
        }
        // Every group must be an Inkscape layer. Their ids are collected to check both which
        // layers exist and their order.
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            EXPECT_EQ(xml.attributes()
                          .value("http://www.inkscape.org/namespaces/inkscape", "groupmode")
                          .toString(),
                      "layer");
            layers << xml.attributes().value("id").toString();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(layers, (QStringList{"schnittlinie", "nahtlinie", "mittellinie", "stationen",
                                   "stuecke", "beschriftung"}));
    ASSERT_TRUE(width.endsWith("mm"));
    // The viewBox width equals the width in millimetres, so one user unit of the drawing is one
    // millimetre.
    EXPECT_EQ(viewBox.split(' ').at(2), width.chopped(2));
}

TEST(DxfWriter, ReplacesAWholeFileOrLeavesTheOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bahn.dxf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old contents "alt" must be replaced as a whole by the new file.
        old.write("alt");
    }
    const PatternDrawing drawing = LayOutPattern(sample::Kite());
    // A SaveResult that tests false means the write succeeded. A true result carries the failure.
    EXPECT_FALSE(WriteDxfFile(path, drawing, {}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("$INSUNITS"));
    EXPECT_TRUE(bytes.trimmed().endsWith("EOF"));
    // Only the written file remains: no temporary or hidden file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no leftovers

    const QString missing = dir.filePath("fehlt/bahn.dxf");
    // A path whose folder does not exist fails before anything is written.
    const io::SaveResult failed = WriteDxfFile(missing, drawing, {});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, missing);
    EXPECT_EQ(failed->cause, io::WriteCause::NoFolder);
    // On failure, `kept` reports that the old state stays; here that means no file is created.
    EXPECT_TRUE(failed->kept);
    EXPECT_FALSE(QFile::exists(missing));
}

// A replaced file keeps its mode, read-only ones included (root may replace those; anyone
// else is refused and the file stays as it was).
TEST(SaveFile, ReplacedFileKeepsItsMode) {
    QTemporaryDir dir;
    for (const mode_t mode : {0644, 0600, 0640, 0755, 0444, 0400}) {
        SCOPED_TRACE(mode);
        // The mode is written in octal into the name, so each mode gets its own file, for example
        // "plan_644.svg".
        const QString path = dir.filePath(QStringLiteral("plan_%1.svg").arg(mode, 0, 8));
        const QByteArray file = QFile::encodeName(path);
        // The first save creates the file with the default mode. chmod then gives it the mode
        // under test before the file is replaced.
        ASSERT_FALSE(io::SaveBytes(path, "alt"));
        ASSERT_EQ(::chmod(file.constData(), mode), 0);

        const io::SaveResult saved = io::SaveBytes(path, "neu");
        // Only a file its owner may write, or any file for root, can be replaced.
        const bool mayWrite = (mode & S_IWUSR) != 0 || ::geteuid() == 0;
        EXPECT_EQ(!saved, mayWrite);
        struct stat after {};
        ASSERT_EQ(::stat(file.constData(), &after), 0);
        // Masking with 07777 drops the file-type bits, so only permission, setuid, setgid and
        // sticky bits are compared.
        EXPECT_EQ(after.st_mode & 07777, mode);
        QFile read(path);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        // A refused save leaves the old contents in place.
        EXPECT_EQ(read.readAll(), mayWrite ? "neu" : "alt");
    }
}

}  // namespace
