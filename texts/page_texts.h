// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the page painter puts on the full-size print's pages, some of which the pattern
// window's previews show as well: the roll's page size, the tile map's headings, the check
// square, the tiles' heading and the scale bar.

#include <QString>

#include "core/locale.h"

namespace texts {

// The name of a page as long as the roll needs.
QString RollPageName();

// "Kachelplan, Spalten A–F, Zeilen 1–12": one page of the tile map; the columns by name.
QString TileMapHeading(const QString& firstColumn, const QString& lastColumn, int firstRow,
                       int lastRow, const core::Locale& locale);

// "100 mm – nachmessen!" inside the check square of that side.
QString CheckSquareText(double sideMillimetres, const core::Locale& locale);

// "Schnittmuster 1:1" at the top of every tile.
QString TileHeading();

// A scale bar's length: in metres from one metre on, else in millimetres ("50 mm", "2 m").
QString ScaleBarLength(double millimetres, const core::Locale& locale);

}  // namespace texts
