// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's Locale for the labels of pattern files: the user's decimal separator, German
// weekday and month names (every text of a file is German, whatever the desktop language).

#include <QLocale>

#include "core/locale.h"

namespace writers {

core::Locale LabelLocale(const QLocale& user);

// The same with QLocale::system().
core::Locale SystemLabelLocale();

// '.' as separator: how numbers on the command line and in files are read.
core::Locale PointLocale();

}  // namespace writers
