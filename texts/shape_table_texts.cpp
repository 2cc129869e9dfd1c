// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/shape_table_texts.h"

#include <string>

#include "core/number_format.h"

namespace texts {

namespace {

using core::pattern::ShapeTableRow;

// The designed table's row: label, length and width right-aligned in six places. Its columns
// are counted, so these words are not run through a translation.
QString RowText(const char* label, std::int16_t length, std::int16_t width) {
    return QString::fromStdString(std::string(label) + core::PadLeft(core::NumberText(length), 6) +
                                  " mm    " + core::PadLeft(core::NumberText(width), 6) + " mm");
}

// The core's number texts come as std::string, and fromStdString reads them as UTF-8.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// Builds the designed table as fixed-width lines in this order: a heading, a 50-dash rule, one
// line per table row, the step length, then the gore count with the cloth each gore needs. The
// locale is used only for the two metre values.
QStringList ShapeTableLines(const core::pattern::ShapeTable& table, const core::Locale& locale) {
    QStringList lines;
    lines << QStringLiteral(" Bahnen                Länge         Breite");
    lines << QString(50, QLatin1Char('-'));
    for (const ShapeTableRow& row : table.rows) {
        // Every label is 21 characters wide so the numbers line up under the heading. The kind
        // checks come before the length check, so only a plain row of length 0 is named as the
        // gore's bottom end, and any other row gets blanks.
        const char* label = row.kind == ShapeTableRow::Kind::CrownRing ? "Breite am Kronen Ring"
                            : row.kind == ShapeTableRow::Kind::TopEdge ? "Breite am TopRand    "
                            : row.roundedLength == 0                   ? "   Untere Bahnende   "
                                                                       : "                     ";
        lines << RowText(label, row.roundedLength, row.roundedWidth);
    }
    // The lines of three spaces stand as the gaps between the table's blocks.
    lines << QStringLiteral("   ");
    lines << QStringLiteral(" Berechnung für alle ") +
                 Text(core::NumberText(table.roundedStepLength)) +
                 QStringLiteral(" mm vom unteren ");
    lines << QStringLiteral("           Bahnende gemessen.");
    lines << QStringLiteral("   ");
    // The gore count is passed to DisplayText as std::int16_t, the type the table's other numbers
    // use here.
    lines << QStringLiteral("Für jede der ") +
                 Text(core::DisplayText(static_cast<std::int16_t>(table.goreCount))) +
                 QStringLiteral(" Bahnen wird eine Stofffläche von   ");
    // The cloth per gore is the top edge's length by the widest width, both kept in millimetres
    // and divided by 1000. So 2500 and 820 read as 2.5 m and 0.82 m, written with the locale's
    // decimal separator.
    lines << QStringLiteral("        ") +
                 Text(core::DisplayText(table.roundedTopEdge / 1000.0, locale)) +
                 QStringLiteral(" m  X  ") +
                 Text(core::DisplayText(table.maxRoundedWidth / 1000.0, locale)) +
                 QStringLiteral(" m benötigt.");
    lines << QStringLiteral("   ");
    lines << QStringLiteral("      Alle Angaben sind ohne Nahtzugabe !! ");
    return lines;
}

}  // namespace texts
