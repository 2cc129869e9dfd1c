// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiled print as a PDF file, through the same page painter as the printer.

#include <QIODevice>
#include <QString>

#include "writers/pattern_page_painter.h"

namespace writers {

// Empty on success, a German message otherwise; an existing file stays as it was on failure.
// Paints the pages as a PDF into an open device; an empty text, or the German cause.
QString FillPdf(QIODevice& device, const PatternPagePainter& pages);

QString WritePdfFile(const QString& path, const PatternPagePainter& pages);

}  // namespace writers
