// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_window_placement.h"

namespace ui {

// With a screen of 15360 × 11520 and a window of 7680 × 3840, the window is placed at left 3840
// and top (11520 − 3840) / 8 = 960.
Placement StartWindowPlacement(float screenWidth, float screenHeight, float windowWidth,
                               float windowHeight) {
    return {(screenWidth - windowWidth) / 2.0f, (screenHeight - windowHeight) / 8.0f};
}

}  // namespace ui
