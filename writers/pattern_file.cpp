// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pattern_file.h"

#include <QFileInfo>

#include "core/pattern/shape_table.h"
#include "io/core_locale.h"
#include "io/save_file.h"
#include "texts/shape_table_texts.h"
#include "writers/dxf_writer.h"
#include "writers/pattern_page_painter.h"
#include "writers/pdf_writer.h"
#include "writers/plan_dxf.h"
#include "writers/plan_svg.h"
#include "writers/svg_writer.h"

namespace writers {

// The format comes from the suffix alone, with case ignored: "Plan.PDF" gives Pdf, while
// "plan.txt" or a path with no suffix gives nothing.
std::optional<PatternFormat> FormatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return PatternFormat::Pdf;
    if (suffix == QLatin1String("svg")) return PatternFormat::Svg;
    if (suffix == QLatin1String("dxf")) return PatternFormat::Dxf;
    return std::nullopt;
}

// SVG, DXF, the PDF and the page count all lay out the drawing through this one call, with rows as
// wide as PrintRowWidth, so they all show the same arrangement.
PatternDrawing LayOutForPrint(const core::pattern::Pattern& pattern, const FabricPrint* fabrics) {
    return LayOutPattern(pattern, PrintRowWidth(pattern), fabrics);
}

std::optional<CuttingPlan> PlanOf(const core::pattern::Pattern& pattern,
                                  const core::pattern::Layout& layout,
                                  const core::pattern::Material& material) {
    // A layout of no material kind has no cutting plan.
    if (layout.kind == core::pattern::MaterialKind::None) return std::nullopt;
    return CuttingPlan{pattern.pieces, layout, material, io::SystemLabelLocale()};
}

io::SaveResult WritePlanFile(const QString& path, const CuttingPlan& plan,
                             core::pattern::DxfUnit unit) {
    // A plan with fabrics gives one drawing per fabric; otherwise the single layout's plan is
    // written. In both branches DXF is chosen by the suffix, and any other path, ".pdf" included,
    // gets the SVG document.
    if (!plan.fabrics.empty()) {
        if (FormatOfPath(path) == PatternFormat::Dxf) {
            return io::SaveFile(path, [&](QIODevice& device) {
                return FillFabricPlansDxf(
                    device,
                    BuildFabricPlanDrawings(plan.pieces, plan.fabrics, plan.material, plan.labels),
                    unit);
            });
        }
        return io::SaveBytes(
            path, FabricPlansSvgDocument(plan.pieces, plan.fabrics, plan.material, plan.labels));
    }
    if (FormatOfPath(path) == PatternFormat::Dxf) {
        return io::SaveFile(path, [&](QIODevice& device) {
            return FillPlanDxf(
                device, BuildPlanDrawing(plan.pieces, plan.layout, plan.material, plan.labels),
                unit);
        });
    }
    return io::SaveBytes(path,
                         PlanSvgDocument(plan.pieces, plan.layout, plan.material, plan.labels));
}

WidthTable WidthTableOf(const core::pattern::Shape& shape, double steps) {
    const core::Locale labels = io::SystemLabelLocale();
    const auto table = core::pattern::BuildShapeTable(shape, steps, labels);
    // A table that fails to build gives an empty WidthTable.
    if (!table.ok()) return {};
    const QStringList lines = texts::ShapeTableLines(table.value(), labels);
    // The first kShapeTableHeadLines lines are the head and the rest the rows, so the text must
    // have at least that many lines.
    return {lines.first(texts::kShapeTableHeadLines), lines.sliced(texts::kShapeTableHeadLines)};
}

namespace {

io::FileFiller PatternFiller(PatternFormat format, const core::pattern::Pattern& pattern,
                             const QStringList& title, const core::pattern::PaperSettings& paper,
                             const PageProgress& progress, const std::optional<CuttingPlan>& plan,
                             const WidthTable& table, const std::optional<FabricPrint>& fabrics) {
    // Everything but `format` is captured by reference. The filler must therefore run while the
    // caller's arguments still live, and both callers hand it straight to the save call.
    return [format, &pattern, &title, &paper, &progress, &plan, &table,
            &fabrics](QIODevice& device) -> std::optional<io::WriteCause> {
        // The optional fabrics become a pointer, which is null when there are none.
        const FabricPrint* counted = fabrics ? &*fabrics : nullptr;
        switch (format) {
            // SVG and DXF set the title block beside the drawing as labels, while the PDF hands
            // the title lines to the page painter.
            case PatternFormat::Svg: {
                const PatternDrawing drawing = LayOutForPrint(pattern, counted);
                device.write(SvgDocument(drawing, TitleBlockLabels(drawing, title)));
                return std::nullopt;
            }
            case PatternFormat::Dxf: {
                const PatternDrawing drawing = LayOutForPrint(pattern, counted);
                return FillDxf(device, drawing, TitleBlockLabels(drawing, title), paper.dxfUnit);
            }
            case PatternFormat::Pdf:
                return FillPdf(device,
                               PatternPagePainter(LayOutForPrint(pattern, counted), title, paper,
                                                  plan, table, fabrics),
                               progress);
        }
        // Reached only for a value outside the three formats.
        return std::nullopt;
    };
}

}  // namespace

io::SaveResult WritePatternFile(const QString& path, PatternFormat format,
                                const core::pattern::Pattern& pattern, const QStringList& title,
                                const core::pattern::PaperSettings& paper,
                                const PageProgress& progress,
                                const std::optional<CuttingPlan>& plan, const WidthTable& table,
                                const std::optional<FabricPrint>& fabrics) {
    return io::SaveFile(
        path, PatternFiller(format, pattern, title, paper, progress, plan, table, fabrics));
}

io::SaveResult WritePatternToStream(std::FILE* stream, const QString& name, PatternFormat format,
                                    const core::pattern::Pattern& pattern, const QStringList& title,
                                    const core::pattern::PaperSettings& paper,
                                    const std::optional<CuttingPlan>& plan, const WidthTable& table,
                                    const std::optional<FabricPrint>& fabrics) {
    // A stream gets a default-made PageProgress, so it reports no pages as they are written.
    return io::SaveToStream(stream, name,
                            PatternFiller(format, pattern, title, paper, {}, plan, table, fabrics));
}

int PdfPageCount(const core::pattern::Pattern& pattern, const QStringList& title,
                 const core::pattern::PaperSettings& paper, const std::optional<CuttingPlan>& plan,
                 const WidthTable& table, const std::optional<FabricPrint>& fabrics) {
    // The whole page painter is built only for its count, from the same inputs and layout the PDF
    // filler uses. Its count therefore matches the pages of the written PDF.
    return PatternPagePainter(LayOutForPrint(pattern, fabrics ? &*fabrics : nullptr), title, paper,
                              plan, table, fabrics)
        .pageCount();
}

}  // namespace writers
