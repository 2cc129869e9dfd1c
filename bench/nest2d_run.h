// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libnest2d behind a plain interface: its headers compile as C++17 only, so they stay in a
// translation unit of their own.

#include <cstdint>
#include <utility>
#include <vector>

namespace nest2d_run {

using Outline = std::vector<std::pair<std::int64_t, std::int64_t>>;  // µm, any orientation

struct Strip {
    std::int64_t across = 0;  // µm, the band the outlines must stay in
    std::int64_t along = 0;   // µm, long enough for every outline end to end
};

struct Result {
    bool ok = false;              // every outline in one strip
    std::int64_t length = 0;      // µm, from the first outline's start to the last one's end
    std::vector<Outline> placed;  // the outlines where they were put
};

// Lays the outlines out by first-fit selection and libnest2d's default no-fit-polygon
// placer, accuracy 0.65, turns 0° and 180°, with no gap of its own.
Result Nest(const std::vector<Outline>& outlines, const Strip& strip);

}  // namespace nest2d_run
