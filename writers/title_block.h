// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date in the title block of every pattern file; its words are in
// texts/title_block_texts.h.

#include "core/number_format.h"

namespace writers {

// The date from SOURCE_DATE_EPOCH (seconds since 1970, UTC) where that is set and valid,
// so that files are reproducible; today otherwise.
core::Date PatternDate();

}  // namespace writers
