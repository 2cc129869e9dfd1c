// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog of "Zuschnittplan…": the cutting plan alone, as SVG or DXF.

#include <QString>

class QWidget;

namespace ui {

// The chosen path (object name "PlanExportDialog"); a name typed without an extension takes
// the chosen filter's. Empty when cancelled.
QString ChoosePlanPath(QWidget* owner);

}  // namespace ui
