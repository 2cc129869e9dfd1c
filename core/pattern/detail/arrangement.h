// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which pieces the nester places in which order, and how many of them together: every gore's
// pieces in one go where there are few, a block of whole gores repeated where there are
// many. On a roll each block slides into the tapers of the block before it; on sheets each
// block starts sheets of its own.

#include <cstddef>
#include <stop_token>
#include <vector>

#include "core/pattern/detail/nesting.h"

namespace core::pattern::detail {

struct Placed {
    std::size_t kind = 0;
    int gore = 1;  // 1 … goreCount
    Spot spot;     // on a roll from its start, on sheets `bin` counts every sheet from 0
};

struct Arrangement {
    std::vector<Placed> placed;
    cInt length = 0;  // roll: from its start to the farthest piece's end
    int sheets = 0;
};

// Lays out `goreCount` gores of one piece of each kind (each of which fits the material).
// Asks `stop` before every piece and fails as Cancelled once it is requested.
Arrangement Arrange(const std::vector<Kind>& kinds, const Bins& bins, cInt gap, int goreCount,
                    const std::stop_token& stop);

}  // namespace core::pattern::detail
