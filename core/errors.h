// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors are values with a kind. Every entry point of the core hands back a Result, so callers
// never see an exception, an inf or a NaN (inside, core/detail/failure.h throws and catches).

#include <array>
#include <string>
#include <utility>
#include <variant>

namespace core {

enum class ErrorKind {
    Conversion,      // a text that is not a number
    Overflow,        // a value outside the 16-bit range (or beyond any finite value)
    DivisionByZero,  // a divisor of exactly 0
    OutOfRange,      // an input whose value no envelope can have; `limit` holds the bound
    Cancelled,       // a long computation (the material layout) was told to stop
    TooManyPieces,   // a layout of `value` pieces in all, more than `limit`; see `gores`
    // The colour plan's fabrics and grid; `field` is Fabrics or ColourGrid.
    UnknownColour,    // `text` is no colour written #RRGGBB
    DuplicateFabric,  // two fabrics are called `text`
    TooManyFabrics,   // `value` fabrics, more than `limit`
    GridMismatch,     // a grid of `value` cells where `gores` gores need `limit`
};

// Which bound an OutOfRange input broke.
enum class RangeBound {
    None,
    Minimum,  // the value lies below `limit`
    Maximum,  // the value lies above `limit`
    Whole,    // the value has a fraction where only whole numbers make sense
};

// Which user input an error came from, so the window can name the box. The pattern's
// settings are the ids of the rows of core/pattern/setting_table.h.
enum class InputField {
    None,
    Alpha,
    OpeningRadius,
    SphereRadius,
    TopRadius,
    GoreCount,
    Steps,
    OutsideTemperature,
    InsideTemperature,
    // The full-size pattern's own settings and its paper.
    AllowanceLeft,
    AllowanceRight,
    AllowanceBottom,
    AllowanceTop,
    WithTip,
    HalfGore,
    MaterialKind,
    SheetWidth,
    SheetHeight,
    RollWidth,
    Overlap,
    MassPerSquareMetre,
    PaperKind,
    PaperRollWidth,
    Margin,
    TileOverlap,
    CornerStyle,
    DxfUnit,
    // The envelope shapes beside the design and the lift where the balloon flies.
    ShapeVolume,
    ShapeHeight,
    ShapeDiameter,
    Profile,  // a profile file; `line` names the line
    Altitude,
    Humidity,
    // The material layout.
    LayoutGap,
    Selvedge,
    LayoutTurn,
    // The shape the pattern window builds, and its own inputs beside the design's.
    ShapeKind,
    ShapeSizeKind,
    ShapeSphereRadius,
    ShapeOpeningRadius,
    ShapeTopRadius,
    ShapeGores,
    // The colour plan: its pattern (a row of the table), the fabrics and a grid painted by hand.
    ColourPlan,
    Fabrics,
    ColourGrid,
};

// What keeps the points of a profile (InputField::Profile) from making a meridian. A stretch
// is the straight line from the point of a line of the file (or of a design's list) to the
// next point; it is named by that first line.
enum class ProfileFault {
    None,
    NotPair,         // `line` holds no pair of numbers
    TooFew,          // `value` points, `limit` needed
    NegativeRadius,  // the point of `line`
    Repeated,        // the point of `line` repeats the one before it
    OnAxis,          // the point of `line` lies on the axis between the meridian's ends
    Crosses,         // the stretches from `line` and `otherLine` cross
    Touches,         // they touch
    RunsBack,        // they lie on each other for a length
    MeetsCrown,      // the stretch from `line` meets the crown's line from `otherLine`
    SwingsToAxis,    // the smoothed line between `line` and `otherLine` reaches the axis
    TooShort,        // the meridian is `value` mm long, shorter than `limit`
    TooLong,         // longer than `limit`
    EnclosesNothing,
};

struct CalcError {
    ErrorKind kind = ErrorKind::Conversion;
    std::string text;                     // the text that could not be converted
    InputField field = InputField::None;  // the input it was read from, where known
    // OutOfRange only: the value read from `text`, the bound it broke and that bound's value
    // (in the input's unit: degrees, millimetres or pieces).
    double value = 0.0;
    RangeBound bound = RangeBound::None;
    double limit = 0.0;
    int line = 0;  // the line of a profile file it came from, counted from 1; 0 where none
    // A profile's errors only: what is wrong, and the second line it names.
    ProfileFault profileFault = ProfileFault::None;
    int otherLine = 0;
    // OutOfRange only, where other inputs' values set `limit`: those inputs (None where
    // unused). A mouth can be no wider than the shape of that size; the humidity no higher
    // than the outside temperature and altitude allow. A message names the ones the user gave.
    std::array<InputField, 3> limitFrom{};
    // TooManyPieces only: the gore count, and the material's sizes in mm as shown (a roll's
    // width with no height, or a sheet's width and height). `field` names the gore count.
    int gores = 0;
    std::string materialWidth{};
    std::string materialHeight{};
};

// A value or the error that kept it from being made. The layers around the core (design files)
// carry their own error kinds in the same shape.
template <class T, class E = CalcError>
class Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const E& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, E> state_;
};

}  // namespace core
