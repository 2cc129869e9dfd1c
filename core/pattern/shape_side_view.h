// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side view of another shape than the design, in the same form as the design's: its
// meridian on both sides from the mouth to the top ring, the mouth, the gore seams of the
// front half and the three dimension lines. It has no basket ropes: the load of these shapes
// hangs below the mouth. y is the height above the mouth; millimetres.

#include "core/locale.h"
#include "core/pattern/envelope_side_view.h"
#include "core/pattern/shape.h"

namespace core::pattern {

EnvelopeSideView BuildShapeSideView(const Shape& shape, const Locale& locale);

}  // namespace core::pattern
