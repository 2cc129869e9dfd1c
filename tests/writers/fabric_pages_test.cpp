// SPDX-License-Identifier: GPL-3.0-or-later
// A colour plan of two or more fabrics in the pattern's drawing and pages: each piece's label
// counts its copies per fabric for every pattern and a painted grid, and the page of the plan
// holds every gore of the plan, at most kMostGoresPerPage to a page, inside the paper.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <functional>
#include <set>

#include "job/fabric_print_of.h"
#include "job/pattern_outputs.h"
#include "tests/writers/sample_pattern.h"
#include "writers/fabric_print.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"
#include "writers/pdf_writer.h"

namespace {

using namespace writers;
using core::pattern::ColourPattern;
using core::pattern::Fabric;

const std::vector<Fabric> kFabrics{
    {"A", {192, 0, 0}, 40.0}, {"B", {255, 255, 255}, 40.0}, {"C", {0, 0, 160}, 40.0}};

std::vector<Fabric> First(std::size_t count) {
    return {kFabrics.begin(), kFabrics.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The default design (12 gores) on sheets of tissue paper, so that its gore is cut into rows
// of pieces, some side by side.
job::PatternStage Staged(ColourPattern colours, std::size_t fabrics, bool half = false,
                         core::pattern::FabricGrid painted = {}) {
    job::PatternJob job;
    job.settings.pattern.material.kind = core::pattern::MaterialKind::Sheet;
    job.settings.pattern.colours = colours;
    job.settings.pattern.halfGore = half;
    job.fabrics = First(fabrics);
    job.paintedPlan = std::move(painted);
    auto stage = job::BuildPatternStage(job);
    EXPECT_TRUE(stage.ok());
    return stage.value();
}

FabricPrint PrintOf(const job::PatternStage& stage) {
    return {stage.colours.fabrics, stage.colours.grid, {}, core::pattern::MaterialKind::Sheet,
            stage.shape,           stage.pattern,      {}};
}

// The label of the piece `id` among the drawing's labels, and its index.
std::pair<std::size_t, QString> LabelOf(const PatternDrawing& drawing, const std::string& id) {
    const QString start = QString::fromStdString(id) + QStringLiteral(": ");
    for (std::size_t i = 0; i < drawing.labels.size(); ++i) {
        if (drawing.labels[i].layer == Layer::Pieces && drawing.labels[i].text.startsWith(start)) {
            return {i, drawing.labels[i].text};
        }
    }
    return {drawing.labels.size(), {}};
}

int Row(const std::string& id) { return std::stoi(id); }

// Each piece's label against the counts worked out here from the patterns' rules, fabrics
// without a copy left out; each count has its fabric's swatch in front in the PDF.
TEST(FabricLabels, CountEachPiecesCopiesPerFabric) {
    using Rule = std::function<int(int gore, int row)>;
    const struct {
        const char* name;
        ColourPattern pattern;
        std::size_t fabrics;
        bool half;
        Rule rule;
    } cases[] = {
        {"Bahnen im Wechsel, k = 2", ColourPattern::Gores, 2, false,
         [](int g, int) { return (g - 1) % 2; }},
        {"Ringe, k = 3", ColourPattern::Rings, 3, false, [](int, int r) { return (r - 1) % 3; }},
        {"Schachbrett, k = 3: nur A und B", ColourPattern::Checker, 3, false,
         [](int g, int r) { return (g + r) % 2; }},
        {"Diagonale, k = 3", ColourPattern::Diagonal, 3, false,
         [](int g, int r) { return (g + r) % 3; }},
        {"halbe Bahn, Bahnen im Wechsel", ColourPattern::Gores, 2, true,
         [](int g, int) { return (g - 1) % 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const job::PatternStage stage = Staged(c.pattern, c.fabrics, c.half);
        const FabricPrint print = PrintOf(stage);
        const PatternDrawing drawing = LayOutForPrint(stage.pattern, &print);
        ASSERT_GT(stage.pattern.pieces.size(), 3u);
        bool mirrored = false;
        for (const auto& piece : stage.pattern.pieces) {
            const int copies = core::pattern::CopiesPerGore(piece);
            mirrored = mirrored || copies == 2;
            std::vector<int> counts(c.fabrics, 0);
            for (int gore = 1; gore <= 12; ++gore) {
                counts[static_cast<std::size_t>(c.rule(gore, Row(piece.id)))] += copies;
            }
            QString expected = QString::fromStdString(piece.id) + QStringLiteral(":");
            std::vector<core::pattern::Rgb> colours;
            for (std::size_t f = 0; f < c.fabrics; ++f) {
                if (counts[f] == 0) continue;
                expected += (colours.empty() ? QStringLiteral(" ") : QStringLiteral(", ")) +
                            QStringLiteral("%1× %2").arg(counts[f]).arg(kFabrics[f].name.c_str());
                colours.push_back(kFabrics[f].colour);
            }
            const auto [index, text] = LabelOf(drawing, piece.id);
            EXPECT_EQ(text.toStdString(), expected.toStdString());
            ASSERT_TRUE(drawing.swatches.count(index));
            const auto& swatches = drawing.swatches.at(index);
            ASSERT_EQ(swatches.size(), colours.size());
            for (std::size_t i = 0; i < swatches.size(); ++i) {
                EXPECT_EQ(swatches[i].colour, colours[i]);
                EXPECT_TRUE(text.mid(swatches[i].at).contains(QRegularExpression("^\\d+× ")));
            }
        }
        EXPECT_EQ(mirrored, c.half);
    }
}

// A grid painted by hand: gore 1's first piece in B, everything else in A.
TEST(FabricLabels, CountAPaintedGrid) {
    const job::PatternStage plain = Staged(ColourPattern::Single, 2);
    core::pattern::FabricGrid painted(12, std::vector<int>(plain.pattern.pieces.size(), 0));
    painted[0][0] = 1;
    const job::PatternStage stage = Staged(ColourPattern::Single, 2, false, painted);
    ASSERT_FALSE(stage.colours.setAside.has_value());
    const FabricPrint print = PrintOf(stage);
    const PatternDrawing drawing = LayOutForPrint(stage.pattern, &print);
    const auto& pieces = stage.pattern.pieces;
    EXPECT_EQ(LabelOf(drawing, pieces[0].id).second.toStdString(), pieces[0].id + ": 11× A, 1× B");
    EXPECT_EQ(LabelOf(drawing, pieces[1].id).second.toStdString(), pieces[1].id + ": 12× A");
}

// The page follows the overview and moves the tiles' numbers; each cell lies inside the
// paper's margins, apart from every other; 999 gores take pages of at most 32 gores each.
TEST(ColourPlanPage, EveryGoreOnceInsideThePage) {
    for (const int gores : {12, 999}) {
        SCOPED_TRACE(gores);
        core::pattern::Pattern pattern = sample::KiteInTwo();
        pattern.goreCount = gores;
        FabricPrint print{First(3), {},      {}, core::pattern::MaterialKind::None,
                          nullptr,  pattern, {}};
        for (int g = 1; g <= gores; ++g) print.grid.push_back({g % 3, (g + 1) % 3});
        core::pattern::PaperSettings paper;
        const PatternPagePainter with(LayOutForPrint(pattern, &print), {}, paper, std::nullopt, {},
                                      print);
        const PatternPagePainter without(LayOutForPrint(pattern), {}, paper);
        const ColourPlanSection& plan = with.colourPlan();
        EXPECT_EQ(without.colourPlan().count(), 0);
        ASSERT_GT(plan.count(), 0);
        EXPECT_EQ(with.tilePage(0), with.overview().count() + plan.count() + 1);
        const QSizeF page = with.overviewLayout().pageSize().size(QPageSize::Millimeter);
        const QRectF inside(paper.margin, paper.margin, page.width() - 2 * paper.margin,
                            page.height() - 2 * paper.margin);
        std::set<int> seen;
        for (int index = 0; index < plan.count(); ++index) {
            const auto& p = plan.pages()[static_cast<std::size_t>(index)];
            EXPECT_LE(p.endGore - p.firstGore, kMostGoresPerPage);
            EXPECT_GT(p.idSize, 0.0);
            for (int g = p.firstGore; g < p.endGore; ++g) EXPECT_TRUE(seen.insert(g).second);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(gores));
        for (const int g : {1, 2, gores}) {
            const auto lower = plan.placeOf(g, 0);
            const auto upper = plan.placeOf(g, 1);
            ASSERT_TRUE(lower && upper);
            EXPECT_TRUE(inside.contains(lower->cell) && inside.contains(upper->cell));
            // Row 1 at the mouth, at the bottom; row 2 above it.
            EXPECT_NEAR(upper->cell.bottom(), lower->cell.top(), 1e-9);
            EXPECT_FALSE(lower->cell.intersects(plan.placeOf(g == 1 ? 2 : 1, 0)->cell) &&
                         lower->page == plan.placeOf(g == 1 ? 2 : 1, 0)->page);
        }
        // Every page paints.
        QBuffer buffer;
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        EXPECT_FALSE(FillPdf(buffer, with, {}).has_value());
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
