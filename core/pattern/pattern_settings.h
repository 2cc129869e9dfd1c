// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the builder chooses for the full-size pattern beyond the design itself: step count,
// seam allowances, tip or no tip, whole or half gore, material and overlap. Shared by the
// pattern geometry, its writers, the command line, the pattern window and the design files.
// Lengths in millimetres.

namespace core::pattern {

struct Allowances {
    double left = 10.0;
    double right = 10.0;
    double bottom = 10.0;
    double top = 10.0;  // only without the crown tip
};

enum class MaterialKind { None, Sheet, Roll };

struct Material {
    MaterialKind kind = MaterialKind::None;  // None: the gore is one piece
    double sheetWidth = 500.0;               // tissue paper
    double sheetHeight = 750.0;
    double rollWidth = 1500.0;
    double overlap = 15.0;             // strip added at every cut
    double massPerSquareMetre = 20.0;  // g/m²: tissue paper 20, ripstop 40, coated nylon 60
};

// How the cutting line turns at the sewing line's corners: a mitre (limit 2), a bevel or an
// arc.
enum class CornerStyle { Miter, Square, Round };

// Which turns a piece may take when the pieces are laid out on the material.
enum class TurnMode {
    Material,  // roll: 0° and 180° (grain along the gore); sheets: all four turns
    Only180,   // 0° and 180° on both
    Also90,    // all four turns on both
};

struct LayoutSettings {
    double gap = 10.0;       // between two pieces
    double selvedge = 10.0;  // roll only: kept free along each edge
    TurnMode turn = TurnMode::Material;
};

// Which fabric each piece of each gore gets before any is painted by hand
// (core/pattern/colour_plan.h).
enum class ColourPattern { Single, Gores, Rings, Checker, Diagonal };

struct PatternSettings {
    double steps = 20.0;  // table stations, as in the gore window's step box
    Allowances allowances;
    bool withTip = true;    // false: "ohne Spitze", the gore ends at the top edge
    bool halfGore = false;  // right half, the centre line as the fold
    Material material;
    CornerStyle corners = CornerStyle::Miter;
    LayoutSettings layout;
    ColourPattern colours = ColourPattern::Single;
};

}  // namespace core::pattern
