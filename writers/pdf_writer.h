// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiled print as a PDF file, through the same page painter as the printer.

#include <QIODevice>
#include <QString>

#include "writers/pattern_page_painter.h"

namespace writers {

// Paints the pages as a PDF into an open device, `progress` after each page; an empty text, or
// the German cause (also where `progress` cancelled).
QString FillPdf(QIODevice& device, const PatternPagePainter& pages,
                const PageProgress& progress = {});

// Empty on success, a German message otherwise; an existing file stays as it was on failure
// and when `progress` cancels.
QString WritePdfFile(const QString& path, const PatternPagePainter& pages,
                     const PageProgress& progress = {});

}  // namespace writers
