// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each fabric of the colour plan laid out on its own material: the same roll width or sheet
// size, gap and selvedge for all, every piece of every gore on the material of its fabric.

#include <stop_token>
#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_settings.h"

namespace core::pattern {

struct FabricLayout {
    int pieces = 0;          // pieces cut, a mirrored pair twice
    double pieceArea = 0.0;  // m², with allowances and overlaps
    double mass = 0.0;       // kg, at the fabric's own mass per area
    // The layout on this fabric alone: its placements name the pattern's pieces and the
    // gores 1 … N; sheets count from 1, a roll from its start. Empty without material.
    Layout layout;
};

// One layout per fabric of `fabrics`, from the plan `grid` (as ResolvePlan gives it) over the
// pattern's pieces. Gores that take the same pieces of a fabric are laid out together, one
// group after the other (on a roll a gap apart, on sheets of their own). Errors as LayOut's;
// a stop gives Cancelled.
Result<std::vector<FabricLayout>> LayOutFabrics(const Pattern& pattern, const FabricGrid& grid,
                                                const std::vector<Fabric>& fabrics,
                                                const PatternSettings& settings,
                                                const Locale& locale, std::stop_token stop = {});

// The pattern's material figures as the sums over the fabrics: pieces and area as before,
// sheets or roll length, mass and utilisation from the fabrics' layouts; per gore ÷ N.
void SumFabrics(MaterialSummary& summary, const std::vector<FabricLayout>& fabrics,
                MaterialKind kind, int goreCount);

}  // namespace core::pattern
