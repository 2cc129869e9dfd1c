// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's files and print, from the same outputs and through the same writers
// as the command line, so that a file from the window and one from the command line never
// differ.

#include <QPageSize>
#include <QString>
#include <optional>

#include "core/pattern/paper_settings.h"
#include "job/pattern_outputs.h"
#include "writers/pattern_page_painter.h"

class QPrinter;

namespace ui {

// By the path's extension: .pdf tiled on `paper`, .svg, .dxf. Empty on success, the German
// message otherwise; an existing file stays as it was on failure.
// `progress` follows the PDF's pages and may cancel; the old file then stays as well.
QString WritePatternFile(const QString& path, const job::Outputs& output,
                         const core::pattern::PaperSettings& paper,
                         const writers::PageProgress& progress = {});

// The paper of `printer` with the window's margin and tile overlap; false where the printer's
// paper is none of the sizes the tiled print knows.
bool PaperOfPrinter(const QPrinter& printer, const core::pattern::PaperSettings& window,
                    core::pattern::PaperSettings& paper);

// Pages of the tiled print on `paper`, the overview, the table of widths and the plan
// included; 0 where the paper is unusable.
int PatternPageCount(const job::Outputs& output, const core::pattern::PaperSettings& paper);

// The tiled pages on the printer's paper, only those of the printer's page range where one
// was chosen (the overview comes first, then the table of widths, the plan and the tiles).
// Empty on success, the German message otherwise; where `progress` cancels, the job is
// aborted.
QString PrintPattern(QPrinter& printer, const job::Outputs& output,
                     const core::pattern::PaperSettings& paper,
                     const writers::PageProgress& progress = {});

// The page size a print dialog starts with for the window's paper; A4 for a roll, which no
// print dialog offers.
QPageSize::PageSizeId PrinterPageSizeOf(core::pattern::PaperKind kind);

}  // namespace ui
