// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the user's locale that conversions depend on. The program fills it from the
// system; tests build it directly. Nothing in the core reads the environment.

#include <array>
#include <string>

namespace core {

struct Locale {
    char decimalSeparator = '.';
    std::array<std::string, 7> weekdayNames;  // abbreviated, Monday first (UTF-8)
    std::array<std::string, 12> monthNames;   // abbreviated, January first (UTF-8)
};

}  // namespace core
