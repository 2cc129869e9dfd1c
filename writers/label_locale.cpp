// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/label_locale.h"

#include "texts/core_locale.h"

namespace writers {

namespace {

// A function-local static, built on the first call and returned by reference, so every caller
// shares one German locale.
const QLocale& German() {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

}  // namespace

core::Locale LabelLocale(const QLocale& user) { return texts::CoreLocale(user, German()); }

core::Locale SystemLabelLocale() { return LabelLocale(QLocale::system()); }

core::Locale PointLocale() { return texts::CoreLocale(QLocale::c(), German()); }

}  // namespace writers
