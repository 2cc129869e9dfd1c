// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting words onto the printed pages: lines wrapped to a width, a size shrunk until a text
// fits, and where inside a piece its label has the most room. Pure arithmetic in page
// millimetres (y downwards); the painter measures the texts and passes the measure in, so
// that this needs no fonts and no Qt.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace writers {

// A text's width in mm, in the font and size the caller has in mind. Texts are UTF-8.
using TextMeasure = std::function<double(std::string_view text)>;

// Lines of at most `width` mm, broken at blanks, one paragraph per '\n'; a word longer than
// that stands alone. A little room is kept, as a font's size is whole dots on the device.
std::vector<std::string> WrapText(std::string_view text, double width, const TextMeasure& widthOf);

// The size at which a text that is `natural` mm wide at `size` fits `width`: `size` where it
// fits already, never above it.
double SizeWithin(double size, double natural, double width);

// The same, but not below `smallest`: a label that must stay readable runs over instead.
double ShrunkSize(double size, double natural, double width, double smallest);

struct FitPoint {
    double x = 0.0;
    double y = 0.0;
};

struct FitBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    FitPoint centre() const { return {left + width / 2, top + height / 2}; }
};

// Where a line of text `height` high has the most room inside `outline` and `box`: the middle
// of the longest run that stays inside over the text's whole height, no run counted longer
// than `enough`; along y where `upright`, along x otherwise. Length 0 where none is found.
struct Chord {
    FitPoint centre;
    double length = 0.0;
};
Chord WidestChord(const std::vector<FitPoint>& outline, const FitBox& box, bool upright,
                  double height, double enough);

// A piece's label inside what `box` shows of its `outline`: across the piece where it fits
// so, along it (turned a quarter anticlockwise) where that gives larger letters; at most
// `size`, at least `smallest`, where it may run over the outline of a tiny piece. `width` is
// the label's width at `size`.
struct LabelPlace {
    FitPoint centre;
    double size = 0.0;
    bool upright = false;
};
LabelPlace PlacePieceLabel(const std::vector<FitPoint>& outline, const FitBox& box, double width,
                           double size, double smallest);

}  // namespace writers
