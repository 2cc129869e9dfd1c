// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_locale.h"

#include "ui/widgets/caption_text.h"

namespace ui {

core::Locale LocaleFrom(const QLocale& locale) {
    core::Locale result;
    const QString point = locale.decimalPoint();
    // The core reads single-byte separators only; anything else falls back to the point.
    if (point.size() == 1 && point.front().unicode() < 0x80) {
        result.decimalSeparator = static_cast<char>(point.front().unicode());
    }
    for (int day = 1; day <= 7; ++day) {  // Qt counts Monday as 1, like the core's array
        result.weekdayNames[day - 1] = Utf8(locale.standaloneDayName(day, QLocale::ShortFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        result.monthNames[month - 1] =
            Utf8(locale.standaloneMonthName(month, QLocale::ShortFormat));
    }
    return result;
}

core::Locale SystemLocale() { return LocaleFrom(QLocale::system()); }

}  // namespace ui
