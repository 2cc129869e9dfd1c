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
// Gores in a group that the roll's search repeats, at most.
constexpr int kMostInGroup = 4;
// Pieces up to which the roll's layout is searched over all its ways; each costs about as much
// as the layout itself, and where more pieces share the roll, the seams and ends they improve
// weigh little against the whole. Beyond, only the two turns that the first piece may take.
constexpr std::size_t kMostSearched = 400;
// Seams on either side of the middle that growing from both ends tries.
constexpr std::size_t kSeamsTried = 32;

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
           const std::vector<Item>& items, const std::stop_token& stop, bool laterTurns = false) {
    Nester nester(kinds, bins, gap);
    nester.PreferLaterTurns(laterTurns);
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

// The block turned end for end on the roll: every piece by 180° about the middle of the
// block and of the band, so that its ragged end comes first.
Block TurnedAround(const Block& block, const std::vector<Kind>& kinds, const Bins& bins,
                   Nester& shapes) {
    Block out;
    out.length = block.length;
    out.placed.reserve(block.placed.size());
    for (Placed placed : block.placed) {
        const std::vector<Variant>& variants = kinds[placed.kind].variants;
        const Variant& from = variants[placed.spot.variant];
        const int rotation = (from.rotation + 180) % 360;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            if (variants[v].rotation == rotation) placed.spot.variant = v;
        }
        placed.spot.x = block.length - placed.spot.x - from.width;
        placed.spot.y = bins.low + bins.high - placed.spot.y - from.height;
        out.reach =
            std::max(out.reach, placed.spot.x + shapes.Reach(placed.kind, placed.spot.variant));
        out.placed.push_back(placed);
    }
    return out;
}

// Appends `part` to `out`, shifted `shift` along the roll, its gores counted on by `gores`.
void AppendShifted(Block& out, const Block& part, int gores, cInt shift) {
    for (Placed placed : part.placed) {
        placed.gore += gores;
        placed.spot.x += shift;
        out.placed.push_back(placed);
    }
    out.length = std::max(out.length, shift + part.length);
    out.reach = std::max(out.reach, shift + part.reach);
}

// `right` after `left` on the roll, shifted as far back as the pieces allow.
Block Joined(const Block& left, const Block& right, Nester& shapes, cInt widest,
             const std::stop_token& stop) {
    const cInt lowest = std::max<cInt>(0, left.reach - 2 * widest);
    const cInt shift = Follow(shapes, left, right, lowest, stop);
    Block out = left;
    AppendShifted(out, right, 0, shift);
    return out;
}

// The first `count` pieces of a block as the nester placed them: the nester never moves a
// piece, so they are the layout of the first `count` items by themselves.
Block Prefix(const Block& block, std::size_t count, const std::vector<Kind>& kinds,
             Nester& shapes) {
    Block out;
    out.placed.assign(block.placed.begin(),
                      block.placed.begin() + static_cast<std::ptrdiff_t>(count));
    for (const Placed& p : out.placed) {
        out.length = std::max(out.length, p.spot.x + kinds[p.kind].variants[p.spot.variant].width);
        out.reach = std::max(out.reach, p.spot.x + shapes.Reach(p.kind, p.spot.variant));
    }
    return out;
}

// The layout grown from both ends: the first `count` pieces from the roll's start, and the
// first of the rest's number, turned end for end, from its end; where the two kinds' counts
// make up the gores, the seam is kept if it is the shortest so far.
bool BothEnds(const Block& full, std::size_t count, const std::vector<Kind>& kinds,
              const Bins& bins, int gores, Nester& shapes, cInt widest, Block& out,
              const std::stop_token& stop) {
    const std::size_t rest = full.placed.size() - count;
    std::vector<int> front(kinds.size(), 0), back(kinds.size(), 0);
    for (std::size_t i = 0; i < count; ++i) ++front[full.placed[i].kind];
    for (std::size_t i = 0; i < rest; ++i) ++back[full.placed[i].kind];
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (front[k] + back[k] != gores) return false;
    }
    Block turned = TurnedAround(Prefix(full, rest, kinds, shapes), kinds, bins, shapes);
    // The turned pieces cut the gores that the front leaves.
    for (Placed& p : turned.placed) p.gore += front[p.kind];
    out = Joined(Prefix(full, count, kinds, shapes), turned, shapes, widest, stop);
    return true;
}

// Every gore's pieces one after the other, largest kind first within a gore.
std::vector<Item> GoreByGore(const std::vector<std::size_t>& order, int gores) {
    std::vector<Item> items;
    for (int gore = 1; gore <= gores; ++gore) {
        for (const std::size_t kind : order) items.push_back({kind, gore});
    }
    return items;
}

// `gores` gores on the roll as a block of `perBlock` gores repeated, each following the one
// before it as closely as the pieces allow; with `alternate` every second block is turned
// end for end. The gores left over form a last, smaller block.
Block Repeated(const std::vector<Kind>& kinds, const Bins& bins, cInt gap,
               const std::vector<Item>& block, const std::vector<Item>& rest, int perBlock,
               int gores, bool alternate, bool laterTurns, Nester& shapes, cInt widest,
               const std::stop_token& stop) {
    const Block plain = Nest(kinds, bins, gap, block, stop, laterTurns);
    const Block turned = alternate ? TurnedAround(plain, kinds, bins, shapes) : plain;
    // A block follows the one before it by at least half its reach, so that it meets no
    // block but its neighbour, and by at most its whole reach; only the pieces near the
    // seam are compared.
    const cInt reach = std::max(plain.reach, turned.reach);
    const cInt lowest = std::max((reach + 1) / 2, reach - 2 * widest);
    const int blocks = gores / perBlock;
    const cInt toTurned = blocks > 1 ? Follow(shapes, plain, turned, lowest, stop) : 0;
    const cInt toPlain =
        blocks > 2 || !alternate ? Follow(shapes, turned, plain, lowest, stop) : toTurned;
    Block out;
    out.placed.reserve(plain.placed.size() * static_cast<std::size_t>(blocks) + rest.size());
    cInt at = 0;
    for (int b = 0; b < blocks; ++b) {
        CheckStop(stop);
        const Block& next = b % 2 == 0 ? plain : turned;
        if (b > 0) at += b % 2 == 0 ? toPlain : toTurned;
        AppendShifted(out, next, b * perBlock, at);
    }
    if (!rest.empty()) {
        const Block last = Nest(kinds, bins, gap, rest, stop, laterTurns);
        const Block& before = (blocks - 1) % 2 == 0 ? plain : turned;
        AppendShifted(out, last, blocks * perBlock,
                      at + Follow(shapes, before, last, lowest, stop));
    }
    return out;
}

// The shortest of a few ways to lay all gores out on the roll:
// - all in one go, each kind's pieces in turn or gore by gore, the first piece in either turn;
// - each of these grown from both ends, about half the pieces from the roll's start and the
//   rest, turned end for end, from its end, so that no piece runs alone at the roll's end (wide
//   pieces that only fit one beside the other where one tapers);
// - small groups of gores repeated, plain or every second one turned end for end (narrow
//   gores: two side by side, one turned between their tapers).
Block ShortestOnRoll(const std::vector<Kind>& kinds, const Bins& bins, cInt gap,
                     const std::vector<std::size_t>& order, int gores, Nester& shapes, cInt widest,
                     const std::stop_token& stop) {
    const bool thorough = kinds.size() * static_cast<std::size_t>(gores) <= kMostSearched;
    using Order = std::vector<Item> (*)(const std::vector<std::size_t>&, int);
    std::vector<std::pair<Order, bool>> ways{{Items, false}, {Items, true}};
    if (thorough && kinds.size() > 1) {
        ways.emplace_back(GoreByGore, false);
        ways.emplace_back(GoreByGore, true);
    }
    Block best;
    bool found = false;
    const auto keep = [&](Block&& block) {
        if (!found || block.length < best.length) best = std::move(block);
        found = true;
    };
    for (const auto& [items, laterTurns] : ways) {
        const Block full = Nest(kinds, bins, gap, items(order, gores), stop, laterTurns);
        keep(Block(full));
        if (!thorough) continue;
        // Seams near the middle; with few pieces, every seam.
        const std::size_t n = full.placed.size();
        const std::size_t from = n <= 2 * kSeamsTried ? 1 : n / 2 - kSeamsTried;
        const std::size_t to = n <= 2 * kSeamsTried ? n : n / 2 + kSeamsTried;
        for (std::size_t count = from; count < to; ++count) {
            Block joined;
            if (BothEnds(full, count, kinds, bins, gores, shapes, widest, joined, stop)) {
                keep(std::move(joined));
            }
        }
        for (int perGroup = 1; perGroup <= std::min(kMostInGroup, gores / 2); ++perGroup) {
            const std::vector<Item> group = items(order, perGroup);
            const std::vector<Item> rest = items(order, gores % perGroup);
            for (const bool alternate : {false, true}) {
                keep(Repeated(kinds, bins, gap, group, rest, perGroup, gores, alternate, laterTurns,
                              shapes, widest, stop));
            }
        }
    }
    return best;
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
    out.placed.reserve(kinds.size() * static_cast<std::size_t>(goreCount));
    const auto nestRest = [&] {
        return rest > 0 ? Nest(kinds, bins, gap, Items(order, rest), stop) : Block{};
    };

    if (!bins.roll) {
        const Block whole = Nest(kinds, bins, gap, Items(order, perBlock), stop);
        const Block last = nestRest();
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

    Nester shapes(kinds, bins, gap);
    cInt widest = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (std::size_t v = 0; v < kinds[k].variants.size(); ++v) {
            widest = std::max(widest, shapes.Reach(k, v));
        }
    }
    if (blocks == 1 && rest == 0) {
        Append(out, ShortestOnRoll(kinds, bins, gap, order, goreCount, shapes, widest, stop), 0, 0,
               0);
        return out;
    }
    // A block follows the one before it by at least half its reach, so that it meets no
    // block but its neighbour, and by at most its whole reach; only the pieces near the
    // seam are compared.
    const Block whole = Nest(kinds, bins, gap, Items(order, perBlock), stop);
    const Block last = nestRest();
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
