// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiled print as a PDF file, through the same page painter as the printer.

#include <QString>

#include "writers/pattern_page_painter.h"

namespace writers {

// Empty on success, a German message otherwise; an existing file stays as it was on failure
// and when `progress` cancels.
QString WritePdfFile(const QString& path, const PatternPagePainter& pages,
                     const PageProgress& progress = {});

}  // namespace writers
