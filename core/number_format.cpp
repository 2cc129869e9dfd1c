// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <system_error>

#include "core/detail/failure.h"
#include "core/detail/number_parse.h"

namespace core {

using namespace detail;

namespace {

// Shortest text of at most `digits` significant digits, "." as the point ("%.15g"-like, but
// independent of the C library's locale).
std::string ShortestText(double value, int digits) {
    if (value == 0.0) return "0";  // also turns -0 into 0
    char buffer[64];
    // General format with `digits` significant digits trims trailing zeros, so 0.1 + 0.2 at 15
    // digits prints as "0.3".
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// The only '.' that to_chars writes is the decimal point, so replacing every '.' swaps just that
// point.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The value rounded at `decimals` places, halves away from zero, as integer and fraction
// digits. Decided on the exact binary value.
struct Rounded {
    bool negative = false;
    std::string whole;     // digits without leading zeros ("" for 0)
    std::string fraction;  // exactly `decimals` digits
};

// The absolute value is printed with 60 fixed fraction digits. The digit right after the kept
// places decides the rounding, and a carry runs leftwards. Example: 2.675 is stored as
// 2.67499999…, so the third digit is 4 and two places give 2.67, not 2.68. A value that is not
// finite counts as 0. -0.0 is not negative, but -0.004 keeps its sign even though its digits round
// to zero.
Rounded RoundHalfAway(double value, int decimals) {
    Rounded out;
    if (!std::isfinite(value)) value = 0.0;
    out.negative = value < 0.0;
    // 60 fraction digits hold the exact expansion closely enough to tell a half from its
    // neighbours for every magnitude the program meets.
    static constexpr int kExact = 60;
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::fixed, kExact);
    std::string digits = ec == std::errc() ? std::string(buffer, end) : std::string("0.0");
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1);
    // `decimals` indexes the first dropped digit, so it must stay below the 60 printed digits; the
    // callers here pass 0 to 2 or a value clamped to 0 to 6.
    const bool roundUp = fraction[decimals] >= '5';
    std::string kept = whole + fraction.substr(0, decimals);
    if (roundUp) {
        // Carry example: 9.96 at one place keeps "99", which becomes "00" and then "100", so whole
        // is "10" and fraction is "0".
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i];
    }
    out.fraction = kept.substr(kept.size() - decimals);
    out.whole = kept.substr(0, kept.size() - decimals);
    // Leading zeros are removed, so a whole part of 0 becomes "": 0.456 at two places gives whole
    // "" and fraction "46".
    const auto firstNonZero = out.whole.find_first_not_of('0');
    out.whole = firstNonZero == std::string::npos ? "" : out.whole.substr(firstNonZero);
    return out;
}

[[noreturn]] void FailConversion(std::string_view text, InputField field) {
    Fail(ErrorKind::Conversion, text, field);
}

}  // namespace

std::string NumberText(double value) {
    std::string text = ShortestText(value, 15);
    return text[0] == '-' ? text : " " + text;
}

std::string NumberText(std::int16_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string detail::NumberTextOf(std::string_view text, const Locale& locale, InputField field) {
    return NumberText(NumberFromText(text, locale, field));
}

std::string DisplayText(double value, const Locale& locale) {
    return WithSeparator(ShortestText(value, 15), locale.decimalSeparator);
}

// The float is formatted with 7 significant digits in float precision, so 0.1f shows as "0.1"
// rather than its longer double expansion.
std::string DisplayText(float value, const Locale& locale) {
    if (value == 0.0f) return "0";
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    return WithSeparator(text, locale.decimalSeparator);
}

std::string DisplayText(std::int16_t value) { return std::to_string(value); }

std::int16_t detail::RoundInt(double value) {
    if (!std::isfinite(value)) Fail(ErrorKind::Overflow);
    double nearest = std::floor(value);
    const double rest = value - nearest;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(nearest, 2.0) != 0.0)) nearest += 1.0;
    if (nearest < -32768.0 || nearest > 32767.0) Fail(ErrorKind::Overflow);
    return static_cast<std::int16_t>(nearest);
}

Result<std::int16_t> TryRoundInt(double value) {
    return Capture([&] { return RoundInt(value); });
}

// Every byte except UTF-8 continuation bytes (10xxxxxx) starts a character, so "m³" has 3 bytes
// but counts 2.
int CharCount(std::string_view text) {
    int count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Padding counts characters, not bytes, so columns holding multi-byte units such as "m³" still
// line up.
std::string PadLeft(std::string_view text, int width) {
    const int missing = width - CharCount(text);
    if (missing <= 0) return std::string(text);
    return std::string(static_cast<std::size_t>(missing), ' ') + std::string(text);
}

// A value below 1 keeps an empty integer part: 0.456 gives ".46" with '.' as separator.
std::string FormatTwoDecimals(double value, const Locale& locale) {
    const Rounded r = RoundHalfAway(value, 2);
    return (r.negative ? "-" : "") + r.whole + locale.decimalSeparator + r.fraction;
}

// The integer part is padded to two digits: 5.25 is exact in binary, rounds up at its 5 and gives
// "05.3".
std::string FormatOneDecimal(double value, const Locale& locale) {
    const Rounded r = RoundHalfAway(value, 1);
    std::string whole = r.whole;
    while (whole.size() < 2) whole.insert(0, "0");
    return (r.negative ? "-" : "") + whole + locale.decimalSeparator + r.fraction;
}

std::string FixedText(double value, int decimals, const Locale& locale) {
    if (decimals < 0) decimals = 0;
    // `decimals` is clamped to 0 … 6 before rounding, so out-of-range requests never reach
    // RoundHalfAway.
    if (decimals > 6) decimals = 6;
    if (decimals == 0) {
        const Rounded r = RoundHalfAway(value, 0);
        return r.whole.empty() ? "0" : (r.negative ? "-" : "") + r.whole;
    }
    const Rounded r = RoundHalfAway(value, decimals);
    // The sign is dropped only when every printed digit is 0, so -0.004 at two places gives "0.00"
    // while -0.005 gives "-0.01".
    const bool zero = r.whole.empty() && r.fraction.find_first_not_of('0') == std::string::npos;
    const std::string whole = r.whole.empty() ? "0" : r.whole;
    return (r.negative && !zero ? "-" : "") + whole + locale.decimalSeparator + r.fraction;
}

std::string FormatDate(const Date& date, const Locale& locale) {
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    // iso_encoding runs from Monday = 1 to Sunday = 7, so subtracting 1 indexes the Monday-first
    // weekday names.
    const unsigned isoWeekday = weekday{sys_days{ymd}}.iso_encoding();  // Monday = 1
    std::string dd = std::to_string(date.day);
    if (dd.size() < 2) dd.insert(0, "0");
    std::string yyyy = std::to_string(date.year);
    while (yyyy.size() < 4) yyyy.insert(0, "0");
    return locale.weekdayNames[(isoWeekday - 1) % 7] + "," + dd + "." +
           locale.monthNames[static_cast<std::size_t>((date.month + 11) % 12)] + "." + yyyy;
}

// Blanks and tabs are trimmed at both ends and one leading sign is taken. After that, only digits
// and at most one locale separator are allowed, and the separator is rewritten to '.' for
// from_chars. With ',' as separator, " -3,5 " reads -3.5, while "1.5", "3,5,0", "-" and "," each
// fail.
double detail::NumberFromText(std::string_view text, const Locale& locale, InputField field) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::string normalized;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normalized += '-';
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            normalized += c;
            ++digits;
        } else if (c == locale.decimalSeparator && !separatorSeen) {
            normalized += '.';
            separatorSeen = true;
        } else {
            FailConversion(text, field);
        }
    }
    if (digits == 0) FailConversion(text, field);
    double value = 0.0;
    auto [ptr, ec] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // A number, but not one a double holds: beyond the largest finite value where its
        // whole part has a digit other than 0, otherwise too close to 0, and so 0.
        const std::string whole = normalized.substr(0, normalized.find('.'));
        if (whole.find_first_of("123456789") != std::string::npos) {
            Fail(ErrorKind::Overflow, text, field);
        }
        return 0.0;
    }
    if (ec != std::errc() || ptr != normalized.data() + normalized.size() ||
        !std::isfinite(value)) {
        FailConversion(text, field);
    }
    // This turns a parsed -0 into +0, so "-0" reads as 0.
    return value == 0.0 ? 0.0 : value;
}

Result<double> TryNumberFromText(std::string_view text, const Locale& locale, InputField field) {
    return Capture([&] { return NumberFromText(text, locale, field); });
}

// Whitespace is removed everywhere before reading, so "1 2.5" reads 12.5. Reading stops at the
// first character that cannot continue the number, so "3.5kg" reads 3.5 and "kg" reads 0. Only "."
// counts as the point here, never the locale separator.
double LeadingNumber(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    }
    std::string number;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') number += '-';
        ++i;
    }
    int digits = 0;
    for (; i < compact.size() && IsDigit(compact[i]); ++i, ++digits) number += compact[i];
    if (i < compact.size() && compact[i] == '.') {
        number += '.';
        for (++i; i < compact.size() && IsDigit(compact[i]); ++i, ++digits) number += compact[i];
    }
    if (digits == 0) return 0.0;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) {
        // Out of range: a fraction too small to hold is 0; a whole part beyond any finite
        // value is the largest finite value of its sign.
        const auto wholeEnd = number.find('.');
        const std::string whole = number.substr(0, wholeEnd);
        if (whole.find_first_of("123456789") == std::string::npos) return 0.0;
        return number[0] == '-' ? -1.0e308 : 1.0e308;
    }
    return value == 0.0 ? 0.0 : value;
}

}  // namespace core
