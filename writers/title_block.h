// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title block of every pattern file: the five design inputs, the step count, the
// allowances, the shape, the material with its counts, and the date. Numbers go through the
// core's formatters with the user's decimal separator.

#include <QString>
#include <QStringList>

#include "core/envelope.h"
#include "core/locale.h"
#include "core/number_format.h"
#include "core/pattern/pattern.h"

namespace writers {

struct TitleInputs {
    core::EnvelopeInputs design;  // the five input texts, as given
    core::Locale designLocale;    // the locale those texts are written in
    core::pattern::PatternSettings settings;
};

// "Winkel Alpha 44°, Öffnungsradius 623 mm, …, 12 Bahnen": the design's five inputs, written
// in `from`, shown with the separator of `labels`. The title block's second line.
QString DesignLine(const core::EnvelopeInputs& design, const core::Locale& from,
                   const core::Locale& labels);

QStringList TitleBlockLines(const TitleInputs& inputs, const core::pattern::Pattern& pattern,
                            const core::Locale& labels, const core::Date& date);

// The date from SOURCE_DATE_EPOCH (seconds since 1970, UTC) where that is set and valid,
// so that files are reproducible; today otherwise.
core::Date PatternDate();

// `value` rounded to `decimals` places, with the locale's separator ("7,21").
QString RoundedText(double value, int decimals, const core::Locale& labels);

}  // namespace writers
