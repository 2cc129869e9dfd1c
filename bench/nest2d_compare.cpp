// SPDX-License-Identifier: GPL-3.0-or-later
// Our roll layout beside a general nester's, on the same pieces: each roll row of the layout
// table is laid out by LayOutPattern and by libnest2d in one fixed configuration (first-fit
// selection, its default no-fit-polygon placer, accuracy 0.65, micrometres, turns 0° and
// 180°, the gap as a round offset of half the gap around each piece), best of three runs.
// Prints one Markdown row per design: roll length and time of each.
//
//   build/bench/nest2d_compare [runs [folder]]
// With a folder, libnest2d's best layout of each row goes there as an SVG to look at.

#include <clipper.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "bench/layout_rows.h"
#include "bench/nest2d_run.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "tests/core/test_locales.h"

namespace {

using core::pattern::MaterialKind;
using Clock = std::chrono::steady_clock;

constexpr double kMicrometres = 1000.0;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

core::pattern::PatternSettings SettingsFor(const layout_rows::Row& row) {
    core::pattern::PatternSettings settings;
    settings.material.kind = row.kind;
    settings.material.rollWidth = row.width;
    return settings;
}

struct Ours {
    double metres = 0, seconds = 0;
    std::vector<core::pattern::Piece> laid;  // each copy one gore cuts, as from one layer
    int gores = 0;
};

Ours LayOutOurs(const layout_rows::Row& row) {
    const core::Locale locale = testing_locales::GermanComma();
    Ours ours;
    const Clock::time_point start = Clock::now();
    core::OrvoPara state;
    if (!core::ComputeEnvelope(row.design, state, locale).ok()) std::abort();
    const auto settings = SettingsFor(row);
    auto pattern = core::pattern::BuildPatternForLayout(state, settings, locale);
    if (!pattern.ok()) std::abort();
    const auto layout = core::pattern::LayOutPattern(pattern.value(), settings, locale);
    if (!layout.ok()) std::abort();
    ours.seconds = Seconds(start);
    ours.metres = layout.value().rollLength / 1000;
    ours.gores = pattern.value().goreCount;
    for (const core::pattern::Piece& piece : pattern.value().pieces) {
        core::pattern::Piece copy = piece;
        copy.cut = core::pattern::UnfoldedOutline(piece);
        ours.laid.push_back(copy);
        if (piece.cutAs == core::pattern::PieceCut::Mirrored) {
            core::pattern::Piece mirrored = copy;
            std::reverse(mirrored.cut.begin(), mirrored.cut.end());
            for (auto& p : mirrored.cut) p.x = -p.x;
            ours.laid.push_back(mirrored);
        }
    }
    return ours;
}

// The piece as it lies on the roll, its length along the roll (pattern (x, y) → (y, −x)),
// grown by half the gap with round corners.
nest2d_run::Outline OutlineFor(const core::pattern::Piece& piece, double halfGap) {
    ClipperLib::Path path;
    for (const auto& p : piece.cut) {
        path.emplace_back(std::llround(p.y * kMicrometres), std::llround(-p.x * kMicrometres));
    }
    ClipperLib::ClipperOffset offset(2.0, 0.25 * kMicrometres);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, halfGap * kMicrometres);
    if (grown.size() != 1) std::abort();
    nest2d_run::Outline outline;
    for (const auto& p : grown.front()) outline.emplace_back(p.X, p.Y);
    return outline;
}

struct Theirs {
    double metres = std::numeric_limits<double>::infinity();
    double seconds = 0;  // of the best run
};

// The outlines as grey shapes on the band, the roll's start on the left, 1 px per 10 mm.
void WriteSvg(const std::string& path, const std::vector<nest2d_run::Outline>& outlines,
              std::int64_t across) {
    std::int64_t low = std::numeric_limits<std::int64_t>::max(), high = 0;
    for (const auto& outline : outlines) {
        for (const auto& p : outline) {
            low = std::min(low, p.first);
            high = std::max(high, p.first);
        }
    }
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) std::abort();
    std::fprintf(file,
                 "<svg xmlns='http://www.w3.org/2000/svg' width='%lld' height='%lld'>"
                 "<rect width='100%%' height='100%%' fill='white'/>\n",
                 static_cast<long long>((high - low) / 10000 + 1),
                 static_cast<long long>(across / 10000 + 1));
    for (const auto& outline : outlines) {
        std::fprintf(file, "<polygon fill='#bbb' stroke='black' points='");
        for (const auto& [x, y] : outline) {
            std::fprintf(file, "%.1f,%.1f ", static_cast<double>(x - low) / 10000,
                         static_cast<double>(y) / 10000);
        }
        std::fprintf(file, "'/>\n");
    }
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

Theirs LayOutTheirs(const Ours& ours, const layout_rows::Row& row, int runs,
                    const std::string& svg) {
    const core::pattern::LayoutSettings layout;
    const double halfGap = layout.gap / 2;
    Theirs best;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        std::vector<nest2d_run::Outline> outlines;
        nest2d_run::Strip strip;
        for (int gore = 0; gore < ours.gores; ++gore) {
            for (const auto& piece : ours.laid) {
                outlines.push_back(OutlineFor(piece, halfGap));
                std::int64_t low = outlines.back().front().first, high = low;
                for (const auto& p : outlines.back()) {
                    low = std::min(low, p.first);
                    high = std::max(high, p.first);
                }
                strip.along += high - low;
            }
        }
        // The band between the selvedges, widened by the half gaps that the grown pieces
        // carry on either side.
        strip.across = std::llround((row.width - 2 * layout.selvedge + layout.gap) * kMicrometres);
        const nest2d_run::Result result = nest2d_run::Nest(outlines, strip);
        const double seconds = Seconds(start);
        if (!result.ok) std::abort();
        // The grown outlines reach half a gap beyond the pieces at either end.
        const double metres =
            (static_cast<double>(result.length) - layout.gap * kMicrometres) / kMicrometres / 1000;
        std::fprintf(stderr, "  libnest2d run %d: %.3f m in %.2f s\n", run + 1, metres, seconds);
        if (metres < best.metres) {
            best = {metres, seconds};
            if (!svg.empty()) WriteSvg(svg, result.placed, strip.across);
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const std::string folder = argc > 2 ? argv[2] : "";
    std::printf(
        "| Entwurf | Rolle | unser Zuschnitt | Rechenzeit | libnest2d, bester von %d | "
        "Rechenzeit |\n|---|---|---|---|---|---|\n",
        runs);
    for (const auto& row : layout_rows::kRows) {
        if (row.kind != MaterialKind::Roll) continue;
        const Ours ours = LayOutOurs(row);
        const auto& d = row.design;
        const std::string svg =
            folder.empty() ? ""
                           : folder + "/libnest2d_" + d.sphereRadius + "_" + d.goreCount + ".svg";
        const Theirs theirs = LayOutTheirs(ours, row, runs, svg);
        std::printf("| %s/%s/%s/%s/%s | %.0f mm | %.3f m | %.2f s | %.3f m | %.1f s |\n",
                    d.alpha.c_str(), d.openingRadius.c_str(), d.sphereRadius.c_str(),
                    d.topRadius.c_str(), d.goreCount.c_str(), row.width, ours.metres, ours.seconds,
                    theirs.metres, theirs.seconds);
        std::fflush(stdout);
    }
    return 0;
}
