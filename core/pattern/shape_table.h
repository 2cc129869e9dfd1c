// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of widths for a shape other than the design: length from the mouth and width at
// every station, with the crown ring and the top edge on top, in the designed table's layout.
// What the pattern window's "Tabelle" tab and the PDF's table pages show; their lines are
// written in texts/shape_table_texts.

#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/shape.h"

namespace core::pattern {

struct ShapeTableRow {
    enum class Kind { CrownRing, TopEdge, Station };
    Kind kind = Kind::Station;
    double length = 0.0;  // from the mouth along the gore, mm
    double width = 0.0;   // 2π·ρ/N, mm
    std::int16_t roundedLength = 0;
    std::int16_t roundedWidth = 0;
};

struct ShapeTable {
    std::vector<ShapeTableRow> rows;   // crown ring, top edge, then the stations downwards
    std::int16_t maxRoundedWidth = 0;  // widest rounded width over the rows
    double maxWidth = 0.0;             // the gore's greatest width, 2π·MaxRadius/N
    double stepLength = 0.0;           // TopEdge / steps, mm
    double topEdge = 0.0;              // the gore's length up to its top edge, mm
    std::int16_t roundedStepLength = 0;
    std::int16_t roundedTopEdge = 0;
    int goreCount = 0;
};

// `steps` as the pattern takes it: from 1 to 32767, its whole part counts.
Result<ShapeTable> BuildShapeTable(const Shape& shape, double steps, const Locale& locale);

}  // namespace core::pattern
