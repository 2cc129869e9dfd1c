// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's files and print: what the command line writes, through the same
// writers, so that a file from the window and one from the command line never differ.

#include <QString>
#include <optional>

#include "core/envelope.h"
#include "core/locale.h"
#include "core/pattern/paper_settings.h"
#include "core/pattern/pattern.h"

class QPrinter;

namespace ui {

struct PatternOutput {
    const core::pattern::Pattern& pattern;
    const core::pattern::PatternSettings& settings;
    const core::EnvelopeInputs& design;  // the five input texts
    const core::Locale& designLocale;    // the locale they are written in
};

// By the path's extension: .pdf tiled on `paper`, .svg, .dxf. Empty on success, the German
// message otherwise; an existing file stays as it was on failure.
QString WritePatternFile(const QString& path, const PatternOutput& output,
                         const core::pattern::PaperSettings& paper);

// The paper of `printer` with the window's margin and tile overlap; false where the printer's
// paper is none of the sizes the tiled print knows.
bool PaperOfPrinter(const QPrinter& printer, const core::pattern::PaperSettings& window,
                    core::pattern::PaperSettings& paper);

// Pages of the tiled print on `paper`, the overview included; 0 where the paper is unusable.
int PatternPageCount(const PatternOutput& output, const core::pattern::PaperSettings& paper);

// The tiled pages on the printer's paper. Empty on success, the German message otherwise.
QString PrintPattern(QPrinter& printer, const PatternOutput& output,
                     const core::pattern::PaperSettings& paper);

}  // namespace ui
