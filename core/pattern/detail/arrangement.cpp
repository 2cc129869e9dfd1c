// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/arrangement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/detail/failure.h"

namespace core::pattern::detail {

namespace {

// Pieces nested in one go. Each placement costs well under a millisecond, so a block takes
// at most about a second; more gores repeat the block.
constexpr std::size_t kMostNested = 1500;

struct Item {
    std::size_t kind = 0;
    int gore = 1;
};

struct Block {
    std::vector<Placed> placed;
    cInt length = 0;  // roll: the farthest end of a piece
    cInt reach = 0;   // roll: the farthest end of a piece's no-fit polygons
    int sheets = 0;
};

void CheckStop(const std::stop_token& stop) {
    if (stop.stop_requested()) core::detail::Fail(ErrorKind::Cancelled, {}, InputField::None);
}

Block Nest(const std::vector<Kind>& kinds, const Bins& bins, cInt gap,
           const std::vector<Item>& items, const std::stop_token& stop) {
    Nester nester(kinds, bins, gap);
    Block block;
    block.placed.reserve(items.size());
    for (const Item& item : items) {
        // A piece takes well under a frame, so a stop is seen at once.
        CheckStop(stop);
        const Placed placed{item.kind, item.gore, nester.Place(item.kind)};
        const Spot& spot = placed.spot;
        block.length =
            std::max(block.length, spot.x + kinds[item.kind].variants[spot.variant].width);
        block.reach = std::max(block.reach, spot.x + nester.Reach(item.kind, spot.variant));
        block.placed.push_back(placed);
    }
    block.sheets = bins.roll ? 0 : nester.BinCount();
    return block;
}

// Where the horizontal line at `y` runs inside the convex polygon: between `low` and `high`.
bool Across(const Path& polygon, cInt y, double& low, double& high) {
    bool crossed = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const IntPoint& p = polygon[i];
        const IntPoint& q = polygon[(i + 1) % polygon.size()];
        if ((p.Y <= y) == (q.Y <= y)) continue;
        const double x = static_cast<double>(p.X) + static_cast<double>(y - p.Y) *
                                                        static_cast<double>(q.X - p.X) /
                                                        static_cast<double>(q.Y - p.Y);
        low = crossed ? std::min(low, x) : x;
        high = crossed ? std::max(high, x) : x;
        crossed = true;
    }
    return crossed && high > low;
}

// The least shift, at least `lowest`, by which `right` may follow `left` along the roll with
// every gap kept: the later pieces slide into the room the earlier ones leave at their end.
cInt Follow(Nester& shapes, const Block& left, const Block& right, cInt lowest,
            const std::stop_token& stop) {
    struct End {
        const Placed* placed;
        cInt end;
    };
    std::vector<End> ends;
    for (const Placed& a : left.placed) {
        ends.push_back({&a, a.spot.x + shapes.Reach(a.kind, a.spot.variant)});
    }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.end > b.end; });
    std::vector<const Placed*> starts;
    for (const Placed& b : right.placed) starts.push_back(&b);
    std::sort(starts.begin(), starts.end(),
              [](const Placed* a, const Placed* b) { return a->spot.x < b->spot.x; });
    if (starts.empty()) return lowest;

    // Shifts that would bring a pair within the gap, as closed ranges, 1 µm wider each side
    // than the exact ones against rounding.
    struct Range {
        cInt from, to;
    };
    std::vector<Range> blocked;
    for (const End& a : ends) {
        // Only a piece that reaches past the shift from the start of a later one can meet it.
        if (a.end - starts.front()->spot.x <= lowest) break;
        CheckStop(stop);
        for (const Placed* b : starts) {
            if (a.end - b->spot.x <= lowest) break;
            const Path& noFit =
                shapes.NoFitPath(a.placed->kind, a.placed->spot.variant, b->kind, b->spot.variant);
            double low = 0, high = 0;
            if (!Across(noFit, b->spot.y - a.placed->spot.y, low, high)) continue;
            const cInt shift = a.placed->spot.x - b->spot.x;
            blocked.push_back({static_cast<cInt>(std::floor(low)) - 1 + shift,
                               static_cast<cInt>(std::ceil(high)) + 1 + shift});
        }
    }
    std::sort(blocked.begin(), blocked.end(),
              [](const Range& a, const Range& b) { return a.from < b.from; });
    cInt shift = lowest;
    for (const Range& range : blocked) {
        if (range.from > shift) break;
        shift = std::max(shift, range.to + 1);
    }
    return shift;
}

std::vector<Item> Items(const std::vector<std::size_t>& order, int gores) {
    std::vector<Item> items;
    for (const std::size_t kind : order) {
        for (int gore = 1; gore <= gores; ++gore) items.push_back({kind, gore});
    }
    return items;
}

// Appends `block` to the arrangement, its gores counted from `firstGore`.
void Append(Arrangement& out, const Block& block, int firstGore, cInt shift, int firstSheet) {
    for (Placed placed : block.placed) {
        placed.gore += firstGore;
        placed.spot.x += shift;
        placed.spot.bin += firstSheet;
        out.placed.push_back(placed);
    }
    out.length = std::max(out.length, shift + block.length);
}

}  // namespace

Arrangement Arrange(const std::vector<Kind>& kinds, const Bins& bins, cInt gap, int goreCount,
                    const std::stop_token& stop) {
    Arrangement out;
    if (kinds.empty() || goreCount < 1) return out;
    // Largest pieces first, the small ones fill what is left.
    std::vector<std::size_t> order(kinds.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return kinds[a].area > kinds[b].area; });

    const int perBlock = static_cast<int>(std::clamp<std::size_t>(
        kMostNested / kinds.size(), 1, static_cast<std::size_t>(goreCount)));
    const int blocks = goreCount / perBlock;
    const int rest = goreCount % perBlock;
    const Block whole = Nest(kinds, bins, gap, Items(order, perBlock), stop);
    const Block last = rest > 0 ? Nest(kinds, bins, gap, Items(order, rest), stop) : Block{};
    out.placed.reserve(kinds.size() * static_cast<std::size_t>(goreCount));

    if (!bins.roll) {
        for (int b = 0; b < blocks; ++b) {
            CheckStop(stop);
            Append(out, whole, b * perBlock, 0, out.sheets);
            out.sheets += whole.sheets;
        }
        if (rest > 0) {
            Append(out, last, blocks * perBlock, 0, out.sheets);
            out.sheets += last.sheets;
        }
        return out;
    }

    // A block follows the one before it by at least half its reach, so that it meets no
    // block but its neighbour, and by at most its whole reach; only the pieces near the
    // seam are compared.
    Nester shapes(kinds, bins, gap);
    cInt widest = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (std::size_t v = 0; v < kinds[k].variants.size(); ++v) {
            widest = std::max(widest, shapes.Reach(k, v));
        }
    }
    const cInt lowest = std::max((whole.reach + 1) / 2, whole.reach - 2 * widest);
    const cInt step = blocks > 1 ? Follow(shapes, whole, whole, lowest, stop) : 0;
    for (int b = 0; b < blocks; ++b) {
        CheckStop(stop);
        Append(out, whole, b * perBlock, b * step, 0);
    }
    if (rest > 0) {
        const cInt after = (blocks - 1) * step + Follow(shapes, whole, last, lowest, stop);
        Append(out, last, blocks * perBlock, after, 0);
    }
    return out;
}

}  // namespace core::pattern::detail
