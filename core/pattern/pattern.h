// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full-size pattern of one gore: sewing and cutting lines, stations and panels, in
// millimetres. x runs across the gore with the centre line at x = 0, y along it from the
// lower end (y = 0) upwards. A pure function of the computed design and the settings.

#include <cstdint>
#include <string>
#include <vector>

#include "core/design_state.h"
#include "core/errors.h"
#include "core/gore_sampling.h"
#include "core/locale.h"
#include "core/pattern/pattern_settings.h"
#include "core/pattern/shape.h"

namespace core::pattern {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

using Polygon = std::vector<Point>;  // closed, counter-clockwise, last point not repeated

// A table station: a short mark across the sewing line, labelled like the table row.
// Listed in the table's order, from one step below the top edge down to the lower end.
struct Station {
    double y = 0.0;          // StepPosition - RopeLength, unrounded
    double halfWidth = 0.0;  // half the unrounded profile width
    std::int16_t label = 0;  // the table's rounded length for this row
};

// How a piece of a half gore is cut. A whole gore's pieces are all Single.
enum class PieceCut {
    Single,    // once, from one layer
    OnFold,    // drawn as its right half, cut on the fold: `unfolded` is the whole piece
    Mirrored,  // wholly on one side: cut from two layers, once as drawn and once mirrored
};

// One piece of the gore as it is cut from the material, in gore coordinates.
struct Piece {
    std::string id;       // "1", "2", … or "3a", "3b", … for lengthwise strips
    Polygon sew;          // its part of the sewing line
    Polygon cut;          // with allowances on outer edges and overlap on cut edges
    double length = 0.0;  // bounding box of `cut` along the gore, mm
    double width = 0.0;   // bounding box of `cut` across the gore, mm
    bool turned = false;  // lies on the sheet turned by 90 degrees
    PieceCut cutAs = PieceCut::Single;
    Polygon unfolded;  // OnFold only: the cutting line opened out across the centre line
};

// The outline one copy of the piece takes on single-layer material.
const Polygon& UnfoldedOutline(const Piece& piece);
// How many copies of the piece one gore takes: 2 for a mirrored pair, otherwise 1.
int CopiesPerGore(const Piece& piece);

// Every figure counts the pieces as cut from single-layer material: a half gore's piece on the
// fold opened out, a mirrored piece twice, so that they are the whole gore's figures.
struct MaterialSummary {
    int piecesPerGore = 0;  // pieces cut, not pieces drawn
    int piecesInAll = 0;
    double sheetsPerGore = 0.0;  // sheets only; laid out: all sheets ÷ N, one decimal
    int sheetsInAll = 0;
    double rollLengthPerGore = 0.0;  // mm, roll only
    double rollLengthInAll = 0.0;
    double areaPerGore = 0.0;  // m², with allowances and overlaps
    double areaInAll = 0.0;
    double massPerGore = 0.0;  // kg
    double massInAll = 0.0;
    // Set once the pieces are laid out (LayOutPattern): piece area ÷ material area, 0 … 1.
    bool laidOut = false;
    double utilisation = 0.0;
    // Half gore only, per gore: pieces drawn on the fold, pieces drawn once for a mirrored
    // pair, and rows of an even strip count, whose centre is a seam with its overlap.
    int foldPieces = 0;
    int mirroredPieces = 0;
    int centreSeamRows = 0;
};

struct Pattern {
    Polygon sew;  // the whole gore (or its right half), with or without the tip
    Polygon cut;  // the sewing line offset by the allowances
    std::vector<Station> stations;
    std::vector<double> cutPositions;  // y of every cut across the gore
    std::vector<Piece> pieces;         // one piece when no material is chosen
    double goreLength = 0.0;           // lower end to the tip (or the top edge without it)
    double maxWidth = 0.0;             // widest width of `sew` (half the gore's for a half gore)
    double topEdgeY = 0.0;             // MaxGoreLength - E, the "Breite am TopRand" row
    double topEdgeHalfWidth = 0.0;     // half that row's unrounded width
    bool withTip = true;
    bool halfGore = false;
    int goreCount = 0;
    MaterialSummary summary;
};

// `state` must hold a completed envelope calculation. Every failure (a bad gore count or
// step count, an allowance below 0, a material too small for any piece) comes back as an
// error naming its input.
Result<Pattern> BuildPattern(const OrvoPara& state, const PatternSettings& settings,
                             const Locale& locale);

// The same from any shape (core/pattern/shapes.h): y runs along the meridian from the mouth,
// the stations divide the gore up to the top edge into the step count's equal parts. The
// design's shape gives exactly the design's pattern.
Result<Pattern> BuildPattern(const Shape& shape, const PatternSettings& settings,
                             const Locale& locale);

// The table's profile at `y` mm from the lower end (meridian position y + RopeLength):
// what the sewing line's half-width is taken from below the top edge.
Result<ProfilePoint> ProfileAt(const OrvoPara& state, const Locale& locale, double y);

}  // namespace core::pattern
