// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing convex outlines on a strip or on sheets, bottom left first, through no-fit
// polygons. Works in whole micrometres (Clipper's integers), so the same inputs always give
// the same positions.
//
// Why this way: every piece of a gore is convex or nearly so (the gore widens and narrows
// smoothly), and each kind of piece repeats once per gore. The convex hull therefore loses
// next to nothing, and the no-fit polygon of two convex outlines is their Minkowski sum,
// found by merging their edges in linear time and cached per pair of kinds and turns. Each
// piece then goes to the leftmost (then lowest) spot that the no-fit polygons of the pieces
// already placed leave free, which lets a gore and its turned twin slide head to tail into
// each other's tapers. A general nesting library needs seconds for rows like these; this
// takes milliseconds.

#include <clipper.hpp>

#include <cstddef>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

namespace core::pattern::detail {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Convex hull, counterclockwise, without collinear points.
Path ConvexHull(Path points);

// Minkowski sum of two convex counterclockwise polygons.
Path ConvexSum(const Path& a, const Path& b);

// A convex polygon with fewer vertices that still contains it: an edge goes where its
// neighbours, extended, meet no farther than `tolerance` outside it and within its bounding
// box (so a piece that fits the material exactly still does).
Path FewerVertices(const Path& hull, double tolerance);

// One kind of piece in one of its allowed turns, its hull moved so that its bounding box
// starts at (0, 0).
struct Variant {
    int rotation = 0;
    Path hull;
    cInt width = 0;
    cInt height = 0;
};

struct Kind {
    std::vector<Variant> variants;
    double area = 0.0;  // µm² of the piece itself, for skipping full sheets
};

struct Spot {
    std::size_t variant = 0;
    int bin = 0;  // 0 … on sheets, always 0 on a roll
    cInt x = 0;
    cInt y = 0;
};

// The material in micrometres: a roll (unbounded along x, y from `low` to `high`) or
// sheets of `width` × `height`.
struct Bins {
    bool roll = false;
    cInt width = 0;  // sheets
    cInt height = 0;
    cInt low = 0;  // roll: the usable band across it
    cInt high = 0;
};

class Nester {
  public:
    Nester(std::vector<Kind> kinds, Bins bins, cInt gap);

    // Where two turns of a piece find equally good spots, the later turn wins (by default the
    // earlier): the first piece's turn decides how the rest fall in behind it.
    void PreferLaterTurns(bool later) { laterTurns_ = later; }

    // Whether some variant of the kind fits an empty bin.
    bool Fits(std::size_t kind) const;

    // Places one piece of the kind (which must fit) and says where.
    Spot Place(std::size_t kind);

    int BinCount() const { return static_cast<int>(bins_.size()); }

    // Where a piece of `kind` in `variant` must not put its origin, relative to the origin of a
    // piece of `fixedKind` in `fixedVariant`: the fixed hull grown by the gap, summed with the
    // moving hull mirrored. Convex, counterclockwise; valid until the next call.
    const Path& NoFitPath(std::size_t fixedKind, std::size_t fixedVariant, std::size_t kind,
                          std::size_t variant) {
        return NoFit(fixedKind, fixedVariant, kind, variant).path;
    }

    // How far right of its origin a piece's no-fit polygons reach: no piece whose origin lies
    // farther right can come within the gap of it.
    cInt Reach(std::size_t kind, std::size_t variant) const { return reach_[kind][variant]; }

  private:
    struct Placed {
        std::size_t kind = 0;
        std::size_t variant = 0;
        cInt x = 0;
        cInt y = 0;
    };
    struct Bin {
        std::vector<Placed> placed;
        // The pieces that may still bound a spot right of `closed`. Left of it the bin counts
        // as full: each placement then looks at a few dozen neighbours, not at every piece.
        std::vector<std::size_t> active;
        std::priority_queue<cInt, std::vector<cInt>, std::greater<>> ends;  // the largest ends
        cInt closed = 0;
        cInt crowded = 0;  // left of this Clipper does not look
        double freeArea = 0.0;
        std::vector<bool> failed;  // kinds that no longer fit
        std::size_t failedCount = 0;
        cInt right = 0;  // largest x + width of its pieces
        cInt reach = 0;  // largest x where a piece's no-fit polygons end
        // Per kind and variant: left of this x no spot is free. Pieces only ever take room
        // away, so the search starts there and skips everything that ends before it.
        std::vector<std::vector<cInt>> frontier;
    };
    struct NoFitPolygon {
        Path path;
        cInt minX = 0;
        cInt maxX = 0;
    };
    struct Found {
        bool ok = false;
        IntPoint at;
    };

    const NoFitPolygon& NoFit(std::size_t fixedKind, std::size_t fixedVariant, std::size_t kind,
                              std::size_t variant);
    std::size_t Key(std::size_t kind, std::size_t variant) const {
        return kind * kMostVariants + variant;
    }
    Found Lowest(const Bin& bin, std::size_t kind, std::size_t variant);
    bool TryBin(int index, std::size_t kind, Spot& spot);
    void Put(int index, std::size_t kind, const Spot& spot);

    std::vector<Kind> kinds_;
    Bins material_;
    cInt gap_;
    bool laterTurns_ = false;
    std::vector<Bin> bins_;
    std::size_t firstOpen_ = 0;  // bins before it have no room for any kind
    static constexpr std::size_t kMostVariants = 4;
    std::vector<std::vector<Path>> grown_;  // per kind and variant: hull grown by the gap
    std::vector<std::vector<cInt>> reach_;  // per kind and variant: the grown hull's largest x
    cInt depth_ = 0;                        // how far behind its front a bin is searched
    // Per pair of kind and turn, fixed then moving. Emptied when it grows too large: where
    // every piece differs (one long gore), each pair is needed once.
    std::unordered_map<std::size_t, NoFitPolygon> noFit_;
};

}  // namespace core::pattern::detail
