// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One place that turns a pattern into a file or printed pages, so that the pattern window and
// the command line write the same file for the same pattern: SVG, DXF, the PDF and the
// printer all with the pieces in the same rows.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "core/pattern/paper_settings.h"
#include "core/pattern/pattern.h"
#include "core/pattern/shape.h"
#include "io/save_file.h"
#include "writers/fabric_print.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_page_painter.h"

namespace writers {

enum class PatternFormat { Pdf, Svg, Dxf };

// From the file's extension (.pdf, .svg, .dxf, in any case); nothing for any other.
std::optional<PatternFormat> FormatOfPath(const QString& path);

// The drawing as every file and print lays it out: pieces in rows (see PrintRowWidth); with
// `fabrics`, each piece's label counts its copies per fabric.
PatternDrawing LayOutForPrint(const core::pattern::Pattern& pattern,
                              const FabricPrint* fabrics = nullptr);

// The plan pages' input for `pattern` laid out by `layout` on `material`, labels with the
// user's separator; nothing where the layout has no material.
std::optional<CuttingPlan> PlanOf(const core::pattern::Pattern& pattern,
                                  const core::pattern::Layout& layout,
                                  const core::pattern::Material& material);

// The table of widths that the PDF of a shape other than the design carries, at `steps`
// stations as the pattern takes them, numbers with the user's separator; empty where the
// table cannot be made (the pattern then could not be made either).
WidthTable WidthTableOf(const core::pattern::Shape& shape, double steps);

// Writes `pattern` with the title block `title`; `paper` only for the PDF and already checked
// (CheckPaper), `progress` after each of its pages; `plan` adds the PDF's plan pages, `table`
// its pages of the table of widths, `fabrics` (two or more) the counts per fabric in every
// file's labels and the PDF's colour pages. On failure, and after a cancel, a file that was
// there stays as it was.
io::SaveResult WritePatternFile(const QString& path, PatternFormat format,
                                const core::pattern::Pattern& pattern, const QStringList& title,
                                const core::pattern::PaperSettings& paper,
                                const PageProgress& progress = {},
                                const std::optional<CuttingPlan>& plan = std::nullopt,
                                const WidthTable& table = {},
                                const std::optional<FabricPrint>& fabrics = std::nullopt);

// The cutting plan alone at 1:1: DXF (in `unit`) where the path ends in .dxf, SVG otherwise;
// with two or more fabrics a set of layers for each (FabricCut gives one fabric's alone).
io::SaveResult WritePlanFile(const QString& path, const CuttingPlan& plan,
                             core::pattern::DxfUnit unit);

// Pages of the PDF with `title` on `paper`, the overview, the table and the plan included; 0
// where the paper fails CheckPaper.
int PdfPageCount(const core::pattern::Pattern& pattern, const QStringList& title,
                 const core::pattern::PaperSettings& paper,
                 const std::optional<CuttingPlan>& plan = std::nullopt,
                 const WidthTable& table = {},
                 const std::optional<FabricPrint>& fabrics = std::nullopt);

// The same into an open stream such as standard output; `name` names it in the error.
io::SaveResult WritePatternToStream(std::FILE* stream, const QString& name, PatternFormat format,
                                    const core::pattern::Pattern& pattern, const QStringList& title,
                                    const core::pattern::PaperSettings& paper,
                                    const std::optional<CuttingPlan>& plan = std::nullopt,
                                    const WidthTable& table = {},
                                    const std::optional<FabricPrint>& fabrics = std::nullopt);

}  // namespace writers
