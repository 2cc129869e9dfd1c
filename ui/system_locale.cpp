// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_locale.h"

#include "texts/core_locale.h"

namespace ui {

// The same Qt locale is passed as both of CoreLocale's locale arguments.
core::Locale LocaleFrom(const QLocale& locale) { return texts::CoreLocale(locale, locale); }

core::Locale SystemLocale() { return LocaleFrom(QLocale::system()); }

}  // namespace ui
