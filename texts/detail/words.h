// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every unit of texts/ starts with: its words through the translator, under the unit's
// own context, and numbers through the core's formatter.

#include <QCoreApplication>
#include <QString>

#include "core/locale.h"
#include "core/number_format.h"

namespace texts::detail {

// `constexpr Words Tr{"Formen"};` gives a unit its `Tr("…")`.
struct Words {
    const char* context;
    QString operator()(const char* text) const {
        return QCoreApplication::translate(context, text);
    }
};

// As a number is shown everywhere: the shortest text that reads back as it.
inline QString Shown(double value, const core::Locale& locale) {
    return QString::fromStdString(core::DisplayText(value, locale));
}

inline QString Fixed(double value, int decimals, const core::Locale& locale) {
    return QString::fromStdString(core::FixedText(value, decimals, locale));
}

}  // namespace texts::detail
