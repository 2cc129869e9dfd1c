// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name the fonts of their design ("MS Sans Serif", "Arial", "Courier New",
// "Fixedsys"). fontconfig's own substitutes are wider than the originals and cut captions, so
// each design family is mapped here, once, to an installed font with matching metrics.

#include <QFont>
#include <QString>

namespace ui {

// The font for a design family at a size in points. "Fixedsys" exists in one size only and
// always comes back at 9 pt, fixed pitch.
QFont DesignFont(const QString& family, double points, bool bold = false);

// The installed family that stands in for a design family.
QString InstalledFamily(const QString& family);

}  // namespace ui
