// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour plan: the fabrics a balloon is sewn from, and which fabric each piece of each
// gore is cut from. Gores count g = 1 … N, rows r = 1 at the mouth upwards as the piece ids
// count them; the pieces of one row ("3a", "3b") share it. A pattern gives every piece its
// fabric; a grid painted by hand (one row per gore, one index per piece) overrides it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_settings.h"
#include "core/pattern/rgb.h"

namespace core::pattern {

struct Fabric {
    std::string name;  // unique within the list; empty for the one default fabric
    Rgb colour;        // sRGB
    double massPerSquareMetre = 20.0;
    bool operator==(const Fabric&) const = default;
};

inline constexpr std::size_t kMostFabrics = 16;

// [gore − 1][piece]: the fabric's index in the list, for each piece of the pattern's order.
using FabricGrid = std::vector<std::vector<int>>;

// "#RRGGBB" in either case; anything else is the UnknownColour error naming `text`.
Result<Rgb> ColourFromText(std::string_view text);
// "#RRGGBB", upper case.
std::string ColourText(Rgb colour);

// The list every design has until fabrics are given: one white fabric of the table's mass.
std::vector<Fabric> DefaultFabrics(double massPerSquareMetre);

// 1 … 16 fabrics of distinct names: TooManyFabrics, DuplicateFabric, or OutOfRange
// (Minimum 1) for an empty list; each names InputField::Fabrics.
std::optional<CalcError> CheckFabrics(const std::vector<Fabric>& fabrics);

// The row a piece lies in: the number its id starts with ("3b" → 3); 1 where it has none.
int RowOfPiece(std::string_view id);

// The fabric the pattern gives gore `gore` in row `row` (both from 1) with `fabricCount`
// fabrics. With one fabric every pattern gives fabric 0.
int PatternFabric(ColourPattern pattern, int fabricCount, int gore, int row);

FabricGrid PatternGrid(ColourPattern pattern, int fabricCount, int goreCount,
                       const std::vector<Piece>& pieces);

// A painted grid fits where it has `goreCount` rows of `pieces` indices, each below
// `fabricCount`: otherwise GridMismatch (or OutOfRange for an index) naming ColourGrid.
std::optional<CalcError> CheckGrid(const FabricGrid& grid, int goreCount, std::size_t pieces,
                                   int fabricCount);

// The plan in force: the painted grid where it fits, else the pattern's, with the reason the
// painted one was set aside.
struct ResolvedPlan {
    FabricGrid grid;
    std::optional<CalcError> setAside;
};
ResolvedPlan ResolvePlan(ColourPattern pattern, const FabricGrid& painted, int fabricCount,
                         int goreCount, const std::vector<Piece>& pieces);

// Pieces cut of each fabric, counted as MaterialSummary counts them (a mirrored pair twice).
std::vector<int> PiecesPerFabric(const FabricGrid& grid, const std::vector<Piece>& pieces,
                                 int fabricCount);

// Whether every piece of the grid has one fabric, so that the plan is a single fabric.
bool IsSingleFabric(const FabricGrid& grid);

}  // namespace core::pattern
