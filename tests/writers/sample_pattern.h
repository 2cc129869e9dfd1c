// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small hand-made patterns for the writers' tests: straight-sided shapes whose numbers can be
// checked by eye, not the real geometry.

#include "core/pattern/pattern.h"

namespace sample {

using core::pattern::Pattern;
using core::pattern::Piece;
using core::pattern::PieceCut;
using core::pattern::Polygon;

// A kite-shaped gore: 600 mm wide at the bottom, 400 mm at y = 2000, its tip at y = 2400;
// the cutting line 10 mm outside it (by hand, not a true offset).
inline Pattern Kite() {
    Pattern p;
    p.sew = {{-300, 0}, {300, 0}, {200, 2000}, {0, 2400}, {-200, 2000}};
    p.cut = {{-310, -10}, {310, -10}, {210, 2000}, {0, 2422}, {-210, 2000}};
    for (int i = 0; i <= 4; ++i) {
        const double y = 500.0 * i;
        p.stations.push_back({y, 300.0 - 50.0 * y / 1000.0, static_cast<std::int16_t>(y)});
    }
    p.goreLength = 2400.0;
    p.maxWidth = 600.0;
    p.goreCount = 12;
    p.pieces.push_back({"1", p.sew, p.cut, 2432.0, 620.0, false, PieceCut::Single, {}});
    p.summary = {1, 12, 0, 0, 0.0, 0.0, 1.3, 15.6, 0.026, 0.312};
    return p;
}

// The same kite cut across at y = 1000 into two pieces; the upper one carries a 15 mm
// overlap below the cut.
inline Pattern KiteInTwo() {
    Pattern p = Kite();
    p.cutPositions = {1000.0};
    Piece lower{"1",
                {{-300, 0}, {300, 0}, {250, 1000}, {-250, 1000}},
                {{-310, -10}, {310, -10}, {260, 1000}, {-260, 1000}},
                1010.0,
                620.0,
                false,
                PieceCut::Single,
                {}};
    Piece upper{"2",
                {{-250, 1000}, {250, 1000}, {200, 2000}, {0, 2400}, {-200, 2000}},
                {{-261, 985}, {261, 985}, {210, 2000}, {0, 2422}, {-210, 2000}},
                1437.0,
                522.0,
                false,
                PieceCut::Single,
                {}};
    p.pieces = {lower, upper};
    p.summary.piecesPerGore = 2;
    p.summary.piecesInAll = 24;
    return p;
}

}  // namespace sample
