// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope as it will be built, for the 3D view: each gore a flat strip between the two
// meridians of its seams (so that every cross-section is the true polygon of N corners on
// the seams, not a circle), cut into cells that know which panel of the gore they belong to.
// Millimetres; z is the height above the mouth, the axis runs through x = y = 0, and the
// seam between gore N and gore 1 lies in the plane y = 0 at x > 0.

#include <cstddef>
#include <vector>

#include "core/pattern/pattern.h"
#include "core/pattern/shape.h"

namespace core::pattern {

struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One four-cornered cell of one gore, its corners counter-clockwise seen from outside.
struct MeshCell {
    Point3 corners[4];
    int gore = 1;           // 1 … N, counter-clockwise from the seam at x > 0
    std::size_t piece = 0;  // index into the pattern's pieces
};

struct EnvelopeMesh {
    std::vector<MeshCell> cells;
    int goreCount = 0;
    std::size_t pieceCount = 0;
    double height = 0.0;     // mouth to the highest point
    double maxRadius = 0.0;  // the widest seam radius
};

// The detail of the 3D view: bands along the meridian when it stands still and while it is
// turned, and cells across each gore (lengthwise strips end within a twelfth of the gore).
inline constexpr int kViewRings = 240;
inline constexpr int kViewRingsWhileTurning = 60;
inline constexpr int kViewColumns = 12;

// The gores from the mouth up to where the pattern's gore ends (the crown with the tip, the
// top edge without), in `rings` bands along the meridian (at least 2) and `columns` across
// each gore (at least 1). A cell belongs to the piece whose sewing line holds the cell's
// middle in gore coordinates; with one piece per gore every cell is that piece's.
EnvelopeMesh BuildEnvelopeMesh(const Shape& shape, const Pattern& pattern, int rings, int columns);

}  // namespace core::pattern
