// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/fabric_layout.h"
#include "core/detail/failure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "core/pattern/detail/clipper_paths.h"

namespace core::pattern {
using namespace core::detail;

namespace {

// The gores whose pieces of one fabric are the same, by those pieces' indices.
using GoreGroups = std::map<std::vector<std::size_t>, std::vector<int>>;

// Each gore is a row of `grid` (row g is gore g + 1), and the key is the list of piece indices in
// that row set to `fabric`. Gores with the same list share one entry, and gores with none of this
// fabric are left out. Example for fabric 0: rows {0,1,0}, {0,1,0} and {1,1,0} give {0,2} → gores
// {1,2} and {2} → gore {3}. Because the container is a std::map, groups come out in lexicographic
// order of their index lists.
GoreGroups GroupsOf(const FabricGrid& grid, int fabric) {
    GoreGroups groups;
    for (std::size_t g = 0; g < grid.size(); ++g) {
        std::vector<std::size_t> taken;
        for (std::size_t i = 0; i < grid[g].size(); ++i) {
            if (grid[g][i] == fabric) taken.push_back(i);
        }
        if (!taken.empty()) groups[taken].push_back(static_cast<int>(g) + 1);
    }
    return groups;
}

// Appends a group's layout behind the ones before it on the same material.
void Append(Layout& all, const Layout& group, const std::vector<std::size_t>& pieces,
            const std::vector<int>& gores, const LayoutSettings& settings) {
    // The first group starts at 0 and each later one starts a gap past the length used so far.
    // Example: 5000 mm already used and a 20 mm gap start the next group at 5020.
    const double start = all.rollLength > 0 ? all.rollLength + settings.gap : 0.0;
    for (Placement placement : group.placements) {
        // The group was laid out as a pattern of only its own pieces and gores 1 … n. Its indices
        // are mapped back: piece k becomes `pieces[k]` and gore j becomes `gores[j − 1]`.
        placement.piece = pieces[placement.piece];
        placement.gore = gores[static_cast<std::size_t>(placement.gore - 1)];
        if (all.kind == MaterialKind::Roll) placement.x += start;
        // Sheet numbers are shifted past the sheets of the earlier groups, so no two groups share
        // a sheet.
        if (all.kind == MaterialKind::Sheet) placement.sheet += all.sheets;
        all.placements.push_back(std::move(placement));
    }
    // Sheet counts and piece areas are summed for every kind, but the roll length only moves on
    // for a roll.
    if (all.kind == MaterialKind::Roll) all.rollLength = start + group.rollLength;
    all.sheets += group.sheets;
    all.pieceArea += group.pieceArea;
}

// Piece counts, area and mass come straight from the grid for every material kind. Only a roll or
// sheet material goes on to lay out one group at a time.
std::vector<FabricLayout> Compute(const Pattern& pattern, const FabricGrid& grid,
                                  const std::vector<Fabric>& fabrics,
                                  const PatternSettings& settings, const Locale& locale,
                                  const std::stop_token& stop) {
    const MaterialKind kind = settings.material.kind;
    std::vector<FabricLayout> out(fabrics.size());
    for (std::size_t f = 0; f < fabrics.size(); ++f) {
        FabricLayout& fabric = out[f];
        fabric.layout.kind = kind;
        double squareMillimetres = 0.0;
        for (const auto& row : grid) {
            // Grid cells past the pattern's pieces are ignored, and pieces a short row does not
            // name count for no fabric here.
            for (std::size_t i = 0; i < row.size() && i < pattern.pieces.size(); ++i) {
                if (row[i] != static_cast<int>(f)) continue;
                const Piece& piece = pattern.pieces[i];
                fabric.pieces += CopiesPerGore(piece);
                squareMillimetres +=
                    CopiesPerGore(piece) * std::abs(detail::Area(UnfoldedOutline(piece)));
            }
        }
        // The area is summed in mm² and turned into m². Dividing the mass per area by 1000 gives
        // kilograms, matching the header's kg.
        fabric.pieceArea = squareMillimetres / 1e6;
        fabric.mass = fabric.pieceArea * fabrics[f].massPerSquareMetre / 1000;
        // Without material the counts and mass are kept and the layout stays empty.
        if (kind == MaterialKind::None) continue;

        Layout& all = fabric.layout;
        for (const auto& [pieces, gores] : GroupsOf(grid, static_cast<int>(f))) {
            // The copy keeps all other pattern data. Only its pieces and gore count are narrowed
            // to the group.
            Pattern part = pattern;
            part.pieces.clear();
            for (const std::size_t i : pieces) part.pieces.push_back(pattern.pieces[i]);
            part.goreCount = static_cast<int>(gores.size());
            auto laid = LayOutPattern(part, settings, locale, stop);
            // The failure is rethrown so that `Capture` in LayOutFabrics turns it back into the
            // Result's error. The first failing group stops the whole computation.
            if (!laid) throw CalcFailure(laid.error());
            Append(all, laid.value(), pieces, gores, settings.layout);
        }
        // Placements from the separate groups are interleaved by gore, then piece, then mirrored
        // copy.
        std::sort(all.placements.begin(), all.placements.end(),
                  [](const Placement& a, const Placement& b) {
                      return std::tie(a.gore, a.piece, a.mirrored) <
                             std::tie(b.gore, b.piece, b.mirrored);
                  });
        const Material& m = settings.material;
        // The material area comes from the summed roll length or sheet count, so gaps between
        // groups count as used material.
        all.materialArea = kind == MaterialKind::Roll ? all.rollLength * m.rollWidth
                                                      : all.sheets * m.sheetWidth * m.sheetHeight;
        all.utilisation = all.materialArea > 0 ? all.pieceArea / all.materialArea : 0.0;
    }
    return out;
}

}  // namespace

Result<std::vector<FabricLayout>> LayOutFabrics(const Pattern& pattern, const FabricGrid& grid,
                                                const std::vector<Fabric>& fabrics,
                                                const PatternSettings& settings,
                                                const Locale& locale, std::stop_token stop) {
    return Capture([&] { return Compute(pattern, grid, fabrics, settings, locale, stop); });
}

// The gore count is clamped to at least 1 before dividing. Per-gore sheets and roll length are
// rounded to one decimal, e.g. 7 sheets over 3 gores gives 2.3. Mass per gore is not rounded.
void SumFabrics(MaterialSummary& s, const std::vector<FabricLayout>& fabrics, MaterialKind kind,
                int goreCount) {
    const double gores = std::max(1, goreCount);
    auto oneDecimal = [](double value) { return std::round(value * 10) / 10; };
    double mass = 0.0;
    double pieceArea = 0.0;
    double materialArea = 0.0;
    int sheets = 0;
    double rollLength = 0.0;
    for (const FabricLayout& fabric : fabrics) {
        mass += fabric.mass;
        pieceArea += fabric.layout.pieceArea;
        materialArea += fabric.layout.materialArea;
        sheets += fabric.layout.sheets;
        rollLength += fabric.layout.rollLength;
    }
    s.massInAll = mass;
    s.massPerGore = mass / gores;
    // With no material only the masses are written, and the sheet, roll and laid-out fields keep
    // their earlier values.
    if (kind == MaterialKind::None) return;
    if (kind == MaterialKind::Sheet) {
        s.sheetsInAll = sheets;
        s.sheetsPerGore = oneDecimal(sheets / gores);
    } else {
        s.rollLengthInAll = rollLength;
        s.rollLengthPerGore = oneDecimal(rollLength / gores);
    }
    s.laidOut = true;
    // Utilisation is total piece area over total material area, not an average of each fabric's
    // ratio.
    s.utilisation = materialArea > 0 ? pieceArea / materialArea : 0.0;
}

}  // namespace core::pattern
