// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting list of one gore: header, crown-ring and top-edge rows, one row per step and
// the summary lines, in the order the gore window lists them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/design_state.h"
#include "core/designed_phrases.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

struct GoreTable {
    std::vector<std::string> lines;  // 15 lines plus one row per step
    std::int16_t MaxGoreWidth = 0;   // widest rounded width, mm
    double Steps = 0.0;              // read from the step text
    double StepLength = 0.0;         // GoreSpan / Steps, mm
};

// Nothing is written to `state`. The words come from `phrases`; the columns widen where a
// phrase needs it, and with the designed phrases every line is as designed.
Result<GoreTable> BuildGoreTable(const OrvoPara& state, std::string_view stepText,
                                 const Locale& locale,
                                 const DesignedPhrases& phrases = DefaultPhrases());

}  // namespace core
