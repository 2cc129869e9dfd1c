// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detail/gore_rows.h"

#include "core/detail/number_parse.h"
#include "core/number_format.h"

namespace core::detail {
namespace {

const std::string kBlankLabel(21, ' ');

}  // namespace

std::string RowText(std::string_view rowLabel, std::string_view lengthText,
                    std::string_view widthText) {
    return std::string(rowLabel) + PadLeft(lengthText, 6) + " mm    " + PadLeft(widthText, 6) +
           " mm";
}

std::string CrownRingRow(const GoreProfile& profile) {
    return "Breite am Kronen Ring" + PadLeft(NumberText(RoundInt(profile.MaxGoreLength)), 6) +
           " mm" + "         0 mm";
}

TopEdgeRow MakeTopEdgeRow(const GoreProfile& profile) {
    TopEdgeRow row;
    row.width = RoundInt(TopEdgeProfile(profile).GoreWidth);
    row.text =
        RowText("Breite am TopRand    ", NumberText(profile.GoreSpan), NumberText(row.width));
    return row;
}

StepRows MakeStepRows(const GoreProfile& profile, const StepLayout& layout,
                      std::int16_t topEdgeWidth, std::string_view lowerEndLabel) {
    StepRows out;
    out.MaxGoreWidth = topEdgeWidth;
    for (const ProfilePoint& point : SampleSteps(profile, layout)) {
        const std::int16_t width = RoundInt(point.GoreWidth);
        if (out.MaxGoreWidth < width) out.MaxGoreWidth = width;
        const std::int16_t distance = LowerEndDistance(profile, point.Position);
        const std::string_view label =
            distance == 0 ? lowerEndLabel : std::string_view(kBlankLabel);
        out.rows.push_back(RowText(label, NumberText(distance), NumberText(width)));
    }
    return out;
}

}  // namespace core::detail
