// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of widths for a shape other than the design: length from the mouth and width at
// every station, with the crown ring and the top edge on top, in the designed table's layout.
// What the pattern window's "Tabelle" tab and the PDF's table pages show.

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
    std::vector<std::string> lines;    // the rows as the designed table writes them
    std::int16_t maxRoundedWidth = 0;  // widest rounded width over the rows
    double maxWidth = 0.0;             // the gore's greatest width, 2π·MaxRadius/N
    double stepLength = 0.0;           // TopEdge / steps, mm
};

// `steps` as the pattern takes it: from 1 to 32767, its whole part counts.
Result<ShapeTable> BuildShapeTable(const Shape& shape, double steps, const Locale& locale);

}  // namespace core::pattern
