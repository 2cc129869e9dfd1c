// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/shape_side_view.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"

namespace core::pattern {
namespace {

// Points along the meridian; enough for a smooth curve on any screen or page.
constexpr int kMeridianSamples = 360;

}  // namespace

EnvelopeSideView BuildShapeSideView(const Shape& shape, const Locale& locale) {
    // From the mouth up to the top ring; a shape without one runs to the crown on the axis.
    const double last = shape.TopEdge() > 0 ? shape.TopEdge() : shape.Length();
    SidePolyline right;
    for (int i = 0; i <= kMeridianSamples; ++i) {
        const MeridianPoint point = shape.At(last * i / kMeridianSamples);
        right.push_back({point.radius, point.height});
    }

    EnvelopeSideView view = SideViewOfMeridian(right, shape.GoreCount());
    const SidePoint mouthEdge = right.front();
    const SidePoint topEdge = right.back();
    view.top = shape.Height();
    view.axis = {{0, 0}, {0, view.top}};
    SidePoint widest = mouthEdge;
    for (const SidePoint& point : right) {
        if (point.x > widest.x) widest = point;
    }

    const double gap = 0.12 * view.widest;
    view.height.anchorFrom = {-mouthEdge.x, 0};
    view.height.anchorTo = {-topEdge.x, view.top};
    view.height.from = {-view.widest - gap, 0};
    view.height.to = {-view.widest - gap, view.top};
    view.height.measure = SideMeasure::Height;
    view.height.valueText = DisplayText(std::round(view.top), locale);

    view.greatestRadius.anchorFrom = view.greatestRadius.from = {0, widest.y};
    view.greatestRadius.anchorTo = view.greatestRadius.to = widest;
    view.greatestRadius.measure = SideMeasure::GreatestRadius;
    view.greatestRadius.valueText = DisplayText(std::round(shape.MaxRadius()), locale);

    view.mouthRadius.anchorFrom = view.mouthRadius.from = {0, mouthEdge.y};
    view.mouthRadius.anchorTo = view.mouthRadius.to = mouthEdge;
    view.mouthRadius.measure = SideMeasure::MouthRadius;
    view.mouthRadius.valueText = DisplayText(std::round(shape.OpeningRadius()), locale);
    return view;
}

}  // namespace core::pattern
