// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the start window opens: centred across the screen, one eighth of the free height
// below the top. Twips in, twips out, single precision; no clamping, so a window larger than
// the screen gets a negative position.

namespace ui {

struct Placement {
    float left = 0.0f;
    float top = 0.0f;
};

Placement StartWindowPlacement(float screenWidth, float screenHeight, float windowWidth,
                               float windowHeight);

}  // namespace ui
