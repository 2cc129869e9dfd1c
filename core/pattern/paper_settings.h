// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper for the full-size print: a standard size or a roll, with the margin that a
// printer cannot reach and the overlap between neighbouring tiles. Lengths in millimetres.

namespace core::pattern {

enum class PaperKind { A4, A3, A2, A1, A0, Letter, Roll };

struct PaperSettings {
    PaperKind kind = PaperKind::A4;
    double rollWidth = 914.0;  // roll only; a roll's pages are at most 5000 mm long
    double margin = 10.0;
    double tileOverlap = 10.0;
};

}  // namespace core::pattern
