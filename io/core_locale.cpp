// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/core_locale.h"

#include "io/language.h"

namespace io {

namespace {

// Built once, on first use, and shared by every call that asks for German names.
const QLocale& German() {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

}  // namespace

// The separator always comes from `locale`; only the weekday and month names switch to German when
// asked.
core::Locale CoreLocale(const QLocale& locale, CalendarNames names) {
    const QLocale& namesFrom = names == CalendarNames::German ? German() : locale;
    core::Locale result;
    const QString point = locale.decimalPoint();
    // The core reads single-byte separators only; anything else falls back to the point.
    if (point.size() == 1 && point.front().unicode() < 0x80) {
        result.decimalSeparator = static_cast<char>(point.front().unicode());
    }
    for (int day = 1; day <= 7; ++day) {  // Qt counts Monday as 1, like the core's array
        result.weekdayNames[day - 1] =
            namesFrom.standaloneDayName(day, QLocale::ShortFormat).toStdString();
    }
    // Qt's months 1 to 12 fill the core's array at 0 to 11.
    for (int month = 1; month <= 12; ++month) {
        result.monthNames[month - 1] =
            namesFrom.standaloneMonthName(month, QLocale::ShortFormat).toStdString();
    }
    return result;
}

// Unlike WindowLocale, a German run writes German names even when the system's own locale is
// another one.
core::Locale SystemLabelLocale() {
    if (UsedLanguage() == Language::English) {
        return CoreLocale(EnglishLocale(), CalendarNames::OfLocale);
    }
    return CoreLocale(QLocale::system(), CalendarNames::German);
}

const QLocale& EnglishLocale() {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

// QLocale::c() gives '.', so command-line numbers and files read alike on every desktop.
core::Locale PointLocale() { return CoreLocale(QLocale::c(), CalendarNames::German); }

}  // namespace io
