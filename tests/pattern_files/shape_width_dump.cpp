// SPDX-License-Identifier: GPL-3.0-or-later
// The core's natural shape for the file checks: prints "s width" for the arc lengths given,
// width = 2π·ρ(s)/N, with the point as decimal separator.
// Usage: shape_width_dump VOLUME_M3 OPENING_MM GORES S...

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "core/pattern/shapes.h"

namespace {

double Read(const char* text) {
    double value = 0.0;
    const std::string_view view(text);
    std::from_chars(view.data(), view.data() + view.size(), value);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    const core::Locale point{};
    const core::pattern::EnvelopeCut cut{Read(argv[2]), 0.0, Read(argv[3])};
    const auto shape = core::pattern::MakeNaturalShape(core::pattern::NaturalSize::Volume,
                                                       Read(argv[1]), cut, point);
    if (!shape) return 1;
    for (int i = 4; i < argc; ++i) {
        const double s = Read(argv[i]);
        const double width = 2.0 * std::numbers::pi * shape.value()->At(s).radius / cut.goreCount;
        char line[64];
        char* const end = std::to_chars(line, line + sizeof line - 2, width).ptr;
        *end = '\n';
        std::fwrite(line, 1, static_cast<std::size_t>(end - line + 1), stdout);
    }
    return 0;
}
