// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/title_block.h"

#include <QDate>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace writers {

core::Date PatternDate() {
    // An unset or empty variable falls through to today's date.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        const std::string_view text(epoch);
        long long seconds = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must be a non-negative integer: "-5" or "12x" fall back to today.
        if (ec == std::errc() && end == text.data() + text.size() && seconds >= 0) {
            using namespace std::chrono;
            // Flooring to whole days gives the UTC date: 86400 seconds is 2 January 1970.
            const year_month_day ymd{floor<days>(sys_seconds{seconds * 1s})};
            return {static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                    static_cast<int>(unsigned(ymd.day()))};
        }
    }
    // The local calendar date.
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace writers
