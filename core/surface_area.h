// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fabric area of all gores from the lower end to the top edge, without the crown part and
// without seam allowance, summed over 5000 slices whatever step count the table uses.

#include "core/design_state.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

// Square metres. Nothing is written to `state`; the caller stores it in SurfaceArea.
Result<double> ComputeSurfaceArea(const OrvoPara& state, const Locale& locale);

}  // namespace core
