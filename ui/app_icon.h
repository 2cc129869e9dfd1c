// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, a hot-air balloon with gores and basket, painted in code.

#include <QIcon>

namespace ui {

QIcon BalloonIcon();

}  // namespace ui
