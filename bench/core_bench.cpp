// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the core: the envelope, the cutting table, the area, the report lines, the
// lift table and the full-size pattern, on the default design.

#include <benchmark/benchmark.h>

#include "core/envelope.h"
#include "core/gore_report.h"
#include "core/gore_table.h"
#include "core/lift.h"
#include "core/pattern/envelope_mesh.h"
#include "core/pattern/envelope_render.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shapes.h"
#include "core/surface_area.h"
#include "tests/core/test_locales.h"

namespace {

core::Locale German() { return testing_locales::GermanComma(); }

const core::EnvelopeInputs kDefaults{"44", "623", "2300", "378", "12"};

core::OrvoPara DefaultDesign() {
    core::OrvoPara state;
    if (!core::ComputeEnvelope(kDefaults, state, German()).ok()) std::abort();
    state.SurfaceArea = 86.0306;
    return state;
}

void BM_ComputeEnvelope(benchmark::State& run) {
    const core::Locale locale = German();
    core::OrvoPara state;
    for (auto _ : run) benchmark::DoNotOptimize(core::ComputeEnvelope(kDefaults, state, locale));
}
BENCHMARK(BM_ComputeEnvelope);

void BM_BuildGoreTable(benchmark::State& run) {
    const core::Locale locale = German();
    const core::OrvoPara state = DefaultDesign();
    const std::string steps = std::to_string(run.range(0));
    for (auto _ : run) benchmark::DoNotOptimize(core::BuildGoreTable(state, steps, locale));
}
BENCHMARK(BM_BuildGoreTable)->Arg(20)->Arg(999)->Unit(benchmark::kMicrosecond);

void BM_ComputeSurfaceArea(benchmark::State& run) {
    const core::Locale locale = German();
    const core::OrvoPara state = DefaultDesign();
    for (auto _ : run) benchmark::DoNotOptimize(core::ComputeSurfaceArea(state, locale));
}
BENCHMARK(BM_ComputeSurfaceArea)->Unit(benchmark::kMicrosecond);

void BM_BuildGoreReport999(benchmark::State& run) {
    const core::Locale locale = German();
    const core::OrvoPara state = DefaultDesign();
    for (auto _ : run) {
        benchmark::DoNotOptimize(core::BuildGoreReport(state, "999", {2023, 12, 11}, locale));
    }
}
BENCHMARK(BM_BuildGoreReport999)->Unit(benchmark::kMicrosecond);

// What one "&Berechnen" plus one print at 999 steps ask of the core.
void BM_Table999AreaReport(benchmark::State& run) {
    const core::Locale locale = German();
    const core::OrvoPara state = DefaultDesign();
    for (auto _ : run) {
        benchmark::DoNotOptimize(core::BuildGoreTable(state, "999", locale));
        benchmark::DoNotOptimize(core::ComputeSurfaceArea(state, locale));
        benchmark::DoNotOptimize(core::BuildGoreReport(state, "999", {2023, 12, 11}, locale));
    }
}
BENCHMARK(BM_Table999AreaReport)->Unit(benchmark::kMicrosecond);

void BM_ComputeLift(benchmark::State& run) {
    const core::Locale locale = German();
    for (auto _ : run) benchmark::DoNotOptimize(core::ComputeLift(76.2, "20", "80", locale));
}
BENCHMARK(BM_ComputeLift);

// The full-size pattern of the default gore with 10 mm allowances, cut into tissue-paper
// sheets of 500 x 750 mm with 15 mm overlaps.
void BM_PatternWithPanels(benchmark::State& run) {
    const core::Locale locale = German();
    const core::OrvoPara state = DefaultDesign();
    core::pattern::PatternSettings settings;
    settings.material.kind = core::pattern::MaterialKind::Sheet;
    for (auto _ : run)
        benchmark::DoNotOptimize(core::pattern::BuildPattern(state, settings, locale));
}
BENCHMARK(BM_PatternWithPanels)->Unit(benchmark::kMillisecond);

// A new size of the natural shape and its pattern at 999 steps: what a change of the shape
// costs before anything is drawn (the solution itself is computed once, on first use).
void BM_NaturalShapePattern999(benchmark::State& run) {
    using namespace core::pattern;
    const core::Locale locale = German();
    PatternSettings settings;
    settings.steps = 999;
    benchmark::DoNotOptimize(MakeNaturalShape(NaturalSize::Volume, 10, {200, 0, 12}, locale));
    for (auto _ : run) {
        const auto shape = MakeNaturalShape(NaturalSize::Volume, 20, {200, 0, 12}, locale);
        benchmark::DoNotOptimize(BuildPattern(*shape.value(), settings, locale));
    }
}
BENCHMARK(BM_NaturalShapePattern999)->Unit(benchmark::kMillisecond);

// One frame of the 3D view while it is turned and when it stands still: the default design
// with 24 gores at 999 steps on tissue-paper sheets, 800 × 600 pixels, each frame from
// another side. The mesh is built once per detail, as the view keeps it while turning.
void BM_EnvelopeFrame(benchmark::State& run) {
    using namespace core::pattern;
    const core::Locale locale = German();
    core::OrvoPara state;
    if (!core::ComputeEnvelope({"44", "623", "2300", "378", "24"}, state, locale).ok()) return;
    PatternSettings settings;
    settings.steps = 999;
    settings.material.kind = MaterialKind::Sheet;
    const auto shape = MakeDesignShape(state, locale);
    const auto pattern = BuildPattern(*shape.value(), settings, locale);
    const EnvelopeMesh mesh = BuildEnvelopeMesh(*shape.value(), pattern.value(),
                                                static_cast<int>(run.range(0)), kViewColumns);
    const PanelColour colour = [](int gore, std::size_t piece) {
        return (gore + static_cast<int>(piece)) % 2 == 0 ? Rgb{200, 30, 30} : Rgb{240, 240, 240};
    };
    EnvelopeImage image;
    image.width = 800;
    image.height = 600;
    double azimuth = 0;
    for (auto _ : run) {
        azimuth += 7;
        RenderEnvelopeInto(mesh, colour, {azimuth, 15, 1}, {255, 255, 255}, image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    run.counters["Zellen"] = static_cast<double>(mesh.cells.size());
}
BENCHMARK(BM_EnvelopeFrame)
    ->Arg(core::pattern::kViewRingsWhileTurning)
    ->Arg(core::pattern::kViewRings)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
