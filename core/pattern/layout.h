// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The material layout: every piece of every gore placed on the roll or the sheets, so that
// the builder buys as little material as the pieces allow. A pure function of the pattern's
// pieces, the gore count, the material and the layout settings. Lengths in millimetres.
//
// Coordinates. On a sheet of B × H, x runs along B and y along H from the sheet's lower
// left corner. On a roll, x runs along its length from its start and y across it from one
// edge (0 … roll width). A piece's turn is counted counterclockwise from the piece as drawn
// in the pattern (its length along y); on a roll, where the grain runs along the roll,
// "not turned" means the piece's length runs along the roll: there the pattern is first
// laid down with its lower end at the roll's start (pattern (x, y) → roll (y, −x)), and
// the turn is counted from that.

#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_settings.h"

namespace core::pattern {

struct Placement {
    std::size_t piece = 0;  // index into the pattern's pieces
    std::string id;         // the piece's id, "3a"
    int gore = 1;           // 1 … N
    int sheet = 0;          // 1 … on sheets, 0 on a roll
    double x = 0.0;         // lower left corner of the placed outline's bounding box
    double y = 0.0;
    int rotation = 0;       // 0, 90, 180 or 270, counterclockwise
    bool mirrored = false;  // the second copy of a mirrored pair, mirrored before it is turned
    bool turned() const { return rotation == 90 || rotation == 270; }
};

struct Layout {
    MaterialKind kind = MaterialKind::None;
    std::vector<Placement> placements;  // by gore, then in the pattern's order of pieces
    int sheets = 0;                     // sheets only
    double rollLength = 0.0;            // roll only: start to the end of the farthest piece
    double pieceArea = 0.0;             // mm², all placed pieces
    double materialArea = 0.0;          // mm², sheets × B × H or roll length × width
    double utilisation = 0.0;           // pieceArea ÷ materialArea, 0 … 1
};

// Lays out `goreCount` copies of `pieces` on `material`. With no material there is nothing
// to lay out and the layout is empty. A gap or selvedge below 0 or not finite is an error;
// a piece that fits in no allowed turn is the material-too-small error of BuildPattern
// (OutOfRange naming the roll width or the sheet's smaller side).
// `stop` is asked before every piece is placed; once it is requested, the result is the
// Cancelled error.
Result<Layout> LayOut(const std::vector<Piece>& pieces, int goreCount, const Material& material,
                      const LayoutSettings& settings, const Locale& locale,
                      std::stop_token stop = {});

// The material the pattern's pieces must be cut for so that they fit the layout: on a roll
// the width between the two selvedges.
Material MaterialForPieces(const Material& material, const LayoutSettings& settings);

// Whether the layout may turn a piece by 90° on this material, so the pieces may be cut for it.
bool MayTurnByQuarter(MaterialKind kind, TurnMode mode);

// BuildPattern, whose pieces on a roll are cut for the width between the selvedges. A roll whose
// selvedges leave no room, or whose pieces would fit without the selvedges, is the selvedge's
// error; any other material too small names the material's size as the builder gave it.
Result<Pattern> BuildPatternForLayout(const OrvoPara& state, const PatternSettings& settings,
                                      const Locale& locale);
Result<Pattern> BuildPatternForLayout(const Shape& shape, const PatternSettings& settings,
                                      const Locale& locale);

// Lays out the pieces of `pattern`, built from `settings`, on the chosen
// material, each as cut from single-layer material: a half gore's piece on the fold opened
// out, a mirrored piece twice, the second mirrored; and puts the layout's sheets or roll length
// into the pattern's summary: the totals, and per gore the totals ÷ N with one decimal. Pieces that
// fit the material in no allowed turn are the material-too-small error; where the roll would be
// wide enough without its selvedges, the error names the selvedge. A stop leaves the summary as it
// was.
Result<Layout> LayOutPattern(Pattern& pattern, const PatternSettings& settings,
                             const Locale& locale, std::stop_token stop = {});

// The piece's cutting line as it lies on the material under `placement`: opened out where it
// is cut on the fold, mirrored for a mirrored copy.
Polygon PlacedOutline(const Piece& piece, const Placement& placement, MaterialKind kind);

}  // namespace core::pattern
