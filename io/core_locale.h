// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one conversion from Qt's locale to the core's. The decimal separator always comes from
// the given locale; the short weekday and month names come either from it too (the windows)
// or in German (a German pattern file has German names, whatever the desktop's locale).
// Qt Core only.

#include <QLocale>

#include "core/locale.h"

namespace io {

enum class CalendarNames {
    OfLocale,  // the names of the given locale ("Mo", "Dez" for German, "Mon", "Dec" for English)
    German,    // German names with the given locale's separator
};

core::Locale CoreLocale(const QLocale& locale, CalendarNames names);

// The labels of pattern files: in German the separator of QLocale::system(), the user's
// locale as the system reports it, with German names; in English (io::UsedLanguage()) the
// point and English names.
core::Locale SystemLabelLocale();

// The English locale: the decimal point, "Mon" and "Dec".
const QLocale& EnglishLocale();

// '.' as separator and German names: how numbers on the command line and in files are read.
core::Locale PointLocale();

}  // namespace io
