// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the pattern's files for the default gore with 10 mm allowances, each from the
// computed design to the finished file on disk: the pattern geometry, the layout and the
// writer. The PDF is the whole tiled A4 print.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/envelope.h"
#include "core/pattern/pattern.h"
#include "io/core_locale.h"
#include "io/save_file.h"
#include "texts/title_block_texts.h"
#include "writers/dxf_writer.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_page_painter.h"
#include "writers/pdf_writer.h"
#include "writers/svg_writer.h"

namespace {

// These inputs compute the envelope and are also printed in the title block.
const core::EnvelopeInputs kDefaults{"44", "623", "2300", "378", "12"};

// Job bundles what each benchmark starts from: the computed design, default pattern settings and a
// locale with a decimal point.
struct Job {
    core::OrvoPara state;
    core::pattern::PatternSettings settings;  // 20 steps, 10 mm on every edge
    core::Locale point = io::PointLocale();
};

// DefaultJob aborts when the envelope cannot be computed, so no benchmark times a broken design.
Job DefaultJob() {
    Job job;
    if (!core::ComputeEnvelope(kDefaults, job.state, job.point).ok()) std::abort();
    return job;
}

struct Drawn {
    writers::PatternDrawing drawing;
    QStringList title;
};

// Draw builds the pattern, turns it into a drawing and makes the title lines with a fixed date, so
// every round writes the same text. It runs inside each timed loop, so the pattern geometry counts
// toward every figure.
Drawn Draw(const Job& job) {
    const auto pattern = core::pattern::BuildPattern(job.state, job.settings, job.point);
    if (!pattern) std::abort();
    const texts::TitleInputs inputs{kDefaults, job.point, job.settings};
    return {writers::LayOutPattern(pattern.value()),
            texts::TitleBlockLines(inputs, pattern.value(), job.point, {2026, 12, 13})};
}

// A SaveResult that tests true stops the benchmark at once.
void Check(const io::SaveResult& problem) {
    if (problem) std::abort();
}

void BM_TiledPdfA4(benchmark::State& run) {
    const Job job = DefaultJob();
    QTemporaryDir dir;
    const QString path = dir.filePath("bahn.pdf");
    int pages = 0;
    for (auto _ : run) {
        Drawn drawn = Draw(job);
        // The painter takes the drawing by move and splits it into A4 tiles; the page count is
        // read before the file is written.
        const writers::PatternPagePainter painter(std::move(drawn.drawing), drawn.title, {});
        pages = painter.pageCount();
        Check(writers::WritePdfFile(path, painter));
    }
    run.counters["Seiten"] = pages;
    // The file size is read after the loop, while the temporary folder still exists; QTemporaryDir
    // removes it when the function returns.
    run.counters["MB"] = QFileInfo(path).size() / 1.0e6;
}
BENCHMARK(BM_TiledPdfA4)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& run) {
    const Job job = DefaultJob();
    QTemporaryDir dir;
    const QString path = dir.filePath("bahn.svg");
    for (auto _ : run) {
        const Drawn drawn = Draw(job);
        // The SVG and DXF writers get the title lines placed on the drawing as labels, while the
        // PDF painter takes the title lines directly.
        const auto title = writers::TitleBlockLabels(drawn.drawing, drawn.title);
        Check(io::SaveBytes(path, writers::SvgDocument(drawn.drawing, title)));
    }
    run.counters["MB"] = QFileInfo(path).size() / 1.0e6;
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

void BM_Dxf(benchmark::State& run) {
    const Job job = DefaultJob();
    QTemporaryDir dir;
    const QString path = dir.filePath("bahn.dxf");
    for (auto _ : run) {
        const Drawn drawn = Draw(job);
        const auto title = writers::TitleBlockLabels(drawn.drawing, drawn.title);
        Check(writers::WriteDxfFile(path, drawn.drawing, title));
    }
    run.counters["MB"] = QFileInfo(path).size() / 1.0e6;
}
BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond);

}  // namespace

// The QGuiApplication is created before any benchmark runs, because the PDF writer needs its
// fonts.
int main(int argc, char** argv) {
    // Fonts for the PDF need a Gui application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
