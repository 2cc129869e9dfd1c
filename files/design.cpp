// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design.h"

namespace files {

bool operator==(const Design& a, const Design& b) {
    if (a.alpha != b.alpha || a.openingRadius != b.openingRadius ||
        a.sphereRadius != b.sphereRadius || a.topRadius != b.topRadius || a.gores != b.gores) {
        return false;
    }
    // Every setting through its row, so that a new row is compared without a change here.
    const core::pattern::SettingValues& x = a.settings;
    const core::pattern::SettingValues& y = b.settings;
    for (const core::pattern::SettingRow& row : core::pattern::SettingRows()) {
        if (core::pattern::ValueOf(x, row.id) != core::pattern::ValueOf(y, row.id)) return false;
    }
    if (a.profile.size() != b.profile.size()) return false;
    for (std::size_t i = 0; i < a.profile.size(); ++i) {
        if (a.profile[i].radius != b.profile[i].radius ||
            a.profile[i].height != b.profile[i].height) {
            return false;
        }
    }
    return true;
}

}  // namespace files
