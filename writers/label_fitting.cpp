// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/label_fitting.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace writers {

namespace {

// The parts of `text` between the separators, empty parts included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // Each separator ends one part and the text after the last separator is the final part, so "a
    // b" split at ' ' gives "a", "" and "b", and an empty text gives one empty part.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The runs inside `outline` along the line at `at` (y = at, or x = at where `upright`), as
// pairs of the other coordinate.
std::vector<std::pair<double, double>> RunsAt(const std::vector<FitPoint>& outline, double at,
                                              bool upright) {
    std::vector<double> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const FitPoint& a = outline[i];
        const FitPoint& b = outline[(i + 1) % outline.size()];
        const double a1 = upright ? a.x : a.y, b1 = upright ? b.x : b.y;
        // An edge counts only where its ends lie on different sides of the line: a vertex exactly
        // on the line counts once over its two edges, and an edge lying along the line never
        // counts.
        if ((a1 <= at) == (b1 <= at)) continue;
        const double a2 = upright ? a.y : a.x, b2 = upright ? b.y : b.x;
        // Linear interpolation along the edge: from (0, 0) to (10, 20) at y = 5 this gives x = 0 +
        // 10 · 5 / 20 = 2.5.
        crossings.push_back(a2 + (b2 - a2) * (at - a1) / (b1 - a1));
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> runs;
    // Sorted crossings, taken in pairs, bound the stretches inside the outline by the even-odd
    // rule; an unpaired last crossing is dropped.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        runs.emplace_back(crossings[i], crossings[i + 1]);
    }
    return runs;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, double width, const TextMeasure& widthOf) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : Split(text, '\n')) {
        std::string line;
        for (const std::string_view word : Split(paragraph, ' ')) {
            // Skipping empty words merges runs of blanks, so a paragraph of blanks alone still
            // yields one empty line.
            if (word.empty()) continue;
            std::string longer = line;
            if (!longer.empty()) longer += ' ';
            longer += word;
            // A word is moved to a new line only when the line already holds one, which keeps an
            // overlong word alone; breaking above 98% of the width leaves, at width 100, room from
            // 98 upwards.
            if (!line.empty() && widthOf(longer) > width * 0.98) {
                lines.push_back(std::move(line));
                line = word;
            } else {
                line = std::move(longer);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

double SizeWithin(double size, double natural, double width) {
    // For size 4, natural 120 and width 100 the factor is 0.833 and the result 3.33; a natural
    // width of 0 with a positive width gives an infinite quotient, so size is kept.
    return size * std::min(1.0, width / natural);
}

double ShrunkSize(double size, double natural, double width, double smallest) {
    // The natural > 0 test keeps a zero width from dividing; size 2.5, natural 10, width 5 gives
    // 1.25, raised to smallest 1.6. The floor also applies when the text fits already.
    if (natural > width && natural > 0.0) size *= width / natural;
    return std::max(smallest, size);
}

// Slanted strips and tips have their middle near an edge or outside, so the box's centre
// will not do.
Chord WidestChord(const std::vector<FitPoint>& outline, const FitBox& box, bool upright,
                  double height, double enough) {
    Chord best;
    double bestOff = 0.0;
    const double from = upright ? box.left : box.top;
    const double span = upright ? box.width : box.height;
    const double low = upright ? box.top : box.left;
    const double high = upright ? box.bottom() : box.right();
    // Only the 39 inner lines k = 1 … 39 are tried, at span · k / 40, never the box's own edges.
    constexpr int kLines = 40;
    for (int k = 1; k < kLines; ++k) {
        const double at = from + span * k / kLines;
        for (auto [a, b] : RunsAt(outline, at, upright)) {
            // The run is cut to the box's extent across the sampling line.
            a = std::max(a, low);
            b = std::min(b, high);
            // At each edge of the text's band the run is narrowed to the run there that contains
            // its current middle, so the second edge tests the middle left by the first.
            for (const double edge : {at - height / 2.0, at + height / 2.0}) {
                const double middle = (a + b) / 2.0;
                double narrowed = 0.0;
                for (const auto& [c, d] : RunsAt(outline, edge, upright)) {
                    if (c <= middle && middle <= d) {
                        a = std::max(a, c);
                        b = std::min(b, d);
                        narrowed = 1.0;
                    }
                }
                if (narrowed == 0.0) b = a;  // the text's edge would leave the piece
            }
            // Any run that holds the whole label is as good as the longest: of those, the
            // one nearest the middle, so that labels sit calmly.
            const double length = std::min(b - a, enough);
            // Distance from the middle line k = 20: 0 there, 19 at k = 1 and k = 39.
            const double off = std::abs(k - kLines / 2.0);
            // Lengths within 1e-9 count as equal and the smaller offset wins. Because best.length
            // and bestOff both start at 0, a zero-length run is never taken, and best keeps length
            // 0 when nothing fits.
            if (length > best.length + 1e-9 || (length > best.length - 1e-9 && off < bestOff)) {
                best.length = length;
                bestOff = off;
                const double middle = (a + b) / 2.0;
                best.centre = upright ? FitPoint{at, middle} : FitPoint{middle, at};
            }
        }
    }
    return best;
}

LabelPlace PlacePieceLabel(const std::vector<FitPoint>& outline, const FitBox& box, double width,
                           double size, double smallest) {
    // With enough = width / 0.9, any run with 10% room beyond the label counts as full, so 0.9 ·
    // length / width never exceeds 1. For width 40 and size 5, a 30 mm run gives 5 · 0.675 =
    // 3.375.
    const Chord flat = WidestChord(outline, box, false, size, width / 0.9);
    const Chord standing = WidestChord(outline, box, true, size, width / 0.9);
    const double flatSize = size * std::min(1.0, 0.9 * flat.length / width);
    const double standingSize = size * std::min(1.0, 0.9 * standing.length / width);
    // Turning is chosen only when lying flat loses size and standing gives strictly more.
    const bool upright = standingSize > flatSize && flatSize < size;
    const Chord& chord = upright ? standing : flat;
    return {chord.length > 0.0 ? chord.centre : box.centre(),
            std::max(smallest, upright ? standingSize : flatSize), upright};
}

}  // namespace writers
