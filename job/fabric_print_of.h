// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour plan as the pattern's files and pages show it, from the outputs every file is
// written from: nothing with one fabric, so that those files stay as they were.

#include <optional>

#include "job/pattern_outputs.h"
#include "writers/fabric_print.h"

namespace job {

std::optional<writers::FabricPrint> FabricPrintOf(const Outputs& outputs);

}  // namespace job
