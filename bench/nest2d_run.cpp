// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/nest2d_run.h"

#include <libnest2d/libnest2d.hpp>

#include <algorithm>
#include <limits>

namespace nest2d_run {

// Each outline becomes a Clipper path, libnest2d places all of them in one box of strip.along by
// strip.across, and the length is the span along x of the placed items' bounding boxes.
Result Nest(const std::vector<Outline>& outlines, const Strip& strip) {
    std::vector<libnest2d::Item> items;
    for (const Outline& outline : outlines) {
        ClipperLib::Path contour;
        for (const auto& [x, y] : outline) contour.emplace_back(x, y);
        // Clockwise and closed, as the library expects.
        if (ClipperLib::Orientation(contour)) ClipperLib::ReversePath(contour);
        // The first point is appended again so that the contour is closed.
        contour.push_back(contour.front());
        items.emplace_back(contour);
    }
    const libnest2d::Box bin(strip.along, strip.across);
    libnest2d::NestConfig<libnest2d::NfpPlacer, libnest2d::FirstFitSelection> config;
    config.placer_config.rotations = {0.0, libnest2d::Pi};
    config.placer_config.accuracy = 0.65f;
    Result result;
    // nest returns the number of bins it used, so ok holds only when every item fits into the
    // single strip.
    result.ok = libnest2d::nest(items, bin, 0, config) == 1;
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    std::int64_t high = std::numeric_limits<std::int64_t>::min();
    for (const auto& item : items) {
        const auto box = item.boundingBox();
        low = std::min<std::int64_t>(low, box.minCorner().X);
        high = std::max<std::int64_t>(high, box.maxCorner().X);
        Outline placed;
        for (const auto& p : item.transformedShape().Contour) placed.emplace_back(p.X, p.Y);
        result.placed.push_back(std::move(placed));
    }
    // For example, boxes from 0 to 4000000 and from 500000 to 6200000 give a length of 6200000 µm.
    result.length = high - low;
    return result;
}

}  // namespace nest2d_run
