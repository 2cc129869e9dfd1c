// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting the gore into pieces that fit the material: cut across from the lower end up,
// each row as long as still fits (a sheet in either orientation, a roll across its width),
// and lengthwise into equal strips where the gore is too wide: as many strips as give the
// fewest pieces per millimetre without pieces too short to handle. A building block that
// throws CalcFailure.

#include <vector>

#include "core/locale.h"
#include "core/pattern/detail/sewing_line.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_settings.h"

namespace core::pattern::detail {

struct PanelLayout {
    std::vector<double> cutPositions;  // y of every cut across, ascending
    std::vector<Piece> pieces;         // from the lower end up, strips from the left
    int centreSeamRows = 0;            // half gore: rows of an even strip count
};

// `cut` is the gore's cutting line (CuttingLine), `wholeCut` the whole gore's (for a half gore
// with the outer allowance on both sides, otherwise `cut`). A half gore is split exactly as
// the whole: its pieces across the centre line are drawn as their right half on the fold,
// the others on the right once for a mirrored pair. With no material the gore is one piece.
// `quarterTurns`: a piece may lie on a sheet turned by 90°; otherwise only upright.
// A material that cannot hold even a short piece is an OutOfRange failure on its size.
PanelLayout SplitIntoPieces(const SewingLine& line, const Polygon& sew, const Polygon& cut,
                            const Polygon& wholeCut, const Material& material, bool quarterTurns,
                            bool halfGore, const Locale& locale);

}  // namespace core::pattern::detail
