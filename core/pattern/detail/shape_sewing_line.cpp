// SPDX-License-Identifier: GPL-3.0-or-later
// The sewing line of a shape other than the design: its stations and samples, as
// SampleSewingLine takes them from the designed profile.

#include <algorithm>
#include <cmath>

#include "core/detail/failure.h"
#include "core/detail/number_parse.h"
#include "core/errors.h"
#include "core/pattern/detail/sewing_line.h"

namespace core::pattern::detail {
using namespace core::detail;

namespace {

constexpr double kMostSampleGap = 5.0;  // mm, as for the design
constexpr double kSamePlace = 1e-9;     // mm: a station this close to a key point is that point

}  // namespace

SewingLine SampleShapeSewingLine(const Shape& shape, double steps, bool withTip) {
    SewingLine line;
    line.shape = &shape;
    line.withTip = withTip;
    line.tipY = shape.Length();
    line.topEdgeY = shape.TopEdge();
    line.topEdgeHalfWidth = ShapeHalfWidth(shape, line.topEdgeY);
    line.end = withTip ? line.tipY : line.topEdgeY;
    if (!(line.topEdgeY > 0)) Fail(ErrorKind::OutOfRange);

    // From one step below the top edge down to the mouth, as the table lists them.
    const double span = line.topEdgeY;
    const double stepLength = Divide(span, steps);
    const double bound = steps;
    for (double stepIndex = 1; stepIndex <= bound; stepIndex += 1) {
        const double y = std::max(0.0, span - stepIndex * stepLength);
        line.stations.push_back(Station{y, ShapeHalfWidth(shape, y), RoundInt(y)});
    }

    std::vector<double> keys{0.0, line.topEdgeY, line.end};
    for (const Station& s : line.stations) keys.push_back(s.y);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](double a, double b) { return b - a <= kSamePlace; }),
               keys.end());
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](double y) { return y > line.end + kSamePlace; }),
               keys.end());

    // The meridian is curved up to the crown, so the filling runs over the whole line.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        line.y.push_back(keys[i]);
        line.halfWidth.push_back(ShapeHalfWidth(shape, keys[i]));
        if (i + 1 == keys.size()) continue;
        const double gap = keys[i + 1] - keys[i];
        const int parts = static_cast<int>(std::ceil(gap / kMostSampleGap));
        for (int part = 1; part < parts; ++part) {
            const double at = keys[i] + gap * part / parts;
            line.y.push_back(at);
            line.halfWidth.push_back(ShapeHalfWidth(shape, at));
        }
    }
    return line;
}

}  // namespace core::pattern::detail
