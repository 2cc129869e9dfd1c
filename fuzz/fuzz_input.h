// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits a fuzzer's bytes into the texts a user could type into several boxes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/locale.h"
#include "tests/core/test_locales.h"

namespace fuzz {

inline std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size,
                                            std::size_t count) {
    std::vector<std::string> fields(count);
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && field + 1 < count) {
            ++field;
        } else {
            fields[field] += static_cast<char>(data[i]);
        }
    }
    return fields;
}

inline core::Locale LocaleFor(bool comma) {
    return comma ? testing_locales::GermanComma() : testing_locales::GermanPoint();
}

// Stops the run loudly: a finding, not a crash of the fuzzer itself.
inline void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzz
