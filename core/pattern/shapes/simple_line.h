// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a meridian given by its points is a simple line: one that can be sewn. It must not
// cross or touch itself, not run back over itself, and meet the axis only at its ends. The
// straight stretches between the points are judged, and with them the crown's line from the
// last point across to the axis where the points stop off it. Decided exactly on the given
// numbers, so that a stretch that only just touches another is found, and stretches that
// only share their point are not.

#include <cstddef>
#include <vector>

#include "core/pattern/shape.h"

namespace core::pattern::shapes {

struct LineFault {
    enum class Kind {
        None,
        OnAxis,    // the point `first` lies on the axis between the ends
        Crosses,   // the stretches `first` and `second` cross
        Touches,   // they touch without crossing
        RunsBack,  // they lie on each other for a length
    };
    Kind kind = Kind::None;
    // A stretch is named by the index of its first point; stretch points.size() - 1 is the
    // crown's line. `first` < `second`.
    std::size_t first = 0;
    std::size_t second = 0;
};

// The first fault found, or Kind::None. The points are finite, no two in a row alike, and
// no coordinate differs from another by more than a few kilometres (the meridian's length
// is checked first), so that no product of differences overflows.
LineFault FindLineFault(const std::vector<MeridianPoint>& points);

// Whether the points stop off the axis, so that the crown's line closes them.
bool HasCrownLine(const std::vector<MeridianPoint>& points);

}  // namespace core::pattern::shapes
