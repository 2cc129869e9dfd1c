// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/page_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

// Q_DECLARE_TR_FUNCTIONS gives this struct a static tr() whose translation context is
// Musterseiten, so the page painter's words form their own group in the catalogues.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Musterseiten)
};

}  // namespace

QString RollPageName() { return Words::tr("Rolle"); }

QString TileMapHeading(const QString& firstColumn, const QString& lastColumn, int firstRow,
                       int lastRow, const core::Locale& locale) {
    // The column names are used as given, while the two row numbers go through detail::Shown with
    // the locale; the multi-argument arg fills %1 to %4 in order.
    return Words::tr("Kachelplan, Spalten %1–%2, Zeilen %3–%4")
        .arg(firstColumn, lastColumn, detail::Shown(firstRow, locale),
             detail::Shown(lastRow, locale));
}

QString CheckSquareText(double sideMillimetres, const core::Locale& locale) {
    return Words::tr("%1 mm – nachmessen!").arg(detail::Shown(sideMillimetres, locale));
}

QString TileHeading() { return Words::tr("Schnittmuster 1:1"); }

QString ScaleBarLength(double millimetres, const core::Locale& locale) {
    // Anything from exactly 1000 mm up is divided down to metres: 2500 becomes Shown(2.5, locale)
    // with "m", while 999 stays "999 mm".
    if (millimetres >= 1000)
        return Words::tr("%1 m").arg(detail::Shown(millimetres / 1000, locale));
    return Words::tr("%1 mm").arg(detail::Shown(millimetres, locale));
}

}  // namespace texts
