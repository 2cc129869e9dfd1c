// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lift.h"

#include <cmath>
#include <limits>

#include "core/detail/failure.h"
#include "core/detail/number_parse.h"
#include "core/detail/phrase_layout.h"
#include "core/number_format.h"

namespace core {

using namespace detail;

namespace {

double PerCubicMetre(double ta, double ti) {
    return Finite((Divide(1, Finite((ta + 273) * 287)) - Divide(1, Finite((ti + 273) * 285.3))) *
                  101325);
}

// Converting a double beyond the single range has no value; report it instead.
float ToSingle(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) Fail(ErrorKind::Overflow);
    return static_cast<float>(value);
}

// Each number is right-aligned in this many characters.
constexpr int kNumberWidth = 5;

// The columns of the list: the blank, the load, its unit and blanks up to the volume, the
// volume, its unit.
struct LiftColumns {
    std::string load;    // " kg"
    std::string volume;  // " m³"
    int loadUnitWidth = 8;
};

LiftColumns ColumnsFor(const UnitPhrases& units) {
    LiftColumns columns{" " + units.kilograms, " " + units.cubicMetres};
    columns.loadUnitWidth = ColumnWidth(columns.loadUnitWidth, {columns.load}, 1);
    return columns;
}

std::string Row(double rowLoad, float rowVolume, const Locale& loc, const LiftColumns& columns) {
    const std::string loadText = PadLeft(FormatOneDecimal(rowLoad, loc), kNumberWidth);
    // The single is formatted at its exact binary value, not at its seven-digit text; the
    // two differ only where that text ends in 5 right after the first decimal.
    const std::string volumeText =
        PadLeft(FormatOneDecimal(static_cast<double>(rowVolume), loc), kNumberWidth);
    return " " + loadText + PadRight(columns.load, columns.loadUnitWidth) + volumeText +
           columns.volume;
}

LiftTable Compute(double volume, std::string_view outsideText, std::string_view insideText,
                  const Locale& loc, const DesignedPhrases& phrases) {
    const LiftPhrases& words = phrases.lift;
    const LiftColumns columns = ColumnsFor(phrases.units);
    const float liftVolume = ToSingle(volume);
    const double ta = NumberFromText(outsideText, loc, InputField::OutsideTemperature);
    const double ti = NumberFromText(insideText, loc, InputField::InsideTemperature);

    const double perCubicMetre = PerCubicMetre(ta, ti);
    const double liftLoad = Finite(perCubicMetre * static_cast<double>(liftVolume));

    LiftTable table;
    table.labelLines = {Filled(words.volumeHolds, {DisplayText(liftVolume, loc)}),
                        Filled(words.loadHeld, {FormatOneDecimal(liftLoad, loc)}),
                        "        " + words.inSuspension};
    // The volume's head word ends one column before the volume numbers do.
    std::string head = " " + words.headLoad;
    AppendEndingAt(head, words.headVolume,
                   1 + kNumberWidth + columns.loadUnitWidth + kNumberWidth - 1);
    table.listLines.push_back(head);

    // The bounds are fixed before the first row; the load then rises by 1 from row to row,
    // so the rows carry the rounding of the running sum.
    const double start = liftLoad - 5;
    const double end = liftLoad + 5;
    for (double rowLoad = start; rowLoad <= end;) {
        const float rowVolume = ToSingle(Divide(rowLoad, perCubicMetre));
        table.listLines.push_back(Row(rowLoad, rowVolume, loc, columns));
        const double next = rowLoad + 1;
        // Beyond 2^53 adding 1 no longer changes the load and the rows would never end.
        if (next == rowLoad) Fail(ErrorKind::Overflow);
        rowLoad = next;
    }
    return table;
}

}  // namespace

Result<double> LiftPerCubicMetre(double outside, double inside) {
    return Capture([&] { return PerCubicMetre(outside, inside); });
}

Result<LiftTable> ComputeLift(double volume, std::string_view outsideText,
                              std::string_view insideText, const Locale& locale,
                              const DesignedPhrases& phrases) {
    return Capture([&] { return Compute(volume, outsideText, insideText, locale, phrases); });
}

}  // namespace core
