// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the cutting table, shared by the gore table and the printed report:
// 21-character label, length padded to 6, " mm    ", width padded to 6, " mm" (43 characters,
// longer where a number text exceeds 6 characters; nothing is cut). Building blocks that
// throw CalcFailure (core/detail/failure.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/detail/gore_profile.h"
#include "core/detail/step_layout.h"

namespace core::detail {

// Label + PadLeft(lengthText, 6) + " mm    " + PadLeft(widthText, 6) + " mm"; the two
// texts come from NumberText.
std::string RowText(std::string_view rowLabel, std::string_view lengthText,
                    std::string_view widthText);

// "Breite am Kronen Ring": the whole gore length, width 0.
std::string CrownRingRow(const GoreProfile& profile);

struct TopEdgeRow {
    std::string text;        // "Breite am TopRand    " with the unrounded GoreSpan
    std::int16_t width = 0;  // RoundInt of the top-edge GoreWidth
};
TopEdgeRow MakeTopEdgeRow(const GoreProfile& profile);

struct StepRows {
    std::vector<std::string> rows;  // one per step, top edge downwards
    std::int16_t MaxGoreWidth = 0;  // the widest rounded width, the top edge's included
};

// The step rows; a row at distance 0 from the lower end carries `lowerEndLabel` (21
// characters), the others 21 blanks.
StepRows MakeStepRows(const GoreProfile& profile, const StepLayout& layout,
                      std::int16_t topEdgeWidth, std::string_view lowerEndLabel);

}  // namespace core::detail
