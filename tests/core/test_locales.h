// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locales the tests pass in: German names with the decimal comma, and the same names with
// the decimal point, so that only the separator differs between the two; and English.

#include "core/locale.h"

namespace testing_locales {

inline core::Locale GermanComma() {
    core::Locale l;
    l.decimalSeparator = ',';
    l.weekdayNames = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    l.monthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return l;
}

inline core::Locale GermanPoint() {
    core::Locale l = GermanComma();
    l.decimalSeparator = '.';
    return l;
}

// What the program shows in English: the point and English names.
inline core::Locale English() {
    core::Locale l;
    l.decimalSeparator = '.';
    l.weekdayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    l.monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return l;
}

}  // namespace testing_locales
