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
#include "core/pattern/pattern.h"
#include "writers/label_locale.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"

namespace {

using namespace writers;
using core::pattern::PaperKind;

const core::pattern::Pattern& DefaultGore() {
    static const core::pattern::Pattern pattern = [] {
        core::OrvoPara state;
        const core::Locale point = PointLocale();
        EXPECT_TRUE(core::ComputeEnvelope({"44", "623", "2300", "378", "12"}, state, point).ok());
        auto built = core::pattern::BuildPattern(state, {}, point);
        EXPECT_TRUE(built.ok());
        return built.value();
    }();
    return pattern;
}

int PageObjects(const QByteArray& pdf) {
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1)) {
        if (pdf.mid(at + 11, 1) != "s") ++count;
    }
    return count;
}

struct PaperCase {
    const char* name;
    PaperKind kind;
    double rollWidth;
};

TEST(PatternPages, EveryAllowedPaperMarginAndOverlapGivesAReadableOverview) {
    const PaperCase papers[] = {{"A4", PaperKind::A4, 0},
                                {"A3", PaperKind::A3, 0},
                                {"A2", PaperKind::A2, 0},
                                {"A1", PaperKind::A1, 0},
                                {"A0", PaperKind::A0, 0},
                                {"Letter", PaperKind::Letter, 0},
                                {"Rolle 914", PaperKind::Roll, 914},
                                {"Rolle 210", PaperKind::Roll, 210}};
    const QStringList title{
        QStringLiteral("Schnittmuster einer Ballonbahn, Maßstab 1:1, Maße in mm"),
        QStringLiteral("Winkel Alpha 44°, Öffnungsradius 623 mm, Kugelradius 2300 mm, "
                       "Topradius 378 mm, 12 Bahnen")};
    for (const PaperCase& p : papers) {
        for (const double margin : {5.0, 38.0, 45.0, 50.0}) {
            for (const double overlap : {5.0, 50.0}) {
                SCOPED_TRACE(QStringLiteral("%1, Rand %2, Überlappung %3")
                                 .arg(p.name)
                                 .arg(margin)
                                 .arg(overlap)
                                 .toStdString());
                core::pattern::PaperSettings paper;
                paper.kind = p.kind;
                paper.rollWidth = p.rollWidth > 0 ? p.rollWidth : paper.rollWidth;
                paper.margin = margin;
                paper.tileOverlap = overlap;
                ASSERT_FALSE(CheckPaper(paper));
                const PatternPagePainter pages(LayOutForPrint(DefaultGore()), title, paper);
                const TileLayout& tiles = pages.tiles();
                ASSERT_GE(pages.overviewPageCount(), 1);
                ASSERT_FALSE(tiles.printed.empty());

                int squares = 0;
                std::multiset<std::pair<int, int>> shown;
                std::set<int> columns, rows;
                for (std::size_t index = 0; index < pages.overview().size(); ++index) {
                    const auto& page = pages.overview()[index];
                    const QSizeF size =
                        pages.overviewLayout(index).pageSize().size(QPageSize::Millimeter);
                    const double right = size.width() - margin;
                    const double bottom = size.height() - margin;
                    for (const auto& text : page.texts) {
                        EXPECT_GE(text.x, margin);
                        EXPECT_GE(text.baseline - text.size, margin - 1e-9)
                            << text.text.toStdString();
                        EXPECT_LE(text.baseline, bottom) << text.text.toStdString();
                        EXPECT_GE(text.size, 3.2);
                    }
                    if (page.square) {
                        ++squares;
                        EXPECT_GE(page.squareLeft, margin);
                        EXPECT_LE(page.squareLeft + 100.0, right);
                        EXPECT_GE(page.squareTop, margin);
                        EXPECT_LE(page.squareTop + 100.0, bottom);
                    }
                    if (!page.map) continue;
                    const auto& part = page.part;
                    ASSERT_LT(part.firstColumn, part.endColumn);
                    ASSERT_LT(part.firstRow, part.endRow);
                    const double cellW = tiles.stepX() * part.scale;
                    const double cellH = tiles.stepY() * part.scale;
                    // Wide enough for a two-digit page number, high enough for a line of text.
                    EXPECT_GE(cellW, 4.0);
                    EXPECT_GE(cellH, 3.2);
                    const double extraW = part.endColumn == tiles.columns ? overlap : 0.0;
                    const double extraH = part.endRow == tiles.rows ? overlap : 0.0;
                    EXPECT_GE(part.left, margin + 2.0);  // room for the row numbers
                    EXPECT_GE(part.top, margin + 2.0);   // and the column names
                    EXPECT_LE(part.left + (part.endColumn - part.firstColumn) * cellW +
                                  extraW * part.scale,
                              right + 1e-6);
                    EXPECT_LE(
                        part.top + (part.endRow - part.firstRow) * cellH + extraH * part.scale,
                        bottom + 1e-6);
                    for (int c = part.firstColumn; c < part.endColumn; ++c) columns.insert(c);
                    for (int r = part.firstRow; r < part.endRow; ++r) rows.insert(r);
                    for (const Tile& tile : tiles.printed) {
                        if (tile.column >= part.firstColumn && tile.column < part.endColumn &&
                            tile.row >= part.firstRow && tile.row < part.endRow) {
                            shown.insert({tile.column, tile.row});
                        }
                    }
                }
                EXPECT_EQ(squares, 1);
                EXPECT_EQ(static_cast<int>(columns.size()), tiles.columns);
                EXPECT_EQ(static_cast<int>(rows.size()), tiles.rows);
                EXPECT_EQ(shown.size(), tiles.printed.size());  // each printed tile once
                for (const Tile& tile : tiles.printed) {
                    EXPECT_EQ(shown.count({tile.column, tile.row}), 1u);
                }

                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                {
                    QPdfWriter pdf(&buffer);
                    ASSERT_TRUE(pages.paint(pdf));
                }
                EXPECT_TRUE(buffer.data().startsWith("%PDF"));
                EXPECT_EQ(PageObjects(buffer.data()), pages.pageCount());
            }
        }
    }
}

TEST(PatternPages, PaperThatFailsTheCheckGivesNoPages) {
    struct Case {
        double margin, overlap, rollWidth;
        PaperKind kind;
    } cases[] = {{45.0, 0.0, 914, PaperKind::A4},   {-10.0, 10.0, 914, PaperKind::A4},
                 {200.0, 10.0, 914, PaperKind::A4}, {10.0, 10.0, 100, PaperKind::Roll},
                 {10.0, 1e300, 914, PaperKind::A3}, {std::nan(""), 10.0, 914, PaperKind::A4}};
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

TEST(PatternPages, ProgressCountsEveryPageAndCancels) {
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
