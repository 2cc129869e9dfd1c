// SPDX-License-Identifier: GPL-3.0-or-later
// The material layout for each row of the layout table, side by side with the
// one-piece-per-lane figure that the pattern computes by itself: "Heute" builds the pattern
// (its summary is that row layout), "Neu" builds it and lays every piece out.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/layout_rows.h"
#include "core/envelope.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "tests/core/test_locales.h"

namespace {

using core::pattern::MaterialKind;
using layout_rows::kRows;
using layout_rows::Row;

// Setup holds the computed design, the pattern settings and the material. The material is kept as
// a field of its own because BM_Neu hands it straight to LayOut, while the settings carry their
// own copy of it.
struct Setup {
    core::OrvoPara state;
    core::pattern::PatternSettings settings;
    core::pattern::Material material;
};

Setup SetUp(const Row& row, const core::pattern::LayoutSettings& layout, bool forLayout) {
    Setup s;
    if (!core::ComputeEnvelope(row.design, s.state, testing_locales::GermanComma()).ok()) {
        std::abort();
    }
    s.material.kind = row.kind;
    s.material.rollWidth = row.width;
    s.material.sheetWidth = row.width;
    s.material.sheetHeight = row.height;
    // The settings' material is copied only after every field is set, so it matches s.material.
    s.settings.material = s.material;
    s.settings.layout = layout;
    // Today's lanes ran across the roll's full width.
    if (!forLayout) s.settings.layout.selvedge = 0;
    return s;
}

// BM_Heute builds only the pattern and reads the figure from its summary. For a roll that is
// rollLengthInAll in millimetres divided by 1000 (12000 mm gives 12 m); for sheets it is
// sheetsInAll.
void BM_Heute(benchmark::State& run) {
    const Row& row = kRows[run.range(0)];
    const Setup s = SetUp(row, {}, false);
    const core::Locale locale = testing_locales::GermanComma();
    double figure = 0;
    for (auto _ : run) {
        const auto pattern = core::pattern::BuildPattern(s.state, s.settings, locale);
        if (!pattern.ok()) std::abort();
        const auto& summary = pattern.value().summary;
        figure =
            row.kind == MaterialKind::Roll ? summary.rollLengthInAll / 1000 : summary.sheetsInAll;
        benchmark::DoNotOptimize(figure);
    }
    // The counter keeps the figure from the last iteration, named "m" for a roll and "Bogen" for
    // sheets.
    run.counters[row.kind == MaterialKind::Roll ? "m" : "Bogen"] = figure;
}

void BM_Neu(benchmark::State& run) {
    const Row& row = kRows[run.range(0)];
    const core::pattern::LayoutSettings layoutSettings;
    // The same default LayoutSettings go into the pattern settings, with the selvedge kept, and
    // into LayOut, so both use one gap and selvedge.
    const Setup s = SetUp(row, layoutSettings, true);
    const core::Locale locale = testing_locales::GermanComma();
    double figure = 0, utilisation = 0;
    for (auto _ : run) {
        const auto pattern = core::pattern::BuildPattern(s.state, s.settings, locale);
        if (!pattern.ok()) std::abort();
        // LayOut gets the pattern's pieces with its gore count and returns the roll length or
        // sheet count together with the utilisation.
        const auto layout = core::pattern::LayOut(pattern.value().pieces, pattern.value().goreCount,
                                                  s.material, layoutSettings, locale);
        if (!layout.ok()) std::abort();
        figure = row.kind == MaterialKind::Roll ? layout.value().rollLength / 1000
                                                : layout.value().sheets;
        utilisation = layout.value().utilisation;
        benchmark::DoNotOptimize(figure);
    }
    run.counters[row.kind == MaterialKind::Roll ? "m" : "Bogen"] = figure;
    run.counters["Ausnutzung"] = utilisation;
}

// DenseRange(0, 5) gives run.range(0) the values 0 to 5, one for each of the six rows of kRows. A
// longer kRows needs a wider range here.
BENCHMARK(BM_Heute)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Neu)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
