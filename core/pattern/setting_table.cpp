// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/setting_table.h"

#include <array>
#include <cmath>

namespace core::pattern {
namespace {

// Where a row's value lives in SettingValues; kept beside the rows so that a new setting is
// one entry in kRows.
struct Access {
    // Reads the field as a double: enums as their int value and flags as 1.0 or 0.0. Every kind of
    // row can then pass through the same CheckSetting.
    double (*get)(const SettingValues&);
    // Writes a double back. Enum setters truncate it to int, and flag setters take any nonzero
    // value as true; neither tests a range of its own.
    void (*set)(SettingValues&, double);
};

// Pairs the public row with its accessors. Only the row half leaves this file, through kRowList.
struct Entry {
    SettingRow row;
    Access access;
};

// Each choice's name is what ChoiceNamed matches without case and ChoiceName prints. Its value is
// the enum cast to int, which CheckSetting compares with the stored double.
constexpr SettingChoice kMaterialChoices[] = {
    {"none", static_cast<int>(MaterialKind::None)},
    {"sheet", static_cast<int>(MaterialKind::Sheet)},
    {"roll", static_cast<int>(MaterialKind::Roll)},
};

// "180" and "90" are names like any other, matched as strings by ChoiceNamed rather than read as
// numbers.
constexpr SettingChoice kTurnChoices[] = {
    {"material", static_cast<int>(TurnMode::Material)},
    {"180", static_cast<int>(TurnMode::Only180)},
    {"90", static_cast<int>(TurnMode::Also90)},
};

constexpr SettingChoice kColourChoices[] = {
    {"single", static_cast<int>(ColourPattern::Single)},
    {"gores", static_cast<int>(ColourPattern::Gores)},
    {"rings", static_cast<int>(ColourPattern::Rings)},
    {"checker", static_cast<int>(ColourPattern::Checker)},
    {"diagonal", static_cast<int>(ColourPattern::Diagonal)},
};

// Built at compile time by an immediately called lambda, so the paper choices follow kPaperKinds
// entry for entry, in the same count and order.
constexpr auto kPaperChoices = [] {
    std::array<SettingChoice, kPaperKinds.size()> choices{};
    for (std::size_t i = 0; i < kPaperKinds.size(); ++i) {
        // Each paper kind's key becomes the choice's name, and its kind, cast to int, becomes the
        // choice's value.
        choices[i] = {kPaperKinds[i].key, static_cast<int>(kPaperKinds[i].kind)};
    }
    return choices;
}();

constexpr SettingChoice kCornerChoices[] = {
    {"miter", static_cast<int>(CornerStyle::Miter)},
    {"square", static_cast<int>(CornerStyle::Square)},
    {"round", static_cast<int>(CornerStyle::Round)},
};

constexpr SettingChoice kDxfUnitChoices[] = {
    {"mm", static_cast<int>(DxfUnit::Millimetre)},
    {"cm", static_cast<int>(DxfUnit::Centimetre)},
    {"inch", static_cast<int>(DxfUnit::Inch)},
};

constexpr SettingChoice kShapeChoices[] = {
    {"design", static_cast<int>(ShapeKind::Design)},
    {"sphere", static_cast<int>(ShapeKind::Sphere)},
    {"natural", static_cast<int>(ShapeKind::Natural)},
    {"profile", static_cast<int>(ShapeKind::Profile)},
};

constexpr SettingChoice kSizeChoices[] = {
    {"volume", static_cast<int>(NaturalSize::Volume)},
    {"height", static_cast<int>(NaturalSize::Height)},
    {"diameter", static_cast<int>(NaturalSize::Diameter)},
};

// The shapes' sizes keep the closed meridian within the 32 m that the 16-bit station labels
// hold: a sphere of 10 m radius has 31.4 m; the natural shape (L/D 1.529, V/L³ 0.126) of
// 4000 m³ has 31.7 m, of 20 m height or diameter at most 31.1 m. The smallest give a
// meridian of some 20 cm. Altitude and humidity as the standard atmosphere and Magnus take them.
constexpr double kMaxShapeLength = 20000.0;
// kMaxShapeLength caps the natural shape's height and diameter. This one caps the sphere, opening
// and top radius rows; all are in millimetres.
constexpr double kMaxSphereRadius = 10000.0;

// Bounds a builder can use. Temperatures as far as the lift's air model reaches. Allowances
// and overlaps up to half a metre; material up to 100 m; sheets from 100 mm. Rolls from
// 300 mm: a narrower one cuts a gore into hundreds of strips, more than a builder sews, and
// laying them all out takes seconds. The paper's margin and tile overlap hold the crosses and
// page texts (at least 5 mm) and leave each page room for the drawing (at most 50 mm); a paper
// roll is at least A4 wide for the overview and at most as long as a roll page.
constexpr double kLowestTemperature = -100.0;
// The outside and the inside temperature rows both take this one range, in °C.
constexpr double kHighestTemperature = 300.0;
// Shared by the four seam allowances and the material overlap, in mm.
constexpr double kMaxAllowance = 500.0;
// The lower bound of the sheet width and height. kMaxMaterial caps sheets and rolls alike.
constexpr double kMinMaterial = 100.0;
constexpr double kMaxMaterial = 100000.0;
// The lower bound of the roll width row alone.
constexpr double kMinRoll = 300.0;

// One entry per setting, in the order SettingRows returns them. Each row reads id, key, option,
// kind, unit, default, lower, upper, whole, choices. Choice rows carry bounds of 0 … 0 and flags 0
// … 1, which CheckSetting never tests, because those kinds return before the range check.
constexpr Entry kRows[] = {
    {{InputField::Steps, "steps", "steps", ValueKind::Number, Unit::None, 20, 1, 999, true, {}},
     {[](const SettingValues& v) { return v.pattern.steps; },
      [](SettingValues& v, double x) { v.pattern.steps = x; }}},
    {{InputField::AllowanceLeft,
      "pattern.allowances.left",
      "seam-left",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      0,
      kMaxAllowance,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.allowances.left; },
      [](SettingValues& v, double x) { v.pattern.allowances.left = x; }}},
    {{InputField::AllowanceRight,
      "pattern.allowances.right",
      "seam-right",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      0,
      kMaxAllowance,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.allowances.right; },
      [](SettingValues& v, double x) { v.pattern.allowances.right = x; }}},
    {{InputField::AllowanceBottom,
      "pattern.allowances.bottom",
      "seam-bottom",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      0,
      kMaxAllowance,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.allowances.bottom; },
      [](SettingValues& v, double x) { v.pattern.allowances.bottom = x; }}},
    {{InputField::AllowanceTop,
      "pattern.allowances.top",
      "seam-top",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      0,
      kMaxAllowance,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.allowances.top; },
      [](SettingValues& v, double x) { v.pattern.allowances.top = x; }}},
    {{InputField::CornerStyle, "pattern.corners", "corners", ValueKind::Choice, Unit::None, 0, 0, 0,
      true, kCornerChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.pattern.corners); },
      [](SettingValues& v, double x) {
          // static_cast<int> truncates toward zero, so 1.9 is stored as the enum value 1. Only
          // CheckSetting refuses such a value, since no choice's value equals 1.9.
          v.pattern.corners = static_cast<CornerStyle>(static_cast<int>(x));
      }}},
    {{InputField::WithTip, "pattern.with_tip", "", ValueKind::Flag, Unit::None, 1, 0, 1, true, {}},
     {[](const SettingValues& v) { return v.pattern.withTip ? 1.0 : 0.0; },
      [](SettingValues& v, double x) { v.pattern.withTip = x != 0; }}},
    {{InputField::HalfGore,
      "pattern.half_gore",
      "",
      ValueKind::Flag,
      Unit::None,
      0,
      0,
      1,
      true,
      {}},
     {[](const SettingValues& v) { return v.pattern.halfGore ? 1.0 : 0.0; },
      [](SettingValues& v, double x) { v.pattern.halfGore = x != 0; }}},
    {{InputField::MaterialKind, "pattern.material.kind", "material", ValueKind::Choice, Unit::None,
      0, 0, 0, true, kMaterialChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.pattern.material.kind); },
      [](SettingValues& v, double x) {
          // As with every Choice setter, the cast accepts any int, even one that no choice names.
          v.pattern.material.kind = static_cast<MaterialKind>(static_cast<int>(x));
      }}},
    {{InputField::SheetWidth,
      "pattern.material.sheet_width",
      "sheet-width",
      ValueKind::Number,
      Unit::Millimetre,
      500,
      kMinMaterial,
      kMaxMaterial,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.material.sheetWidth; },
      [](SettingValues& v, double x) { v.pattern.material.sheetWidth = x; }}},
    {{InputField::SheetHeight,
      "pattern.material.sheet_height",
      "sheet-height",
      ValueKind::Number,
      Unit::Millimetre,
      750,
      kMinMaterial,
      kMaxMaterial,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.material.sheetHeight; },
      [](SettingValues& v, double x) { v.pattern.material.sheetHeight = x; }}},
    {{InputField::RollWidth,
      "pattern.material.roll_width",
      "roll-width",
      ValueKind::Number,
      Unit::Millimetre,
      1500,
      kMinRoll,
      kMaxMaterial,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.material.rollWidth; },
      [](SettingValues& v, double x) { v.pattern.material.rollWidth = x; }}},
    {{InputField::Overlap,
      "pattern.material.overlap",
      "overlap",
      ValueKind::Number,
      Unit::Millimetre,
      15,
      0,
      kMaxAllowance,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.material.overlap; },
      [](SettingValues& v, double x) { v.pattern.material.overlap = x; }}},
    {{InputField::MassPerSquareMetre,
      "pattern.material.mass_per_square_metre",
      "mass-per-m2",
      ValueKind::Number,
      Unit::GramPerSquareMetre,
      20,
      1,
      10000,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.material.massPerSquareMetre; },
      [](SettingValues& v, double x) { v.pattern.material.massPerSquareMetre = x; }}},
    // The layout's gap between pieces and the roll's free edges: up to 100 mm, where even the
    // narrowest roll of 300 mm still refuses by naming the selvedge.
    {{InputField::LayoutGap,
      "pattern.material.gap",
      "gap",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      0,
      100,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.layout.gap; },
      [](SettingValues& v, double x) { v.pattern.layout.gap = x; }}},
    {{InputField::Selvedge,
      "pattern.material.selvedge",
      "selvedge",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      0,
      100,
      false,
      {}},
     {[](const SettingValues& v) { return v.pattern.layout.selvedge; },
      [](SettingValues& v, double x) { v.pattern.layout.selvedge = x; }}},
    {{InputField::LayoutTurn, "pattern.material.turn", "turn", ValueKind::Choice, Unit::None, 0, 0,
      0, true, kTurnChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.pattern.layout.turn); },
      [](SettingValues& v, double x) {
          v.pattern.layout.turn = static_cast<TurnMode>(static_cast<int>(x));
      }}},
    {{InputField::ColourPlan, "pattern.colours.plan", "colour-plan", ValueKind::Choice, Unit::None,
      0, 0, 0, true, kColourChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.pattern.colours); },
      [](SettingValues& v, double x) {
          v.pattern.colours = static_cast<ColourPattern>(static_cast<int>(x));
      }}},
    {{InputField::PaperKind, "paper.kind", "paper", ValueKind::Choice, Unit::None, 0, 0, 0, true,
      kPaperChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.paper.kind); },
      [](SettingValues& v, double x) {
          // The paper kind is stored as kPaperKinds' kind values, the same ints that kPaperChoices
          // lists.
          v.paper.kind = static_cast<PaperKind>(static_cast<int>(x));
      }}},
    {{InputField::PaperRollWidth,
      "paper.roll_width",
      "paper-roll-width",
      ValueKind::Number,
      Unit::Millimetre,
      914,
      210,
      5000,
      false,
      {}},
     {[](const SettingValues& v) { return v.paper.rollWidth; },
      [](SettingValues& v, double x) { v.paper.rollWidth = x; }}},
    {{InputField::Margin,
      "paper.margin",
      "margin",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      5,
      50,
      false,
      {}},
     {[](const SettingValues& v) { return v.paper.margin; },
      [](SettingValues& v, double x) { v.paper.margin = x; }}},
    {{InputField::TileOverlap,
      "paper.tile_overlap",
      "tile-overlap",
      ValueKind::Number,
      Unit::Millimetre,
      10,
      5,
      50,
      false,
      {}},
     {[](const SettingValues& v) { return v.paper.tileOverlap; },
      [](SettingValues& v, double x) { v.paper.tileOverlap = x; }}},
    {{InputField::DxfUnit, "output.dxf_unit", "dxf-unit", ValueKind::Choice, Unit::None, 0, 0, 0,
      true, kDxfUnitChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.paper.dxfUnit); },
      [](SettingValues& v, double x) {
          v.paper.dxfUnit = static_cast<DxfUnit>(static_cast<int>(x));
      }}},
    {{InputField::OutsideTemperature,
      "lift.outside_temperature",
      "outside-temperature",
      ValueKind::Number,
      Unit::DegreeCelsius,
      20,
      kLowestTemperature,
      kHighestTemperature,
      false,
      {}},
     {[](const SettingValues& v) { return v.lift.outside; },
      [](SettingValues& v, double x) { v.lift.outside = x; }}},
    {{InputField::InsideTemperature,
      "lift.inside_temperature",
      "inside-temperature",
      ValueKind::Number,
      Unit::DegreeCelsius,
      80,
      kLowestTemperature,
      kHighestTemperature,
      false,
      {}},
     {[](const SettingValues& v) { return v.lift.inside; },
      [](SettingValues& v, double x) { v.lift.inside = x; }}},
    // The shape and its inputs; the design's own come from the geometry window.
    {{InputField::ShapeKind, "shape.kind", "shape", ValueKind::Choice, Unit::None, 0, 0, 0, true,
      kShapeChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.shape.kind); },
      [](SettingValues& v, double x) {
          // The shape kind decides which of the shape rows Applies lets CheckSettings test.
          v.shape.kind = static_cast<ShapeKind>(static_cast<int>(x));
      }}},
    {{InputField::ShapeSizeKind, "shape.size_kind", "", ValueKind::Choice, Unit::None, 0, 0, 0,
      true, kSizeChoices},
     {[](const SettingValues& v) { return static_cast<double>(v.shape.sizeKind); },
      [](SettingValues& v, double x) {
          // Selects which one of the three rows sharing the key "shape.size" applies: volume,
          // height or diameter.
          v.shape.sizeKind = static_cast<NaturalSize>(static_cast<int>(x));
      }}},
    {{InputField::ShapeVolume,
      "shape.size",
      "volume",
      ValueKind::Number,
      Unit::CubicMetre,
      10,
      0.01,
      4000,
      false,
      {}},
     {[](const SettingValues& v) { return v.shape.volume; },
      [](SettingValues& v, double x) { v.shape.volume = x; }}},
    {{InputField::ShapeHeight,
      "shape.size",
      "height",
      ValueKind::Number,
      Unit::Millimetre,
      2600,
      100,
      kMaxShapeLength,
      false,
      {}},
     {[](const SettingValues& v) { return v.shape.height; },
      [](SettingValues& v, double x) { v.shape.height = x; }}},
    {{InputField::ShapeDiameter,
      "shape.size",
      "diameter",
      ValueKind::Number,
      Unit::Millimetre,
      2700,
      100,
      kMaxShapeLength,
      false,
      {}},
     {[](const SettingValues& v) { return v.shape.diameter; },
      [](SettingValues& v, double x) { v.shape.diameter = x; }}},
    {{InputField::ShapeSphereRadius,
      "shape.sphere_radius",
      "",
      ValueKind::Number,
      Unit::Millimetre,
      1500,
      50,
      kMaxSphereRadius,
      false,
      {}},
     {[](const SettingValues& v) { return v.shape.sphereRadius; },
      [](SettingValues& v, double x) { v.shape.sphereRadius = x; }}},
    {{InputField::ShapeOpeningRadius,
      "shape.opening_radius",
      "",
      ValueKind::Number,
      Unit::Millimetre,
      300,
      0,
      kMaxSphereRadius,
      false,
      {}},
     {[](const SettingValues& v) { return v.shape.openingRadius; },
      [](SettingValues& v, double x) { v.shape.openingRadius = x; }}},
    {{InputField::ShapeTopRadius,
      "shape.top_radius",
      "",
      ValueKind::Number,
      Unit::Millimetre,
      0,
      0,
      kMaxSphereRadius,
      false,
      {}},
     {[](const SettingValues& v) { return v.shape.topRadius; },
      [](SettingValues& v, double x) { v.shape.topRadius = x; }}},
    {{InputField::ShapeGores,
      "shape.gores",
      "",
      ValueKind::Number,
      Unit::None,
      12,
      1,
      999,
      true,
      {}},
     {[](const SettingValues& v) { return v.shape.goreCount; },
      [](SettingValues& v, double x) { v.shape.goreCount = x; }}},
    // Where the balloon flies, for the physical lift estimate.
    {{InputField::Altitude,
      "lift.altitude",
      "altitude",
      ValueKind::Number,
      Unit::Metre,
      0,
      0,
      5000,
      false,
      {}},
     {[](const SettingValues& v) { return v.site.altitude; },
      [](SettingValues& v, double x) { v.site.altitude = x; }}},
    {{InputField::Humidity,
      "lift.humidity",
      "humidity",
      ValueKind::Number,
      Unit::Percent,
      0,
      0,
      100,
      false,
      {}},
     {[](const SettingValues& v) { return v.site.humidity; },
      [](SettingValues& v, double x) { v.site.humidity = x; }}},
};

// kRows holds Entry, so a span of SettingRow cannot view it. This copies the row half of each
// entry, at compile time, into an array of the same length.
constexpr std::array<SettingRow, std::size(kRows)> MakeRows() {
    std::array<SettingRow, std::size(kRows)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = kRows[i].row;
    return rows;
}
// The array behind SettingRows, RowOfKey, RowOfOption and CheckSettings, kept in kRows' order.
constexpr std::array<SettingRow, std::size(kRows)> kRowList = MakeRows();

// A linear search over the table by id. RowOf, ValueOf and SetValue all go through it.
const Entry& EntryOf(InputField id) {
    for (const Entry& entry : kRows) {
        if (entry.row.id == id) return entry;
    }
    // When no entry matches, the first entry, Steps, comes back. RowOf's precondition that id has
    // a row keeps reads and writes on their own field.
    return kRows[0];  // unreachable for the ids of the table
}

// Compares byte by byte. Strings of different length never match, and only ASCII letters are
// folded.
bool SameWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Adding 32 turns 'A' … 'Z' into 'a' … 'z'. Every other byte, including non-ASCII bytes,
        // must be equal as it stands.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// The span views the static kRowList, so it stays valid for the life of the program.
std::span<const SettingRow> SettingRows() { return kRowList; }

const SettingRow& RowOf(InputField id) { return EntryOf(id).row; }

// An exact, case-sensitive match on the JSON path, and the first row wins. ShapeVolume,
// ShapeHeight and ShapeDiameter share "shape.size", so the key alone always yields ShapeVolume,
// which comes first.
const SettingRow* RowOfKey(std::string_view key) {
    for (const SettingRow& row : kRowList) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

const SettingRow* RowOfOption(std::string_view option) {
    for (const SettingRow& row : kRowList) {
        // Rows with an empty option are skipped, so an empty query returns nullptr rather than the
        // first such row, WithTip.
        if (!row.option.empty() && row.option == option) return &row;
    }
    return nullptr;
}

// Returns a pointer into the static choice table, or nullptr. For example, "ROLL" on the material
// row finds the "roll" choice. A row that is no Choice has no choices and always gives nullptr.
const SettingChoice* ChoiceNamed(const SettingRow& row, std::string_view name) {
    for (const SettingChoice& choice : row.choices) {
        if (SameWithoutCase(choice.name, name)) return &choice;
    }
    return nullptr;
}

std::string_view ChoiceName(const SettingRow& row, int value) {
    for (const SettingChoice& choice : row.choices) {
        if (choice.value == value) return choice.name;
    }
    // An unknown value falls back to the first choice's name, so a material value that no choice
    // names prints as "none". A row without choices gives an empty view.
    return row.choices.empty() ? std::string_view() : row.choices.front().name;
}

// Goes through the entry's getter, so enum fields come back as their int and flags as 0 or 1.
double ValueOf(const SettingValues& values, InputField id) {
    return EntryOf(id).access.get(values);
}

// Writes without any check. The row's bounds hold only for values that CheckSetting has accepted.
void SetValue(SettingValues& values, InputField id, double value) {
    EntryOf(id).access.set(values, value);
}

// Rows not named below always apply. With a roll, RollWidth, Selvedge, Overlap, LayoutGap and
// LayoutTurn apply, and the sheet sizes do not. With None, none of them apply.
bool Applies(const SettingValues& values, InputField id) {
    const MaterialKind material = values.pattern.material.kind;
    switch (id) {
        case InputField::SheetWidth:
        case InputField::SheetHeight:
            return material == MaterialKind::Sheet;
        case InputField::RollWidth:
            return material == MaterialKind::Roll;
        case InputField::Overlap:
        case InputField::LayoutGap:
        case InputField::LayoutTurn:
            return material != MaterialKind::None;
        case InputField::Selvedge:
            return material == MaterialKind::Roll;
        case InputField::PaperRollWidth:
            return values.paper.kind == PaperKind::Roll;
        // Only the natural shape has a size kind, and of its three size rows only the one that
        // sizeKind names applies.
        case InputField::ShapeSizeKind:
            return values.shape.kind == ShapeKind::Natural;
        case InputField::ShapeVolume:
            return values.shape.kind == ShapeKind::Natural &&
                   values.shape.sizeKind == NaturalSize::Volume;
        case InputField::ShapeHeight:
            return values.shape.kind == ShapeKind::Natural &&
                   values.shape.sizeKind == NaturalSize::Height;
        case InputField::ShapeDiameter:
            return values.shape.kind == ShapeKind::Natural &&
                   values.shape.sizeKind == NaturalSize::Diameter;
        case InputField::ShapeSphereRadius:
            return values.shape.kind == ShapeKind::Sphere;
        case InputField::ShapeOpeningRadius:
        case InputField::ShapeTopRadius:
        case InputField::ShapeGores:
            // Every shape kind but Design takes these three rows, so a sphere and a natural shape
            // both check them.
            return values.shape.kind != ShapeKind::Design;
        default:
            return true;
    }
}

// The finite test comes first, so NaN or infinity gives Conversion whatever the row's kind.
std::optional<CalcError> CheckSetting(InputField id, double value) {
    const SettingRow& row = RowOf(id);
    if (!std::isfinite(value)) return CalcError{ErrorKind::Conversion, {}, id};
    // Builds the OutOfRange error with the offending value, which bound it broke and that bound's
    // limit. Whole and None carry a limit of 0.
    auto outOfRange = [&](RangeBound bound, double limit) {
        return CalcError{ErrorKind::OutOfRange, {}, id, value, bound, limit};
    };
    switch (row.kind) {
        case ValueKind::Flag:
            // A flag takes exactly 0 or 1. A value of 0.5 or 2 is reported as breaking Whole.
            if (value != 0 && value != 1) return outOfRange(RangeBound::Whole, 0);
            return std::nullopt;
        case ValueKind::Choice:
            for (const SettingChoice& choice : row.choices) {
                // The stored double must equal a choice's int exactly. So 1.5, or an int missing
                // from the table, falls through to the error.
                if (choice.value == value) return std::nullopt;
            }
            // Returning here keeps choice rows away from their 0 … 0 bounds below, which would
            // otherwise refuse every choice but the one with value 0.
            return outOfRange(RangeBound::None, 0);
        case ValueKind::Number:
            break;
    }
    // Bounds are inclusive and are tested in this order. For steps (1 … 999, whole), 0.5 reports
    // Minimum, 1000 reports Maximum and 20.5 reports Whole.
    if (value < row.lower) return outOfRange(RangeBound::Minimum, row.lower);
    if (value > row.upper) return outOfRange(RangeBound::Maximum, row.upper);
    if (row.whole && std::floor(value) != value) return outOfRange(RangeBound::Whole, 0);
    return std::nullopt;
}

// Walks kRowList in order and collects every problem instead of stopping at the first. Rows that
// do not apply are skipped, so a leftover sheet width of 0 does not refuse a roll pattern.
std::vector<CalcError> CheckSettings(const SettingValues& values) {
    std::vector<CalcError> problems;
    for (const SettingRow& row : kRowList) {
        if (!Applies(values, row.id)) continue;
        // Reads through the getter, so choice and flag rows are checked as the same doubles that
        // SetValue would write.
        if (auto problem = CheckSetting(row.id, ValueOf(values, row.id))) {
            problems.push_back(*problem);
        }
    }
    return problems;
}

}  // namespace core::pattern
