// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last five design files opened or saved, newest first, kept in the user's settings.

#include <QStringList>

namespace ui {

inline constexpr int kRecentDesignCount = 5;

QStringList RecentDesigns();
void RememberDesign(const QString& path);

}  // namespace ui
