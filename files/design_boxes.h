// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five design numbers as the geometry window's boxes show them, in the user's locale
// ("378,5" where the separator is a comma), and back. The boxes get plain digits without an
// exponent, the shortest that read back as the number in the file.

#include <array>
#include <string>

#include "core/errors.h"
#include "core/locale.h"
#include "files/design.h"

namespace files {

// In the order of core::kDesignInputs, which is the order of the boxes.
using BoxTexts = std::array<std::string, core::kDesignInputs.size()>;
using BoxNumbers = std::array<double, core::kDesignInputs.size()>;

BoxTexts DesignBoxTexts(const Design& design, const core::Locale& locale);

// A Conversion error naming the box where a text is no number.
core::Result<BoxNumbers> DesignBoxNumbers(const BoxTexts& texts, const core::Locale& locale);

// `design` with its five inputs replaced by `numbers`; every other setting kept.
Design WithBoxNumbers(Design design, const BoxNumbers& numbers);

}  // namespace files
