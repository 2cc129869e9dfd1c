// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/shape_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/detail/failure.h"
#include "core/detail/gore_rows.h"
#include "core/detail/number_parse.h"
#include "core/number_format.h"

namespace core::pattern {
using namespace core::detail;

namespace {

constexpr double kMostSteps = 32767;
const std::string kBlankLabel(21, ' ');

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
    for (double stepIndex = 1; stepIndex <= steps; stepIndex += 1) {
        table.rows.push_back(
            Row(Kind::Station, shape, std::max(0.0, span - stepIndex * table.stepLength)));
    }
    table.maxWidth = 2 * std::numbers::pi * shape.MaxRadius() / shape.GoreCount();

    auto& lines = table.lines;
    lines.push_back(" Bahnen                Länge         Breite");
    lines.push_back(std::string(50, '-'));
    for (const ShapeTableRow& row : table.rows) {
        table.maxRoundedWidth = std::max(table.maxRoundedWidth, row.roundedWidth);
        const char* label = row.kind == Kind::CrownRing ? "Breite am Kronen Ring"
                            : row.kind == Kind::TopEdge ? "Breite am TopRand    "
                            : row.roundedLength == 0    ? "   Untere Bahnende   "
                                                        : kBlankLabel.c_str();
        lines.push_back(
            RowText(label, NumberText(row.roundedLength), NumberText(row.roundedWidth)));
    }
    lines.push_back("   ");
    lines.push_back(" Berechnung für alle " + NumberText(RoundInt(table.stepLength)) +
                    " mm vom unteren ");
    lines.push_back("           Bahnende gemessen.");
    lines.push_back("   ");
    lines.push_back("Für jede der " + DisplayText(static_cast<std::int16_t>(shape.GoreCount())) +
                    " Bahnen wird eine Stofffläche von   ");
    lines.push_back("        " + DisplayText(RoundInt(span) / 1000.0, locale) + " m  X  " +
                    DisplayText(table.maxRoundedWidth / 1000.0, locale) + " m benötigt.");
    lines.push_back("   ");
    lines.push_back("      Alle Angaben sind ohne Nahtzugabe !! ");
    return table;
}

}  // namespace

Result<ShapeTable> BuildShapeTable(const Shape& shape, double steps, const Locale& locale) {
    return Capture([&] { return Build(shape, steps, locale); });
}

}  // namespace core::pattern
