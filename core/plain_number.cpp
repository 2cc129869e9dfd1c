// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plain_number.h"

#include <charconv>
#include <cmath>

namespace core {

namespace {

CalcError Overflow() {
    CalcError error;
    error.kind = ErrorKind::Overflow;
    return error;
}

}  // namespace

Result<std::string> PlainNumberText(double value, const Locale& locale) {
    if (!std::isfinite(value)) return Overflow();
    // -0.0 also compares equal here, so it gives "0" and never "-0".
    if (value == 0.0) return std::string("0");
    // Scientific notation gives the shortest round-trip digits and where the point belongs.
    char buffer[64];
    // For example, 1.25e-05 prints as "1.25e-05", which yields the digits "125" and exponent -5.
    // Then whole = -4, so the text is "0" + separator + "0000" + "125", that is "0,0000125".
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) return Overflow();
    const std::string text(buffer, end);
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    int exponent = 0;
    // std::from_chars does not accept a leading '+', so a positive exponent's sign is stepped
    // over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    // The point stands after `whole` digits; pad with zeros on whichever side is short.
    const int whole = exponent + 1;
    std::string plain;
    if (whole <= 0) {
        plain = "0" + std::string(1, locale.decimalSeparator) +
                std::string(static_cast<std::size_t>(-whole), '0') + digits;
    } else if (static_cast<std::size_t>(whole) >= digits.size()) {
        plain = digits + std::string(static_cast<std::size_t>(whole) - digits.size(), '0');
    } else {
        // For example, 3.785e2 gives the digits "3785" and whole = 3, so the point is placed after
        // three digits: "378,5".
        const auto split = static_cast<std::size_t>(whole);
        plain = digits.substr(0, split) + locale.decimalSeparator + digits.substr(split);
    }
    return negative ? "-" + plain : plain;
}

}  // namespace core
