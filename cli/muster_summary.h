// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The piece and material list as JSON for scripts: lengths in mm, area in m², mass in kg.

#include <QByteArray>

#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"

namespace cli {

QByteArray SummaryJson(const core::pattern::Pattern& pattern,
                       const core::pattern::PatternSettings& settings,
                       const core::pattern::Layout& layout);

}  // namespace cli
