// SPDX-License-Identifier: GPL-3.0-or-later
// The tiled print of the default gore on every paper, margin and tile overlap the settings
// allow: each gives a PDF, and its overview stays on the printable area, its map shows every
// printed tile once with a readable cell.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <set>

#include "core/envelope.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shapes.h"
#include "io/core_locale.h"
#include "texts/pattern_file_texts.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"

namespace {

using namespace writers;
using core::pattern::PaperKind;

// Builds the pattern only on the first call, from the fixed design inputs read with the point
// locale, and keeps it in a function-local static so every test shares the same object. A failed
// EXPECT inside the lambda is reported but does not stop it.
const core::pattern::Pattern& DefaultGore() {
    static const core::pattern::Pattern pattern = [] {
        core::OrvoPara state;
        const core::Locale point = io::PointLocale();
        EXPECT_TRUE(core::ComputeEnvelope({"44", "623", "2300", "378", "12"}, state, point).ok());
        auto built = core::pattern::BuildPattern(state, {}, point);
        EXPECT_TRUE(built.ok());
        return built.value();
    }();
    return pattern;
}

// Counts page objects by finding each "/Type /Page" and skipping matches followed by "s", which
// are the "/Type /Pages" tree nodes. The 11 is the length of "/Type /Page". Searching again from
// at + 1 reaches the next match. For example, "/Type /Pages … /Type /Page … /Type /Page" counts 2.
int PageObjects(const QByteArray& pdf) {
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1)) {
        if (pdf.mid(at + 11, 1) != "s") ++count;
    }
    return count;
}

// A named paper kind; a rollWidth of 0 means the paper's default roll width is kept.
struct PaperCase {
    const char* name;
    PaperKind kind;
    double rollWidth;
};

// Only kind and margin are always set. rollWidth replaces the default only when positive, so the A
// and Letter cases with 0 keep it. The tile overlap stays at its default unless the caller sets it
// afterwards.
core::pattern::PaperSettings PaperOf(const PaperCase& p, double margin) {
    core::pattern::PaperSettings paper;
    paper.kind = p.kind;
    paper.rollWidth = p.rollWidth > 0 ? p.rollWidth : paper.rollWidth;
    paper.margin = margin;
    return paper;
}

// Eight papers, four margins and two overlaps give 8 × 4 × 2 = 64 combinations, each checked on
// its own overview pages, its map and its painted PDF.
TEST(PatternPages, EveryAllowedPaperMarginAndOverlapGivesAReadableOverview) {
    const PaperCase papers[] = {{"A4", PaperKind::A4, 0},
                                {"A3", PaperKind::A3, 0},
                                {"A2", PaperKind::A2, 0},
                                {"A1", PaperKind::A1, 0},
                                {"A0", PaperKind::A0, 0},
                                {"Letter", PaperKind::Letter, 0},
                                {"Rolle 914", PaperKind::Roll, 914},
                                {"Rolle 210", PaperKind::Roll, 210}};
    // The title block lines drawn on the overview; their text positions are checked against the
    // margins below.
    const QStringList title{
        QStringLiteral("Schnittmuster einer Ballonbahn, Maßstab 1:1, Maße in mm"),
        QStringLiteral("Winkel Alpha 44°, Öffnungsradius 623 mm, Kugelradius 2300 mm, "
                       "Topradius 378 mm, 12 Bahnen")};
    for (const PaperCase& p : papers) {
        // 5 mm up to 50 mm, the widest margin tried; every one of these must pass CheckPaper on
        // every paper listed.
        for (const double margin : {5.0, 38.0, 45.0, 50.0}) {
            for (const double overlap : {5.0, 50.0}) {
                SCOPED_TRACE(QStringLiteral("%1, Rand %2, Überlappung %3")
                                 .arg(p.name)
                                 .arg(margin)
                                 .arg(overlap)
                                 .toStdString());
                core::pattern::PaperSettings paper = PaperOf(p, margin);
                paper.tileOverlap = overlap;
                // A false result from CheckPaper means the paper is usable. ASSERT leaves the
                // whole TEST body, so one failing combination ends all the ones after it.
                ASSERT_FALSE(CheckPaper(paper));
                // The painter works out the overview pages and the printed tiles when it is built;
                // tiles() and overview() report that result without painting anything.
                const PatternPagePainter pages(LayOutForPrint(DefaultGore()), title, paper);
                const TileLayout& tiles = pages.tiles();
                ASSERT_GE(pages.overview().count(), 1);
                ASSERT_FALSE(tiles.printed.empty());

                // squares counts pages that carry the 100 mm square. shown is a multiset, so a
                // tile drawn on two map parts counts twice. columns and rows collect every index
                // that any map part spans.
                int squares = 0;
                std::multiset<std::pair<int, int>> shown;
                std::set<int> columns, rows;
                for (std::size_t index = 0; index < pages.overview().pages().size(); ++index) {
                    const auto& page = pages.overview().pages()[index];
                    // The page size in millimetres for this overview page, which gives a printable
                    // area from margin to size minus margin in each direction.
                    const QSizeF size = pages.overview()
                                            .layout(static_cast<int>(index))
                                            .pageSize()
                                            .size(QPageSize::Millimeter);
                    const double right = size.width() - margin;
                    const double bottom = size.height() - margin;
                    for (const auto& text : page.texts) {
                        EXPECT_GE(text.x, margin);
                        // baseline minus size stands for the top of the text. The 1e-9 lets a line
                        // that sits exactly on the top margin pass despite rounding.
                        EXPECT_GE(text.baseline - text.size, margin - 1e-9)
                            << text.text.toStdString();
                        EXPECT_LE(text.baseline, bottom) << text.text.toStdString();
                        EXPECT_GE(text.size, 3.2);
                    }
                    if (page.square) {
                        ++squares;
                        EXPECT_GE(page.squareLeft, margin);
                        // The square is 100 mm a side, so its left and top edges plus 100 must
                        // stay within the right and bottom printable edges.
                        EXPECT_LE(page.squareLeft + 100.0, right);
                        EXPECT_GE(page.squareTop, margin);
                        EXPECT_LE(page.squareTop + 100.0, bottom);
                    }
                    // Only pages that have a map part go through the map checks and the tile
                    // collection.
                    if (!page.map) continue;
                    const auto& part = page.part;
                    // A map part spans the half-open ranges [firstColumn, endColumn) and
                    // [firstRow, endRow), so neither range may be empty.
                    ASSERT_LT(part.firstColumn, part.endColumn);
                    ASSERT_LT(part.firstRow, part.endRow);
                    // A cell is one tile step drawn at the part's scale. For example, a 180 mm
                    // step at scale 0.05 gives a 9 mm cell.
                    const double cellW = tiles.stepX() * part.scale;
                    const double cellH = tiles.stepY() * part.scale;
                    // Wide enough for a two-digit page number, high enough for a line of text.
                    EXPECT_GE(cellW, 4.0);
                    EXPECT_GE(cellH, 3.2);
                    // Only a part that reaches the last column or row draws the extra overlap
                    // strip after it, so only then does its drawn extent grow by overlap times
                    // scale.
                    const double extraW = part.endColumn == tiles.columns ? overlap : 0.0;
                    const double extraH = part.endRow == tiles.rows ? overlap : 0.0;
                    EXPECT_GE(part.left, margin + 2.0);  // room for the row numbers
                    EXPECT_GE(part.top, margin + 2.0);   // and the column names
                    // The cells plus any trailing overlap strip must end within the right
                    // printable edge; 1e-6 absorbs rounding.
                    EXPECT_LE(part.left + (part.endColumn - part.firstColumn) * cellW +
                                  extraW * part.scale,
                              right + 1e-6);
                    EXPECT_LE(
                        part.top + (part.endRow - part.firstRow) * cellH + extraH * part.scale,
                        bottom + 1e-6);
                    for (int c = part.firstColumn; c < part.endColumn; ++c) columns.insert(c);
                    for (int r = part.firstRow; r < part.endRow; ++r) rows.insert(r);
                    // Records every printed tile that falls inside this part's column and row
                    // ranges; the totals after the loop are built from these records.
                    for (const Tile& tile : tiles.printed) {
                        if (tile.column >= part.firstColumn && tile.column < part.endColumn &&
                            tile.row >= part.firstRow && tile.row < part.endRow) {
                            shown.insert({tile.column, tile.row});
                        }
                    }
                }
                // The overview must carry the square exactly once. The map parts together must
                // cover every column and row index.
                EXPECT_EQ(squares, 1);
                EXPECT_EQ(static_cast<int>(columns.size()), tiles.columns);
                EXPECT_EQ(static_cast<int>(rows.size()), tiles.rows);
                // Equal sizes together with a count of 1 for each printed tile mean that no tile
                // is missing from the map and none is shown twice.
                EXPECT_EQ(shown.size(), tiles.printed.size());  // each printed tile once
                for (const Tile& tile : tiles.printed) {
                    EXPECT_EQ(shown.count({tile.column, tile.row}), 1u);
                }

                // The PDF is written to memory. The inner scope destroys the QPdfWriter before the
                // buffer's bytes are checked.
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                {
                    QPdfWriter pdf(&buffer);
                    ASSERT_TRUE(pages.paint(pdf));
                }
                EXPECT_TRUE(buffer.data().startsWith("%PDF"));
                // One page object is expected per counted page, which here means the overview
                // pages plus one page for each printed tile.
                EXPECT_EQ(PageObjects(buffer.data()), pages.pageCount());
            }
        }
    }
}

// Each case changes one or two values: zero overlap, a negative margin, a 200 mm margin on A4, a
// 100 mm roll, an overlap of 1e300, or a NaN margin. Each must give no pages and no tile columns,
// and painting must return false.
TEST(PatternPages, PaperThatFailsTheCheckGivesNoPages) {
    struct Case {
        double margin, overlap, rollWidth;
        PaperKind kind;
    } cases[] = {{45.0, 0.0, 914, PaperKind::A4},   {-10.0, 10.0, 914, PaperKind::A4},
                 {200.0, 10.0, 914, PaperKind::A4}, {10.0, 10.0, 100, PaperKind::Roll},
                 {10.0, 1e300, 914, PaperKind::A3}, {std::nan(""), 10.0, 914, PaperKind::A4}};
    // All cases use the same default gore and an empty title, so only the paper differs.
    for (const Case& c : cases) {
        core::pattern::PaperSettings paper;
        paper.kind = c.kind;
        paper.margin = c.margin;
        paper.tileOverlap = c.overlap;
        paper.rollWidth = c.rollWidth;
        const PatternPagePainter pages(LayOutForPrint(DefaultGore()), {}, paper);
        EXPECT_EQ(pages.pageCount(), 0) << c.margin << " " << c.overlap;
        EXPECT_EQ(pages.tiles().columns, 0);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        EXPECT_FALSE(pages.paint(pdf));
    }
}

// The callback gets the pages done so far and the total, and returning false cancels. done < 3
// holds for 1 and 2 but not for 3, so painting stops after the third page, paint returns false and
// seen is {1, 2, 3}.
TEST(PatternPages, ProgressCountsEveryPageAndCancels) {
    // Uses the default PaperSettings, an empty title and no plan.
    const PatternPagePainter pages(LayOutForPrint(DefaultGore()), {}, {});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<int> seen;
    {
        QPdfWriter pdf(&buffer);
        EXPECT_FALSE(pages.paint(pdf, [&](int done, int total) {
            EXPECT_EQ(total, pages.pageCount());
            seen.push_back(done);
            return done < 3;
        }));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// The default design's pieces laid out on `material`, as the command line does it.
struct LaidOut {
    // The layout refers to this pattern's pieces, so both are returned together.
    core::pattern::Pattern pattern;
    core::pattern::Layout layout;
};
// Computes the default envelope, builds a pattern for the material, then lays it out with the same
// settings. A failed EXPECT is reported but does not stop the function.
LaidOut LayOutDefault(const core::pattern::Material& material) {
    core::OrvoPara state;
    const core::Locale point = io::PointLocale();
    EXPECT_TRUE(core::ComputeEnvelope({"44", "623", "2300", "378", "12"}, state, point).ok());
    core::pattern::PatternSettings settings;
    settings.material = material;
    auto built = core::pattern::BuildPatternForLayout(state, settings, point);
    EXPECT_TRUE(built.ok());
    LaidOut laid{built.value(), {}};
    auto layout = core::pattern::LayOutPattern(laid.pattern, settings, point);
    EXPECT_TRUE(layout.ok());
    laid.layout = layout.value();
    return laid;
}

// The plan pages stand between the overview and the tiles and move the tiles' numbers by
// their count; every sheet is drawn once, in order, or the stretches cover the roll from its
// start to its end without a gap; each fits the printable area at a whole scale 1:n.
TEST(PatternPages, PlanPagesShowEverySheetOrTheWholeRollBetweenOverviewAndTiles) {
    using core::pattern::MaterialKind;
    // Sheets and a roll at their default sizes, plus a roll widened to 2500, which is the case
    // printed on Letter.
    core::pattern::Material sheets;
    sheets.kind = MaterialKind::Sheet;
    core::pattern::Material roll;
    roll.kind = MaterialKind::Roll;
    core::pattern::Material wide = roll;
    wide.rollWidth = 2500.0;
    const struct {
        const char* name;
        core::pattern::Material material;
        PaperKind paper;
    } cases[] = {{"Bogen auf A4", sheets, PaperKind::A4},
                 {"Bogen auf A3", sheets, PaperKind::A3},
                 {"Bogen auf Papierrolle", sheets, PaperKind::Roll},
                 {"Rolle auf A4", roll, PaperKind::A4},
                 {"breite Rolle auf Letter", wide, PaperKind::Letter},
                 {"Rolle auf Papierrolle", roll, PaperKind::Roll}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LaidOut laid = LayOutDefault(c.material);
        ASSERT_FALSE(laid.layout.placements.empty());
        core::pattern::PaperSettings paper;
        paper.kind = c.paper;
        // PlanOf turns the pattern and its layout on the material into a cutting plan. It has no
        // value when the layout is empty, as NoMaterialNoPlanPages shows.
        const auto plan = PlanOf(laid.pattern, laid.layout, c.material);
        ASSERT_TRUE(plan.has_value());
        // The two painters differ only in the plan, so their tile counts must match. The page
        // count of the one with the plan is overview + plan + tiles.
        const PatternPagePainter with(LayOutForPrint(laid.pattern), {}, paper, plan);
        const PatternPagePainter without(LayOutForPrint(laid.pattern), {}, paper);
        ASSERT_GT(with.plan().count(), 0);
        EXPECT_EQ(without.plan().count(), 0);
        EXPECT_EQ(with.tiles().printed.size(), without.tiles().printed.size());
        EXPECT_EQ(with.pageCount(), with.overview().count() + with.plan().count() +
                                        static_cast<int>(with.tiles().printed.size()));
        // tilePage is 1-based and counts the pages before the tiles. For example, 2 overview pages
        // and 3 plan pages put tile 0 on page 6.
        EXPECT_EQ(with.tilePage(0), with.overview().count() + with.plan().count() + 1);

        // Plan pages use the overview's page layout, so they share its printable area.
        const QSizeF size = with.overviewLayout().pageSize().size(QPageSize::Millimeter);
        // nextSheet expects the sheets numbered from 1 in order. reached is how far down the roll
        // the panels so far have gone.
        int nextSheet = 1;
        double reached = 0.0;
        for (int page = 1; page <= with.plan().count(); ++page) {
            const auto& planned = with.plan().pages()[static_cast<std::size_t>(page - 1)];
            const int number = with.overview().count() + page;
            EXPECT_TRUE(with.layoutOfPage(number).isEquivalentTo(with.overviewLayout()));
            EXPECT_TRUE(planned.heading.startsWith(QStringLiteral("Zuschnittplan: ")));
            ASSERT_FALSE(planned.panels.empty());
            for (const auto& panel : planned.panels) {
                const bool onRoll = c.material.kind == MaterialKind::Roll;
                // A panel shows either a whole sheet or a stretch of the roll from `from` to `to`.
                // Its real size times the panel's scale must fit between the margins.
                const double w = (onRoll ? c.material.rollWidth : c.material.sheetWidth);
                const double h = onRoll ? panel.to - panel.from : c.material.sheetHeight;
                // The reciprocal of the scale must be a whole number. For example, a scale of 0.02
                // gives 50, which is 1:50.
                EXPECT_NEAR(1.0 / panel.scale, std::round(1.0 / panel.scale), 1e-9);
                EXPECT_GE(panel.left, paper.margin);
                // 4 mm below the top margin are kept free for the page heading.
                EXPECT_GE(panel.top, paper.margin + 4.0);  // below the heading
                EXPECT_LE(panel.left + w * panel.scale, size.width() - paper.margin + 1e-9);
                EXPECT_LE(panel.top + h * panel.scale, size.height() - paper.margin + 1e-9);
                if (onRoll) {
                    // Each stretch must start where the previous one ended, and the first at 0, so
                    // the stretches leave no gap.
                    EXPECT_NEAR(panel.from, reached, 1e-9);
                    EXPECT_GT(panel.to, panel.from);
                    reached = panel.to;
                } else {
                    EXPECT_EQ(panel.sheet, nextSheet++);
                }
            }
        }
        // After all plan pages, the stretches must reach the layout's roll length, or the sheets
        // drawn must number exactly the layout's sheets.
        if (c.material.kind == MaterialKind::Roll) {
            EXPECT_NEAR(reached, laid.layout.rollLength, 1e-9);
        } else {
            EXPECT_EQ(nextSheet - 1, laid.layout.sheets);
        }

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            ASSERT_TRUE(with.paint(pdf));
        }
        EXPECT_EQ(PageObjects(buffer.data()), with.pageCount());
    }
}

// Without material the layout is empty: no plan to hand over and no plan pages, even where a
// caller passes an empty plan.
TEST(PatternPages, NoMaterialNoPlanPages) {
    // A default-constructed Material gives a layout of kind None.
    const LaidOut laid = LayOutDefault({});
    EXPECT_EQ(laid.layout.kind, core::pattern::MaterialKind::None);
    EXPECT_FALSE(PlanOf(laid.pattern, laid.layout, {}).has_value());
    // Even a plan built by hand from the pieces, the empty layout and a default material adds no
    // plan pages.
    const CuttingPlan empty{laid.pattern.pieces, laid.layout, {}, io::PointLocale()};
    const PatternPagePainter pages(LayOutForPrint(laid.pattern), {}, {}, empty);
    EXPECT_EQ(pages.plan().count(), 0);
    // With no plan, the pages are only the overview and the tiles.
    EXPECT_EQ(pages.pageCount(),
              pages.overview().count() + static_cast<int>(pages.tiles().printed.size()));
}

// A shape's table of widths stands on pages of its own right after the overview and moves
// the plan and the tiles by their count; every row comes once, in order, under the columns'
// heading on every page, and every line stays inside the margins on every paper.
TEST(PatternPages, TablePagesFollowTheOverviewWithEveryRowInsideTheMargins) {
    const core::Locale point = io::PointLocale();
    // Builds a shape with MakeSphere, lays it out on sheets and takes its plan once. Every paper
    // and step count below reuses them.
    const auto sphere = core::pattern::MakeSphere(1500.0, {0.0, 0.0, 12.0}, point);
    ASSERT_TRUE(sphere.ok());
    core::pattern::PatternSettings settings;
    settings.material.kind = core::pattern::MaterialKind::Sheet;
    auto built = core::pattern::BuildPatternForLayout(*sphere.value(), settings, point);
    ASSERT_TRUE(built.ok());
    const auto layout = core::pattern::LayOutPattern(built.value(), settings, point);
    ASSERT_TRUE(layout.ok());
    const auto plan = PlanOf(built.value(), layout.value(), settings.material);
    const PaperCase papers[] = {{"A4", PaperKind::A4, 0},
                                {"Letter", PaperKind::Letter, 0},
                                {"Rolle 210", PaperKind::Roll, 210}};
    // 20 steps must fit on at least one table page; 999 steps must need at least two, which the
    // count check below enforces whenever steps > 100.
    for (const double steps : {20.0, 999.0}) {
        const WidthTable table = WidthTableOf(*sphere.value(), steps);
        ASSERT_EQ(table.head.size(), 2);
        // The crown ring, the top edge and the stations, then the table's eight closing lines.
        ASSERT_EQ(table.rows.size(), static_cast<qsizetype>(steps) + 2 + 8);
        for (const PaperCase& p : papers) {
            for (const double margin : {10.0, 45.0}) {
                SCOPED_TRACE(QStringLiteral("%1 Schritte, %2, Rand %3")
                                 .arg(steps)
                                 .arg(p.name)
                                 .arg(margin)
                                 .toStdString());
                const core::pattern::PaperSettings paper = PaperOf(p, margin);
                // Both margins must pass CheckPaper on all three papers before the painters are
                // built.
                ASSERT_FALSE(CheckPaper(paper));
                const PatternPagePainter with(LayOutForPrint(built.value()), {}, paper, plan,
                                              table);
                const PatternPagePainter without(LayOutForPrint(built.value()), {}, paper, plan);
                EXPECT_EQ(without.table().count(), 0);
                ASSERT_GE(with.table().count(), steps > 100 ? 2 : 1);
                // Adding the table must change neither the overview nor the plan. It only adds
                // pages, which go between the overview and the plan, as tilePage shows.
                EXPECT_EQ(with.overview().count(), without.overview().count());
                EXPECT_EQ(with.plan().count(), without.plan().count());
                EXPECT_EQ(with.pageCount(), without.pageCount() + with.table().count());
                EXPECT_EQ(with.tilePage(0),
                          with.overview().count() + with.table().count() + with.plan().count() + 1);

                const QSizeF size = with.overviewLayout().pageSize().size(QPageSize::Millimeter);
                // The text size is at least 2.5, and every heading line and row must fit across
                // the space between the margins at that size.
                EXPECT_GE(with.table().textSize(), 2.5);
                for (const QStringList* lines : {&table.head, &table.rows}) {
                    for (const QString& line : *lines) {
                        EXPECT_LE(WidthTableSection::LineWidth(line, with.table().textSize()),
                                  size.width() - 2.0 * margin)
                            << line.toStdString();
                    }
                }
                const int parts = with.table().count();
                int next = 0;
                // Each table page holds the rows [first, end). The first page starts at 0, each
                // next one starts where the previous ended, and the last end must equal the row
                // count, so every row appears once and in order.
                for (int part = 1; part <= parts; ++part) {
                    const auto& page = with.table().pages()[static_cast<std::size_t>(part - 1)];
                    const int number = with.overview().count() + part;
                    EXPECT_TRUE(with.layoutOfPage(number).isEquivalentTo(with.overviewLayout()));
                    // The heading carries the page's part number and the total, as
                    // texts::WidthTableHeading forms it.
                    EXPECT_EQ(page.heading, texts::WidthTableHeading(part, parts));
                    EXPECT_EQ(page.first, next);
                    EXPECT_GT(page.end, page.first);
                    next = page.end;
                    // The heading's line above the table, the last line's descent above the
                    // bottom margin.
                    EXPECT_GE(with.table().top(), margin + 4.0);
                    // The two heading lines plus the page's rows are stacked at linePitch from the
                    // table's top and must end above the bottom margin. For example, 30 rows make
                    // 32 lines.
                    const int lines = 2 + page.end - page.first;
                    EXPECT_LE(with.table().top() + lines * with.table().linePitch(),
                              size.height() - margin + 1e-9);
                }
                EXPECT_EQ(next, table.rows.size());
            }
        }
    }

    // The 999 steps as a PDF: as many pages as counted.
    const PatternPagePainter pages(LayOutForPrint(built.value()), {}, {}, plan,
                                   WidthTableOf(*sphere.value(), 999));
    // The default paper with the 999-step table; the PDF's page objects must match pageCount.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        ASSERT_TRUE(pages.paint(pdf));
    }
    EXPECT_EQ(PageObjects(buffer.data()), pages.pageCount());
}

}  // namespace

int main(int argc, char** argv) {
    // Forces the offscreen platform before QGuiApplication starts, so painting and fonts work
    // without a display; any value already set is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
