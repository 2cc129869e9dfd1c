// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/page_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Musterseiten"};

}  // namespace

QString RollPageName() { return Tr("Rolle"); }

QString TileMapHeading(const QString& firstColumn, const QString& lastColumn, int firstRow,
                       int lastRow, const core::Locale& locale) {
    return Tr("Kachelplan, Spalten %1–%2, Zeilen %3–%4")
        .arg(firstColumn, lastColumn, detail::Shown(firstRow, locale),
             detail::Shown(lastRow, locale));
}

QString CheckSquareText(double sideMillimetres, const core::Locale& locale) {
    return Tr("%1 mm – nachmessen!").arg(detail::Shown(sideMillimetres, locale));
}

QString TileHeading() { return Tr("Schnittmuster 1:1"); }

QString ScaleBarLength(double millimetres, const core::Locale& locale) {
    if (millimetres >= 1000) return Tr("%1 m").arg(detail::Shown(millimetres / 1000, locale));
    return Tr("%1 mm").arg(detail::Shown(millimetres, locale));
}

QString PlacedPieceLabel(const QString& piece, int gore, const core::Locale& locale) {
    return Tr("%1 · %2").arg(piece, detail::Shown(gore, locale));
}

}  // namespace texts
