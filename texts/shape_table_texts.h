// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a shape's table of widths, in the designed gore table's fixed-width layout.

#include <QStringList>

#include "core/locale.h"
#include "core/pattern/shape_table.h"

namespace texts {

QStringList ShapeTableLines(const core::pattern::ShapeTable& table, const core::Locale& locale);

}  // namespace texts
