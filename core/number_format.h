// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every number the program shows, lists or prints passes through these conversions, and so
// does every typed text that is used as a number. None of them depends on the C library's
// locale: decimal separators and date names come from the Locale value passed in.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/locale.h"

namespace core {

// "." always, a blank in place of the plus sign: 35 -> " 35", -2 -> "-2", 7408.5 -> " 7408.5".
std::string NumberText(double value);
std::string NumberText(std::int16_t value);

// The user's separator, no leading blank; at most 15 significant digits for a double, 7 for
// a single.
std::string DisplayText(double value, const Locale& locale);
std::string DisplayText(float value, const Locale& locale);
std::string DisplayText(std::int16_t value);

// Nearest integer, halves to the even neighbour; Overflow error outside -32768 … 32767.
Result<std::int16_t> TryRoundInt(double value);

// Blanks in front until the text has `width` characters; never shortens.
std::string PadLeft(std::string_view text, int width);

// Number of characters (not bytes) of a UTF-8 text.
int CharCount(std::string_view text);

// "###.00": no leading zero, two decimals; "00.0": at least two integer digits, one decimal.
// Both round halves away from zero and use the user's separator.
std::string FormatTwoDecimals(double value, const Locale& locale);  // "###.00"
std::string FormatOneDecimal(double value, const Locale& locale);   // "00.0"
// `decimals` places (0 … 6), halves away from zero, the user's separator, at least one digit
// before it; a value that rounds to zero has no sign: -0.004 at 2 places is "0,00".
std::string FixedText(double value, int decimals, const Locale& locale);

struct Date {
    int year = 0;
    int month = 0;  // 1 … 12
    int day = 0;    // 1 … 31
};
// "ddd,dd.mmm.yyyy": "Mo,11.Dez.2023".
std::string FormatDate(const Date& date, const Locale& locale);

// A decimal number in the user's locale: blanks around it, an optional sign, digits and
// optionally the locale's separator with more digits. No group separators, no exponent.
// Conversion error otherwise; `field` names the input for the message. A number beyond the
// largest finite double is an Overflow error; one too close to 0 to hold reads as 0.
Result<double> TryNumberFromText(std::string_view text, const Locale& locale,
                                 InputField field = InputField::None);

// Skips blanks, tabs and line feeds anywhere, then reads sign, digits and "." with digits up
// to the first character that cannot continue the number. 0 where none begins. Never fails.
double LeadingNumber(std::string_view text);

}  // namespace core
