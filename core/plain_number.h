// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number as plain decimal digits, never with an exponent: for filling boxes and options
// from a design file, whose numbers may be written as 1e-05. The designed conversions in
// number_format.h stay as they are; this one exists because their texts switch to an
// exponent for small and large values, which the designed text reader refuses.

#include <string>

#include "core/errors.h"
#include "core/locale.h"

namespace core {

// The shortest digits that read back as exactly `value`, in plain notation with the user's
// separator: 1e-05 -> "0,00001", 1e21 -> "1000000000000000000000", -0 -> "0". Overflow error
// for a value that is not finite.
Result<std::string> PlainNumberText(double value, const Locale& locale);

}  // namespace core
