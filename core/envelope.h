// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope calculation: from the five input texts every derived quantity of the
// envelope and the five result texts.

#include <array>
#include <string>

#include "core/design_state.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

struct EnvelopeInputs {
    std::string alpha;          // cone half-angle, degrees
    std::string openingRadius;  // r, mm
    std::string sphereRadius;   // R, mm
    std::string topRadius;      // E, mm
    std::string goreCount;      // N, copied, never read here
};

// Volume, balloon radius, height, rope length, greatest gore length.
using EnvelopeTexts = std::array<std::string, 5>;

// All or nothing: the design state is written only when every step completed; on failure it
// keeps the last completed calculation and the error comes back.
Result<EnvelopeTexts> ComputeEnvelope(const EnvelopeInputs& inputs, OrvoPara& state,
                                      const Locale& locale);

}  // namespace core
