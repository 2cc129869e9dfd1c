// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/label_locale.h"

namespace writers {

namespace {

void FillGermanNames(core::Locale& result) {
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int day = 1; day <= 7; ++day) {  // Qt counts Monday as 1, like the core's array
        result.weekdayNames[day - 1] =
            german.standaloneDayName(day, QLocale::ShortFormat).toStdString();
    }
    for (int month = 1; month <= 12; ++month) {
        result.monthNames[month - 1] =
            german.standaloneMonthName(month, QLocale::ShortFormat).toStdString();
    }
}

}  // namespace

core::Locale LabelLocale(const QLocale& user) {
    core::Locale result;
    const QString point = user.decimalPoint();
    // The core reads single-byte separators only; anything else falls back to the point.
    if (point.size() == 1 && point.front().unicode() < 0x80) {
        result.decimalSeparator = static_cast<char>(point.front().unicode());
    }
    FillGermanNames(result);
    return result;
}

core::Locale SystemLabelLocale() { return LabelLocale(QLocale::system()); }

core::Locale PointLocale() {
    core::Locale result;
    FillGermanNames(result);
    return result;
}

}  // namespace writers
