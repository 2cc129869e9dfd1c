// SPDX-License-Identifier: GPL-3.0-or-later
// The five geometry boxes: arbitrary texts through the conversions and the envelope
// calculation. Nothing may crash, and a completed calculation has only finite values.

#include <cmath>

#include "core/envelope.h"
#include "core/number_format.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const core::Locale locale = fuzz::LocaleFor(data[0] & 1);
    const auto f = fuzz::SplitFields(data + 1, size - 1, 5);

    const auto number = core::TryNumberFromText(f[0], locale);
    fuzz::Require(number.ok() ? std::isfinite(number.value())
                              : number.error().kind == core::ErrorKind::Conversion);
    fuzz::Require(std::isfinite(core::LeadingNumber(f[0])));

    core::OrvoPara state;
    const auto result = core::ComputeEnvelope({f[0], f[1], f[2], f[3], f[4]}, state, locale);
    if (result.ok()) {
        for (double v : {state.Alpha, state.TanAlpha, state.CenterHeight, state.RopeLength,
                         state.TangentHeight, state.ConeSlant, state.TangentAngle,
                         state.MeridianLength, state.MaxGoreLength, state.Volume}) {
            fuzz::Require(std::isfinite(v));
        }
        for (const auto& text : result.value()) fuzz::Require(!text.empty());
    }
    return 0;
}
