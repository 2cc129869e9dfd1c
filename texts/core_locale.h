// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one conversion from Qt's locale to the core's: the decimal separator from one locale,
// the short weekday and month names from another (the windows take both from the user's,
// the pattern files German names with the user's separator).

#include <QLocale>

#include "core/locale.h"

namespace texts {

core::Locale CoreLocale(const QLocale& separatorFrom, const QLocale& namesFrom);

}  // namespace texts
