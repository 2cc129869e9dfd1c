// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every unit of texts/ starts with: its words through the translator, under the unit's
// own context, and numbers through the core's formatter.
//
// A unit declares its context once, statically, so that lupdate finds each string with it:
//     struct Words {
//         Q_DECLARE_TR_FUNCTIONS(Formen)
//     };
// and words each text as `Words::tr("…")`. Texts kept in a table are marked with
// `QT_TRANSLATE_NOOP("Formen", "…")` and go through `Words::tr(entry.text)` where shown.

#include <QCoreApplication>
#include <QString>

#include "core/locale.h"
#include "core/number_format.h"

namespace texts::detail {

// As a number is shown everywhere: the shortest text that reads back as it.
inline QString Shown(double value, const core::Locale& locale) {
    return QString::fromStdString(core::DisplayText(value, locale));
}

inline QString Fixed(double value, int decimals, const core::Locale& locale) {
    return QString::fromStdString(core::FixedText(value, decimals, locale));
}

}  // namespace texts::detail
