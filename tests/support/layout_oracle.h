// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every rule of a material layout, checked on the placed cutting lines themselves: each
// piece placed once per gore, on its sheet or between the roll's selvedges, no two pieces
// closer than the gap, and the layout's figures (roll length, sheets, areas) true to the
// placements. Shared by the layout's tests, the property test and the layout's fuzz target.
#include <functional>
#include <string>
#include <vector>

#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"

namespace testing_layout {

// The faults found, at most `most` of them, each a line naming the pieces; empty when the
// layout keeps every rule.
std::vector<std::string> LayoutFaults(const core::pattern::Pattern& pattern,
                                      const core::pattern::Layout& layout,
                                      const core::pattern::Material& material,
                                      const core::pattern::LayoutSettings& settings,
                                      std::size_t most = 20);

// The same for a layout of some pieces only (one fabric's): `takes` says which piece of which
// gore (from 1) the layout must hold, each once (a mirrored pair twice).
using PieceOfGore = std::function<bool(std::size_t piece, int gore)>;
std::vector<std::string> LayoutFaults(const core::pattern::Pattern& pattern,
                                      const core::pattern::Layout& layout,
                                      const core::pattern::Material& material,
                                      const core::pattern::LayoutSettings& settings,
                                      const PieceOfGore& takes, std::size_t most = 20);

}  // namespace testing_layout
