// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiled print as a PDF file, through the same page painter as the printer.

#include <QIODevice>
#include <QString>
#include <optional>

#include "io/save_file.h"
#include "writers/pattern_page_painter.h"

namespace writers {

// Paints the pages as a PDF into an open device, `progress` after each page; nothing, or the
// cause (also where `progress` cancelled).
std::optional<io::WriteCause> FillPdf(QIODevice& device, const PatternPagePainter& pages,
                                      const PageProgress& progress = {});

// An existing file stays as it was on failure and when `progress` cancels.
io::SaveResult WritePdfFile(const QString& path, const PatternPagePainter& pages,
                            const PageProgress& progress = {});

}  // namespace writers
