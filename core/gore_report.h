// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed cutting report as pages of lines: page header with date and page number, the
// ten main parameters, the cutting table computed afresh from the step text, and the
// closing lines with fabric, surface area and envelope weight. No printer involved.

#include <string>
#include <string_view>
#include <vector>

#include "core/design_state.h"
#include "core/designed_phrases.h"
#include "core/errors.h"
#include "core/locale.h"
#include "core/number_format.h"

namespace core {

using ReportPages = std::vector<std::vector<std::string>>;

// The area lines show state.SurfaceArea as the last gore calculation left it, an empty one
// like 0. Any error stops the whole report: nothing of it is to be printed then. The words
// come from `phrases`; the columns widen where a phrase needs it, and with the designed
// phrases every line is as designed.
Result<ReportPages> BuildGoreReport(const OrvoPara& state, std::string_view stepText,
                                    const Date& today, const Locale& locale,
                                    const DesignedPhrases& phrases = DefaultPhrases());

}  // namespace core
