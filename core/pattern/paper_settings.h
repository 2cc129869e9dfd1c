// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper for the full-size print: a standard size or a roll, with the margin that a
// printer cannot reach and the overlap between neighbouring tiles; and the DXF's unit. Lengths in
// millimetres.

#include <array>
#include <cstddef>
#include <string_view>

namespace core::pattern {

enum class PaperKind { A4, A3, A2, A1, A0, Letter, Roll };

// One row per kind of paper: the page sizes, the printer's paper, the files' and options'
// values and the names shown all come from here.
struct PaperKindRow {
    PaperKind kind;
    std::string_view key;   // in design files and on the command line
    std::string_view name;  // the standard's own name, the same in every language; empty for
                            // the roll, which texts/ words
    double width;           // the short side; 0 for the roll, whose width is a setting
    double height;          // the long side; 0 for the roll, as long as the pattern needs
    bool standard() const { return width > 0.0; }
};

// In the order of PaperKind, which the window's list and --help follow. The standard sizes
// as Qt's page sizes define them.
inline constexpr std::array<PaperKindRow, 7> kPaperKinds{{
    {PaperKind::A4, "A4", "A4", 210.0, 297.0},
    {PaperKind::A3, "A3", "A3", 297.0, 420.0},
    {PaperKind::A2, "A2", "A2", 420.0, 594.0},
    {PaperKind::A1, "A1", "A1", 594.0, 841.0},
    {PaperKind::A0, "A0", "A0", 841.0, 1189.0},
    {PaperKind::Letter, "letter", "Letter", 215.9, 279.4},
    {PaperKind::Roll, "roll", "", 0.0, 0.0},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kPaperKinds.size(); ++i) {
            if (static_cast<std::size_t>(kPaperKinds[i].kind) != i) return false;
        }
        return true;
    }(),
    "kPaperKinds is indexed by PaperKind");

constexpr const PaperKindRow& PaperKindOf(PaperKind kind) {
    return kPaperKinds[static_cast<std::size_t>(kind)];
}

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
