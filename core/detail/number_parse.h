// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversions that throw CalcFailure (core/detail/failure.h), for the core's own
// calculations; callers outside the core use TryRoundInt and TryNumberFromText
// (core/number_format.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/locale.h"

namespace core::detail {

// Nearest integer, halves to the even neighbour; Overflow failure outside -32768 … 32767.
std::int16_t RoundInt(double value);

// A decimal number in the user's locale (see TryNumberFromText); Conversion failure naming
// `text` and `field` otherwise, Overflow failure beyond the largest finite double.
double NumberFromText(std::string_view text, const Locale& locale,
                      InputField field = InputField::None);

// NumberText of a text read with NumberFromText.
std::string NumberTextOf(std::string_view text, const Locale& locale,
                         InputField field = InputField::None);

}  // namespace core::detail
