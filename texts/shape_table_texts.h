// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a shape's table of widths, in the designed gore table's fixed-width layout.

#include <QStringList>

#include "core/locale.h"
#include "core/pattern/shape_table.h"

namespace texts {

// The first lines of ShapeTableLines: the columns' heading and the rule under it, which a
// table split over pages repeats on every page.
inline constexpr int kShapeTableHeadLines = 2;

QStringList ShapeTableLines(const core::pattern::ShapeTable& table, const core::Locale& locale);

}  // namespace texts
