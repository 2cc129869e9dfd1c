// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detail/gore_rows.h"

#include "core/detail/number_parse.h"
#include "core/detail/phrase_layout.h"
#include "core/number_format.h"

namespace core::detail {

namespace {

// Each number is right-aligned in this many characters.
constexpr int kNumberWidth = 6;

// The unit with its leading blank: " mm" is 3 characters.
std::string Unit(const RowColumns& columns) { return " " + std::string(columns.unit); }

}  // namespace

RowColumns MakeRowColumns(const DesignedPhrases& phrases, std::string_view lowerEnd) {
    RowColumns columns;
    columns.crownRing = phrases.rows.crownRing;
    columns.topEdge = phrases.rows.topEdge;
    columns.lowerEnd = lowerEnd;
    columns.unit = phrases.units.millimetres;
    // The crown ring's label fills its column; the number's own padding parts them.
    columns.labelWidth = ColumnWidth(21, {columns.crownRing, columns.topEdge, lowerEnd}, 0);
    // " mm" plus the one-blank gap is 4 characters, under 7, so the designed width stays.
    columns.unitWidth = ColumnWidth(7, {Unit(columns)}, 1);
    return columns;
}

int RowWidth(const RowColumns& columns) {
    // With the designed phrases: 21 + 6 + 7 + 6 + 3 = 43.
    return columns.labelWidth + kNumberWidth + columns.unitWidth + kNumberWidth +
           CharCount(Unit(columns));
}

// With the designed phrases: 21 + 6 + 1 = 28.
int LengthHeadEnd(const RowColumns& columns) { return columns.labelWidth + kNumberWidth + 1; }

std::string RowText(const RowColumns& columns, std::string_view rowLabel,
                    std::string_view lengthText, std::string_view widthText) {
    // The last unit is not padded, so every row ends right after its width's unit.
    return PadRight(rowLabel, columns.labelWidth) + PadLeft(lengthText, kNumberWidth) +
           PadRight(Unit(columns), columns.unitWidth) + PadLeft(widthText, kNumberWidth) +
           Unit(columns);
}

std::string CrownRingRow(const GoreProfile& profile, const RowColumns& columns) {
    // The width is the literal text "0", not a computed value.
    return RowText(columns, columns.crownRing, NumberText(RoundInt(profile.MaxGoreLength)), "0");
}

TopEdgeRow MakeTopEdgeRow(const GoreProfile& profile, const RowColumns& columns) {
    TopEdgeRow row;
    // The rounded width is also returned so that MakeStepRows can start its maximum from it.
    row.width = RoundInt(TopEdgeProfile(profile).GoreWidth);
    row.text =
        RowText(columns, columns.topEdge, NumberText(profile.GoreSpan), NumberText(row.width));
    return row;
}

StepRows MakeStepRows(const GoreProfile& profile, const StepLayout& layout,
                      std::int16_t topEdgeWidth, const RowColumns& columns) {
    // Centred once before the loop; the label views below point into this string, which must
    // outlive them.
    const std::string lowerEndLabel = Centred(columns.lowerEnd, columns.labelWidth);
    StepRows out;
    // Starting from the top edge's width, the maximum is at least that width even when there are
    // no steps.
    out.MaxGoreWidth = topEdgeWidth;
    for (const ProfilePoint& point : SampleSteps(profile, layout)) {
        const std::int16_t width = RoundInt(point.GoreWidth);
        if (out.MaxGoreWidth < width) out.MaxGoreWidth = width;
        const std::int16_t distance = LowerEndDistance(profile, point.Position);
        // Other rows get an empty label, which RowText pads with blanks to the label column.
        const std::string_view label = distance == 0 ? std::string_view(lowerEndLabel) : "";
        out.rows.push_back(RowText(columns, label, NumberText(distance), NumberText(width)));
    }
    return out;
}

}  // namespace core::detail
