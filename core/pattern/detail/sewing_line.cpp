// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/detail/sewing_line.h"
#include "core/detail/failure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/errors.h"

namespace core::pattern::detail {
using namespace core::detail;

namespace {

constexpr double kMostSampleGap = 5.0;  // mm
constexpr double kSamePlace = 1e-9;     // mm: a station this close to a key point is that point

// The sewing line measures y from the gore's lower end, while profile positions include the rope
// length, so y = 0 reads the profile at RopeLength.
double ProfileHalfWidth(const GoreProfile& profile, double y) {
    return GoreProfileAt(profile, y + profile.RopeLength).GoreWidth / 2;
}

}  // namespace

double ShapeHalfWidth(const Shape& shape, double y) {
    // For example, with a radius of 1000 mm and 12 gores, each gore's half-width is π·1000/12,
    // about 261.8 mm.
    return std::numbers::pi * shape.At(y).radius / shape.GoreCount();
}

namespace {

void AppendPoint(Polygon& polygon, Point p) {
    // A point equal to the last one is dropped. This keeps the polygon free of zero-length edges
    // where, for example, a zero width at the tip meets its mirror.
    if (!polygon.empty() && polygon.back().x == p.x && polygon.back().y == p.y) return;
    polygon.push_back(p);
}

}  // namespace

double SewingLine::HalfWidthAt(double at) const {
    const double yAt = std::clamp(at, 0.0, end);
    if (shape) return ShapeHalfWidth(*shape, yAt);
    // Above the top edge the width falls linearly to 0 at tipY. Halfway up the taper it is half of
    // topEdgeHalfWidth. Without the tip, end equals topEdgeY, so this branch is never reached.
    if (yAt == topEdgeY) return topEdgeHalfWidth;
    if (yAt < topEdgeY) return ProfileHalfWidth(profile, yAt);
    return topEdgeHalfWidth * ((tipY - yAt) / (tipY - topEdgeY));
}

SewingLine SampleSewingLine(const GoreProfile& profile, const StepLayout& layout, bool withTip) {
    SewingLine line;
    line.profile = profile;
    line.withTip = withTip;
    line.tipY = profile.MaxGoreLength;
    line.topEdgeY = Finite(profile.MaxGoreLength - profile.TopRadius);
    line.topEdgeHalfWidth = TopEdgeProfile(profile).GoreWidth / 2;
    line.end = withTip ? line.tipY : line.topEdgeY;

    // The table's own positions, in its order, labelled with its rounded length.
    const double bound = layout.Steps;
    // A fractional Steps adds no station for its remainder; only whole steps up to it are taken.
    for (double stepIndex = 1; stepIndex <= bound; stepIndex += 1) {
        const double position = StepPosition(profile, stepIndex, layout.StepLength);
        const ProfilePoint point = GoreProfileAt(profile, position);
        // The station's y is shifted by RopeLength so that it is measured from the lower end, like
        // the sampled line.
        line.stations.push_back(Station{position - profile.RopeLength, point.GoreWidth / 2,
                                        LowerEndDistance(profile, position)});
    }

    // Key points: the ends and the stations, each with its exact width.
    std::vector<std::pair<double, double>> keys;
    keys.emplace_back(0.0, ProfileHalfWidth(profile, 0.0));
    keys.emplace_back(line.topEdgeY, line.topEdgeHalfWidth);
    if (withTip) keys.emplace_back(line.tipY, 0.0);
    for (const Station& s : line.stations) {
        // Stations at either end or above the top edge are skipped, so the exact end widths added
        // above are the ones kept.
        if (s.y > kSamePlace && s.y < line.topEdgeY - kSamePlace)
            keys.emplace_back(s.y, s.halfWidth);
    }
    std::sort(keys.begin(), keys.end());
    // After sorting, a key within kSamePlace of the one kept before it is merged into that one, so
    // the lower y and its width survive.
    keys.erase(
        std::unique(keys.begin(), keys.end(),
                    [](const auto& a, const auto& b) { return b.first - a.first <= kSamePlace; }),
        keys.end());

    // Fill in below the top edge; the taper above it is straight.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        line.y.push_back(keys[i].first);
        line.halfWidth.push_back(keys[i].second);
        if (i + 1 == keys.size() || keys[i].first >= line.topEdgeY) continue;
        const double gap = keys[i + 1].first - keys[i].first;
        // The gap is split into equal parts no longer than 5 mm. A 12 mm gap gives 3 parts, with
        // samples at 4 and 8 mm.
        const int parts = static_cast<int>(std::ceil(gap / kMostSampleGap));
        for (int part = 1; part < parts; ++part) {
            const double at = keys[i].first + gap * part / parts;
            line.y.push_back(at);
            line.halfWidth.push_back(ProfileHalfWidth(profile, at));
        }
    }
    // A design whose gore comes out with a negative width cannot be cut.
    for (double w : line.halfWidth) {
        // The negated test also rejects NaN widths.
        if (!(w >= 0)) Fail(ErrorKind::OutOfRange);
    }
    if (!(line.topEdgeY > 0)) Fail(ErrorKind::OutOfRange);
    return line;
}

Polygon SewingPolygon(const SewingLine& line, bool halfGore) {
    Polygon polygon;
    const std::size_t n = line.y.size();
    if (halfGore) AppendPoint(polygon, {0.0, 0.0});
    for (std::size_t i = 0; i < n; ++i) AppendPoint(polygon, {line.halfWidth[i], line.y[i]});
    if (halfGore) {
        AppendPoint(polygon, {0.0, line.end});
    } else {
        for (std::size_t i = n; i-- > 0;) AppendPoint(polygon, {-line.halfWidth[i], line.y[i]});
    }
    // The outline is closed implicitly, so a last point equal to the first is removed.
    if (polygon.size() > 1 && polygon.front().x == polygon.back().x &&
        polygon.front().y == polygon.back().y) {
        polygon.pop_back();
    }
    return polygon;
}

}  // namespace core::pattern::detail
