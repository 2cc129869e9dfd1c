// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/shape_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/detail/failure.h"
#include "core/detail/number_parse.h"
#include "core/number_format.h"

namespace core::pattern {
using namespace core::detail;

namespace {

// Largest step count accepted, the bound the header gives; anything above it fails as Overflow.
constexpr double kMostSteps = 32767;

// A gore's width at that length is the circumference 2π·ρ shared among the gores, e.g. ρ 1500 mm
// with 12 gores gives about 785.4 mm; the crown ring row is fixed at 0.
ShapeTableRow Row(ShapeTableRow::Kind kind, const Shape& shape, double length) {
    ShapeTableRow row;
    row.kind = kind;
    row.length = length;
    row.width = kind == ShapeTableRow::Kind::CrownRing
                    ? 0.0
                    : 2 * std::numbers::pi * shape.At(length).radius / shape.GoreCount();
    row.roundedLength = RoundInt(row.length);
    row.roundedWidth = RoundInt(row.width);
    return row;
}

ShapeTable Build(const Shape& shape, double steps, const Locale& locale) {
    const std::string stepsText = std::isfinite(steps) ? DisplayText(steps, locale) : "";
    // Order matters: NaN first, then zero, then above the bound (which also catches +infinity),
    // then anything below 1, such as 0.5 or negatives.
    if (std::isnan(steps)) Fail(ErrorKind::Conversion, stepsText, InputField::Steps);
    if (steps == 0) Fail(ErrorKind::DivisionByZero, stepsText, InputField::Steps);
    if (steps > kMostSteps) Fail(ErrorKind::Overflow, stepsText, InputField::Steps);
    if (steps < 1) FailOutOfRange(stepsText, InputField::Steps, steps, RangeBound::Minimum, 1.0);

    using Kind = ShapeTableRow::Kind;
    ShapeTable table;
    const double span = shape.TopEdge();
    table.stepLength = span / steps;
    table.rows.push_back(Row(Kind::CrownRing, shape, shape.Length()));
    table.rows.push_back(Row(Kind::TopEdge, shape, span));
    // Stations run down from the top edge while stepIndex ≤ steps, e.g. span 3000 mm and 10 steps
    // give 2700, 2400 … 0; max keeps rounding from going below the mouth.
    for (double stepIndex = 1; stepIndex <= steps; stepIndex += 1) {
        table.rows.push_back(
            Row(Kind::Station, shape, std::max(0.0, span - stepIndex * table.stepLength)));
    }
    // Taken from MaxRadius, not from the rows, so it can exceed every station's width.
    table.maxWidth = 2 * std::numbers::pi * shape.MaxRadius() / shape.GoreCount();

    table.goreCount = shape.GoreCount();
    table.topEdge = span;
    table.roundedStepLength = RoundInt(table.stepLength);
    table.roundedTopEdge = RoundInt(span);
    for (const ShapeTableRow& row : table.rows) {
        table.maxRoundedWidth = std::max(table.maxRoundedWidth, row.roundedWidth);
    }
    return table;
}

}  // namespace

Result<ShapeTable> BuildShapeTable(const Shape& shape, double steps, const Locale& locale) {
    // Capture turns a Fail thrown during Build into an error result.
    return Capture([&] { return Build(shape, steps, locale); });
}

}  // namespace core::pattern
