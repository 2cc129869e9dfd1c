// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's Locale value, taken from a Qt locale: decimal separator and the stand-alone
// abbreviations of weekdays and months ("Mo", "Dez" for German).

#include <QLocale>

#include "core/locale.h"

namespace ui {

core::Locale LocaleFrom(const QLocale& locale);

// The user's locale, as the system reports it.
core::Locale SystemLocale();

}  // namespace ui
