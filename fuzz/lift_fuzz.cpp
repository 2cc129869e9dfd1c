// SPDX-License-Identifier: GPL-3.0-or-later
// The two temperature boxes: arbitrary texts through the lift calculation. Nothing may
// crash or hang, and a completed table has its head line and at most eleven rows.

#include "core/lift.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const core::Locale locale = fuzz::LocaleFor(data[0] & 1);
    const auto f = fuzz::SplitFields(data + 1, size - 1, 2);
    for (double volume : {76.2, 19.4, 0.1, 3276.7}) {
        const auto lift = core::ComputeLift(volume, f[0], f[1], locale);
        if (lift.ok()) {
            const auto rows = lift.value().listLines.size();
            fuzz::Require(rows >= 2 && rows <= 12);
        }
    }
    return 0;
}
