// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One gore drawn to scale in the picture's own twips (y grows downward): the axis, the
// outline from the top edge down through every step, the closing line and three captions.
// Pure: the window paints what comes back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/design_state.h"
#include "core/designed_phrases.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

// Computed in double precision, handed to the painter in single precision.
struct GoreSegment {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
};

// (x, y) is the top left of the text; after each caption the writing position returns to
// the left edge one text line lower.
struct GoreCaption {
    std::string text;
    float x = 0.0f;
    float y = 0.0f;
};

struct GoreDrawing {
    std::vector<GoreSegment> segments;  // in drawing order: axis, top edge halves, per step
                                        // left then right edge, closing line
    std::vector<GoreCaption> captions;  // "Toprand", fabric width, seam note
    std::int16_t MaxGoreWidth = 0;
};

// W × H is the picture's inner size: the gore runs from H / 18 to H - H / 18, scaled alike
// in x and y, centred on W / 2. The crown part above the top edge is not drawn. The captions'
// words come from `phrases`.
Result<GoreDrawing> DrawGore(double innerWidthTwips, double innerHeightTwips, const OrvoPara& state,
                             std::string_view stepText, const Locale& locale,
                             const DesignedPhrases& phrases = DefaultPhrases());

}  // namespace core
