// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/colour_plan.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace core::pattern {
namespace {

// Only kind, text and field are set; callers fill value, bound, limit or gores where their error
// needs them.
CalcError Error(ErrorKind kind, std::string text, InputField field) {
    CalcError error{kind, std::move(text), field};
    return error;
}

}  // namespace

// The text must be exactly "#" followed by six hex digits. from_chars in base 16 accepts both
// letter cases, and the end check rejects a pair it only partly reads: "#1G0000" stops after "1"
// and is refused.
Result<Rgb> ColourFromText(std::string_view text) {
    const auto refused = [&] {
        return Error(ErrorKind::UnknownColour, std::string(text), InputField::Fabrics);
    };
    if (text.size() != 7 || text.front() != '#') return refused();
    std::uint8_t parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char* first = text.data() + 1 + 2 * i;
        unsigned value = 0;
        const auto [end, fault] = std::from_chars(first, first + 2, value, 16);
        if (fault != std::errc() || end != first + 2) return refused();
        parts[i] = static_cast<std::uint8_t>(value);
    }
    return Rgb{parts[0], parts[1], parts[2]};
}

// Digits are always upper case, so "#ff8000" read and written again becomes "#FF8000".
std::string ColourText(Rgb colour) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += kDigits[part >> 4];
        text += kDigits[part & 15];
    }
    return text;
}

// One fabric with an empty name and a default colour, carrying the given mass per square metre.
std::vector<Fabric> DefaultFabrics(double massPerSquareMetre) {
    return {Fabric{{}, Rgb{}, massPerSquareMetre}};
}

// The checks run in order: no fabric, more than kMostFabrics, then the first repeated name in list
// order. Names are compared exactly, so "Red" and "red" are distinct.
std::optional<CalcError> CheckFabrics(const std::vector<Fabric>& fabrics) {
    if (fabrics.empty()) {
        CalcError error = Error(ErrorKind::OutOfRange, "0", InputField::Fabrics);
        error.bound = RangeBound::Minimum;
        error.limit = 1;
        return error;
    }
    if (fabrics.size() > kMostFabrics) {
        CalcError error =
            Error(ErrorKind::TooManyFabrics, std::to_string(fabrics.size()), InputField::Fabrics);
        error.value = static_cast<double>(fabrics.size());
        error.bound = RangeBound::Maximum;
        error.limit = static_cast<double>(kMostFabrics);
        return error;
    }
    std::set<std::string> names;
    for (const Fabric& fabric : fabrics) {
        if (!names.insert(fabric.name).second) {
            return Error(ErrorKind::DuplicateFabric, fabric.name, InputField::Fabrics);
        }
    }
    return std::nullopt;
}

// Only leading digits of the id count: "3b" gives row 3. An id with no leading number, or one
// below 1 such as "0" or "-2", falls back to row 1.
int RowOfPiece(std::string_view id) {
    int row = 0;
    const auto [end, fault] = std::from_chars(id.data(), id.data() + id.size(), row);
    return fault == std::errc() && end != id.data() && row >= 1 ? row : 1;
}

// Gore and row start at 1. With 3 fabrics, Gores gives 0, 1, 2, 0 for gores 1 to 4. Checker uses
// only fabrics 0 and 1 whatever the count. Diagonal gives 2 for gore 1, row 1.
int PatternFabric(ColourPattern pattern, int fabricCount, int gore, int row) {
    const int k = fabricCount;
    if (k <= 1) return 0;
    switch (pattern) {
        case ColourPattern::Single:
            return 0;
        case ColourPattern::Gores:
            return (gore - 1) % k;
        case ColourPattern::Rings:
            return (row - 1) % k;
        case ColourPattern::Checker:
            return (gore + row) % 2;
        case ColourPattern::Diagonal:
            return (gore + row) % k;
    }
    return 0;
}

// One row per gore, with one cell per piece in the order of `pieces`; a gore count of 0 or below
// gives an empty grid.
FabricGrid PatternGrid(ColourPattern pattern, int fabricCount, int goreCount,
                       const std::vector<Piece>& pieces) {
    FabricGrid grid(static_cast<std::size_t>(std::max(goreCount, 0)));
    for (int gore = 1; gore <= goreCount; ++gore) {
        std::vector<int>& row = grid[static_cast<std::size_t>(gore - 1)];
        row.reserve(pieces.size());
        for (const Piece& piece : pieces) {
            row.push_back(PatternFabric(pattern, fabricCount, gore, RowOfPiece(piece.id)));
        }
    }
    return grid;
}

// The shape is checked first, and a mismatch reports the total cell count against pieces × gores.
// Only a well-shaped grid is then scanned, gore by gore, for the first index outside 0 …
// fabricCount - 1.
std::optional<CalcError> CheckGrid(const FabricGrid& grid, int goreCount, std::size_t pieces,
                                   int fabricCount) {
    std::size_t cells = 0;
    bool regular = grid.size() == static_cast<std::size_t>(goreCount);
    for (const auto& row : grid) {
        cells += row.size();
        regular = regular && row.size() == pieces;
    }
    if (!regular) {
        CalcError error =
            Error(ErrorKind::GridMismatch, std::to_string(cells), InputField::ColourGrid);
        error.value = static_cast<double>(cells);
        error.limit = static_cast<double>(pieces) * goreCount;
        error.gores = goreCount;
        return error;
    }
    for (const auto& row : grid) {
        for (const int index : row) {
            if (index >= 0 && index < fabricCount) continue;
            CalcError error =
                Error(ErrorKind::OutOfRange, std::to_string(index), InputField::ColourGrid);
            error.value = index;
            error.bound = index < 0 ? RangeBound::Minimum : RangeBound::Maximum;
            error.limit = index < 0 ? 0 : fabricCount - 1;
            return error;
        }
    }
    return std::nullopt;
}

// A painted grid is used only if it passes CheckGrid. Otherwise the reason is kept in setAside and
// the pattern's grid takes its place. An empty painted grid falls to the pattern with no setAside.
ResolvedPlan ResolvePlan(ColourPattern pattern, const FabricGrid& painted, int fabricCount,
                         int goreCount, const std::vector<Piece>& pieces) {
    ResolvedPlan plan;
    if (!painted.empty()) {
        plan.setAside = CheckGrid(painted, goreCount, pieces.size(), fabricCount);
        if (!plan.setAside) {
            plan.grid = painted;
            return plan;
        }
    }
    plan.grid = PatternGrid(pattern, fabricCount, goreCount, pieces);
    return plan;
}

// Each cell adds its piece's copies per gore to its fabric; indexes outside the fabric range and
// cells beyond the piece list are skipped.
std::vector<int> PiecesPerFabric(const FabricGrid& grid, const std::vector<Piece>& pieces,
                                 int fabricCount) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(fabricCount, 0)), 0);
    for (const auto& row : grid) {
        for (std::size_t i = 0; i < row.size() && i < pieces.size(); ++i) {
            const int index = row[i];
            if (index >= 0 && index < fabricCount) {
                counts[static_cast<std::size_t>(index)] += CopiesPerGore(pieces[i]);
            }
        }
    }
    return counts;
}

// The grid counts as one fabric when every cell holds the first cell's index, and an empty grid
// also counts as one.
bool IsSingleFabric(const FabricGrid& grid) {
    std::optional<int> first;
    for (const auto& row : grid) {
        for (const int index : row) {
            if (!first) first = index;
            if (index != *first) return false;
        }
    }
    return true;
}

}  // namespace core::pattern
