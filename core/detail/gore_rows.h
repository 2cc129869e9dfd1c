// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the cutting table, shared by the gore table and the printed report: label,
// length padded to 6, " mm    ", width padded to 6, " mm". With the designed phrases the
// label column is 21 characters and a row 43 (longer where a number text exceeds 6
// characters; nothing is cut); longer labels or units widen their columns for every row
// alike. Building blocks that throw CalcFailure (core/detail/failure.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/designed_phrases.h"
#include "core/detail/gore_profile.h"
#include "core/detail/step_layout.h"

namespace core::detail {

// The labels and unit of one listing's rows with the columns they need. Views into the
// phrase table, which outlives the listing.
struct RowColumns {
    std::string_view crownRing;
    std::string_view topEdge;
    std::string_view lowerEnd;
    std::string_view unit;
    int labelWidth = 21;
    int unitWidth = 7;  // the blank, the unit and blanks up to the width column
};

// The row columns of a listing whose lower end carries `lowerEnd`.
RowColumns MakeRowColumns(const DesignedPhrases& phrases, std::string_view lowerEnd);

// Characters of a row whose numbers fit their columns: 43 with the designed phrases.
int RowWidth(const RowColumns& columns);
// Where a head word over the length column ends: one column past the numbers, 28 designed.
int LengthHeadEnd(const RowColumns& columns);

// Label padded to the label column, PadLeft(lengthText, 6), the unit, PadLeft(widthText, 6),
// the unit; the two texts come from NumberText.
std::string RowText(const RowColumns& columns, std::string_view rowLabel,
                    std::string_view lengthText, std::string_view widthText);

// The crown ring: the whole gore length, width 0.
std::string CrownRingRow(const GoreProfile& profile, const RowColumns& columns);

struct TopEdgeRow {
    std::string text;        // the top edge's label with the unrounded GoreSpan
    std::int16_t width = 0;  // RoundInt of the top-edge GoreWidth
};
TopEdgeRow MakeTopEdgeRow(const GoreProfile& profile, const RowColumns& columns);

struct StepRows {
    std::vector<std::string> rows;  // one per step, top edge downwards
    std::int16_t MaxGoreWidth = 0;  // the widest rounded width, the top edge's included
};

// The step rows; a row at distance 0 from the lower end carries the lower end's label,
// centred in the label column, the others blanks.
StepRows MakeStepRows(const GoreProfile& profile, const StepLayout& layout,
                      std::int16_t topEdgeWidth, const RowColumns& columns);

}  // namespace core::detail
