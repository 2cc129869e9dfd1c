// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the pieces through the job: the fuzzer's bytes choose a legal job over
// every row of the settings table, and every layout that stands must keep every rule on
// the placed cutting lines (on its sheet or between the selvedges, the gap kept, every
// piece once). A refusal is fine; a fault of the layout stops the run.
// fuzz-max-len: 512
// One input may lay out a gore of hundreds of pieces, seconds under the sanitizers.
// fuzz-timeout: 30

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/pattern/layout.h"
#include "job/pattern_outputs.h"
#include "tests/support/layout_oracle.h"
#include "tests/support/random_job.h"

namespace {

// The pieces of one gore beyond which a run would take longer than the fuzzer waits; the
// property test and the layout's tests try such gores.
constexpr std::size_t kMostPiecesPerGore = 700;
// The same for all placements together, for the oracle's sake.
constexpr std::size_t kMostPlacements = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    // Eight bytes a draw; past the end every draw is 0, the low end of every range.
    const testing_layout::Draw draw = [&] {
        std::uint64_t value = 0;
        const std::size_t n = std::min<std::size_t>(8, size - at);
        if (n > 0) std::memcpy(&value, data + at, n);
        at += n;
        return value;
    };
    const job::PatternJob job = testing_layout::RandomJob(draw);
    auto stage = job::BuildPatternStage(job);
    if (!stage.ok()) return 0;
    const core::pattern::Pattern& pattern = stage.value().pattern;
    if (pattern.pieces.size() > kMostPiecesPerGore ||
        pattern.pieces.size() * static_cast<std::size_t>(pattern.goreCount) > kMostPlacements) {
        return 0;
    }
    const auto layout = job::LayOutStage(stage.value(), job);
    if (!layout.ok()) return 0;
    const auto faults =
        testing_layout::LayoutFaults(stage.value().pattern, layout.value(),
                                     job.settings.pattern.material, job.settings.pattern.layout, 5);
    if (!faults.empty()) {
        std::fprintf(stderr, "%s\n", testing_layout::Describe(job).c_str());
        for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
