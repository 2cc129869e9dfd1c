// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/envelope_side_view.h"
#include "core/detail/failure.h"
#include "core/detail/number_parse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/detail/gore_profile.h"
#include "core/number_format.h"

namespace core {
using namespace core::detail;

namespace {

// Points along the meridian; enough for a smooth curve on any screen or page.
constexpr int kMeridianSamples = 360;

// The meridian's radius comes from the gore profile, so that the side view, the table and
// the pattern can never disagree; the height follows the same two branches.
SidePoint MeridianPoint(const GoreProfile& p, const OrvoPara& s, double position) {
    const ProfilePoint point = GoreProfileAt(p, position);
    double height = 0.0;
    if (position <= p.ConeSlant) {
        height = Finite(position * Divide(1, std::sqrt(1 + p.TanAlpha * p.TanAlpha)));
    } else {
        const double theta = p.TangentAngle + Divide(position - p.ConeSlant, p.SphereRadius);
        height = Finite(s.CenterHeight - p.SphereRadius * std::cos(theta));
    }
    return {point.SectionRadius, height};
}

std::vector<double> MeridianPositions(const GoreProfile& p) {
    const double first = p.RopeLength;
    const double last = TopEdgePosition(p);
    std::vector<double> positions;
    for (int i = 0; i <= kMeridianSamples; ++i) {
        positions.push_back(first + (last - first) * i / kMeridianSamples);
    }
    positions.back() = last;
    // The tangent circle and the widest section lie exactly on sample points.
    const double widest = p.ConeSlant + (p.Pi / 2 - p.TangentAngle) * p.SphereRadius;
    for (double extra : {p.ConeSlant, widest}) {
        if (extra > first && extra < last) positions.push_back(extra);
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

EnvelopeSideView Build(const OrvoPara& s, const Locale& loc) {
    const GoreProfile p = ReadGoreProfile(s, loc);
    const double r = NumberFromText(s.OpeningRadius, loc, InputField::OpeningRadius);
    const double E = p.TopRadius;
    const double R = p.SphereRadius;

    SidePolyline right;
    for (double position : MeridianPositions(p)) right.push_back(MeridianPoint(p, s, position));

    EnvelopeSideView view = SideViewOfMeridian(right, p.GoreCount);
    const SidePoint mouthEdge = right.front();
    const SidePoint topEdge = right.back();
    view.ropes = {{{0, 0}, mouthEdge}, {{0, 0}, {-mouthEdge.x, mouthEdge.y}}};
    view.top = Finite(s.CenterHeight + R);
    view.axis = {{0, 0}, {0, view.top}};

    // Dimension lines: the height beside the left side, the greatest radius through the
    // widest section, the mouth radius along the mouth.
    const double gap = 0.12 * view.widest;
    view.height.anchorFrom = {0, 0};
    view.height.anchorTo = {-topEdge.x, view.top};
    view.height.from = {-view.widest - gap, 0};
    view.height.to = {-view.widest - gap, view.top};
    view.height.measure = SideMeasure::Height;
    view.height.valueText = DisplayText(s.Height);

    view.greatestRadius.anchorFrom = view.greatestRadius.from = {0, s.CenterHeight};
    view.greatestRadius.anchorTo = view.greatestRadius.to = {E + R, s.CenterHeight};
    view.greatestRadius.measure = SideMeasure::GreatestRadius;
    view.greatestRadius.valueText = DisplayText(s.BalloonRadius);

    view.mouthRadius.anchorFrom = view.mouthRadius.from = {0, mouthEdge.y};
    view.mouthRadius.anchorTo = view.mouthRadius.to = mouthEdge;
    view.mouthRadius.measure = SideMeasure::MouthRadius;
    view.mouthRadius.valueText = DisplayText(r, loc);
    return view;
}

}  // namespace

EnvelopeSideView SideViewOfMeridian(const SidePolyline& right, double goreCount) {
    EnvelopeSideView view;
    const SidePoint mouthEdge = right.front();
    const SidePoint topEdge = right.back();
    view.outline = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        view.outline.push_back({-it->x, it->y});
    view.mouth = {{-mouthEdge.x, mouthEdge.y}, mouthEdge};
    view.topRing = {{-topEdge.x, topEdge.y}, topEdge};
    for (const SidePoint& point : right) view.widest = std::max(view.widest, point.x);

    // Seams at the azimuths k·360°/N; those facing the viewer are drawn, the outline itself
    // (azimuth 0° and 180°) is already there.
    const int seamCount = static_cast<int>(std::lround(std::min(goreCount, 360.0)));
    for (int k = 1; k < seamCount; ++k) {
        // A direction of view, not a dimension: the exact circle constant.
        const double azimuth = 2 * std::numbers::pi * k / seamCount;
        if (std::sin(azimuth) <= 1e-9) continue;
        const double c = std::cos(azimuth);
        SidePolyline seam;
        for (const SidePoint& point : right) seam.push_back({point.x * c, point.y});
        view.seams.push_back(std::move(seam));
    }
    return view;
}

Result<EnvelopeSideView> BuildEnvelopeSideView(const OrvoPara& state, const Locale& locale) {
    return Capture([&] { return Build(state, locale); });
}

}  // namespace core
