// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour in sRGB, one byte a channel: a fabric's colour and a pixel of the 3D view.

#include <cstdint>

namespace core::pattern {

struct Rgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    bool operator==(const Rgb&) const = default;
};

}  // namespace core::pattern
