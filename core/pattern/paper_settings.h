// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper for the full-size print: a standard size or a roll, with the margin that a
// printer cannot reach and the overlap between neighbouring tiles; and the DXF's unit. Lengths in
// millimetres.

namespace core::pattern {

enum class PaperKind { A4, A3, A2, A1, A0, Letter, Roll };

// The DXF's drawing unit; its coordinates are written in it. Some cutter software ignores
// $INSUNITS and takes the numbers as its own unit.
enum class DxfUnit { Millimetre, Centimetre, Inch };

struct PaperSettings {
    PaperKind kind = PaperKind::A4;
    double rollWidth = 914.0;  // roll only; a roll's pages are at most 5000 mm long
    double margin = 10.0;
    double tileOverlap = 10.0;
    DxfUnit dxfUnit = DxfUnit::Millimetre;  // DXF only
};

}  // namespace core::pattern
