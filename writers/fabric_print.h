// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pattern's files and pages show of a colour plan of two or more fabrics: each
// piece's label counts its copies per fabric, and the PDF adds a shopping list and the
// balloon from the front to the overview, then the page of the plan itself. With one fabric
// there is none of this, and every file stays as it was.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "core/locale.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/fabric_layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/rgb.h"
#include "core/pattern/shapes.h"

namespace writers {

class MillimetreCanvas;

struct FabricPrint {
    std::vector<core::pattern::Fabric> fabrics;
    core::pattern::FabricGrid grid;                    // [gore − 1][piece]: index into fabrics
    std::vector<core::pattern::FabricLayout> layouts;  // one per fabric
    core::pattern::MaterialKind kind = core::pattern::MaterialKind::None;
    // The front view's envelope: the shape and the pattern whose pieces the grid names.
    core::pattern::ShapePtr shape;
    core::pattern::Pattern pattern;
    core::Locale labels;  // the numbers' separator
};

// Copies of piece `piece` cut of each fabric over all gores, a mirrored pair twice.
std::vector<int> PieceCountsPerFabric(const FabricPrint& print, std::size_t piece);

// A piece's label with its counts: "3a: 6× Rot, 6× Weiß" (fabrics without a copy left out),
// and where each count begins, for the PDF's swatches. Without an id the counts alone.
struct CountedLabel {
    QString text;
    std::vector<qsizetype> countStarts;
    std::vector<core::pattern::Rgb> colours;  // the fabric of each count
};
CountedLabel PieceCountLabel(const FabricPrint& print, std::size_t piece, const QString& id);

unsigned RgbValue(core::pattern::Rgb colour);  // 0xRRGGBB

// Black or white, whichever reads better on `fill`.
unsigned TextColourOn(core::pattern::Rgb fill);

// A fabric's swatch: a square `side` mm filled with its colour in a thin dark frame, its
// lower edge on the baseline `baseline`, from `left`.
void PaintSwatch(MillimetreCanvas& canvas, double left, double baseline, double side,
                 core::pattern::Rgb colour);

}  // namespace writers
