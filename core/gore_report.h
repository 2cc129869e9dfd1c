// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed cutting report as pages of lines: page header with date and page number, the
// ten main parameters, the cutting table computed afresh from the step text, and the
// closing lines with fabric, surface area and envelope weight. No printer involved.

#include <string>
#include <string_view>
#include <vector>

#include "core/design_state.h"
#include "core/errors.h"
#include "core/locale.h"
#include "core/number_format.h"

namespace core {

using ReportPages = std::vector<std::vector<std::string>>;

// The area lines show state.SurfaceArea as the last gore calculation left it, an empty one
// like 0. Any error stops the whole report: nothing of it is to be printed then.
Result<ReportPages> BuildGoreReport(const OrvoPara& state, std::string_view stepText,
                                    const Date& today, const Locale& locale);

}  // namespace core
