// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_output.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>

#include "io/core_locale.h"
#include "job/fabric_print_of.h"
#include "texts/pattern_window_texts.h"
#include "texts/save_file_texts.h"
#include "texts/setting_texts.h"
#include "writers/paper_page_size.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"
#include "writers/tile_layout.h"

namespace ui {

QString WritePatternFile(const QString& path, const job::Outputs& output,
                         const core::pattern::PaperSettings& paper,
                         const writers::PageProgress& progress) {
    // The format comes from the path's extension; an unknown extension returns a message naming
    // the file.
    const std::optional<writers::PatternFormat> format = writers::FormatOfPath(path);
    if (!format) {
        return texts::UnknownPatternFileSuffix(QFileInfo(path).fileName());
    }
    if (*format == writers::PatternFormat::Pdf) {
        // The paper is checked only for PDF, the one format tiled on paper.
        if (const auto problem = writers::CheckPaper(paper)) {
            return texts::SettingMessage(*problem, output.job.designLocale);
        }
    }
    // The writer's result is turned into the returned text, empty on success.
    return texts::SaveMessage(writers::WritePatternFile(path, *format, output.pattern, output.title,
                                                        paper, progress, output.plan, output.table,
                                                        job::FabricPrintOf(output)));
}

bool PaperOfPrinter(const QPrinter& printer, const core::pattern::PaperSettings& window,
                    core::pattern::PaperSettings& paper) {
    // The window's settings are copied first, so margin and tile overlap stay; only the paper kind
    // comes from the printer, and on false `paper` holds the window's settings unchanged.
    paper = window;
    const auto kind = writers::PaperKindOfPageSize(printer.pageLayout().pageSize().id());
    if (!kind) return false;
    paper.kind = *kind;
    return true;
}

int PatternPageCount(const job::Outputs& output, const core::pattern::PaperSettings& paper) {
    // Paper that fails the check counts 0 pages, and no layout is made.
    if (writers::CheckPaper(paper)) return 0;
    return writers::PdfPageCount(output.pattern, output.title, paper, output.plan, output.table,
                                 job::FabricPrintOf(output));
}

QString PrintPattern(QPrinter& printer, const job::Outputs& output,
                     const core::pattern::PaperSettings& paper,
                     const writers::PageProgress& progress) {
    if (const auto problem = writers::CheckPaper(paper)) {
        return texts::SettingMessage(*problem, output.job.designLocale);
    }
    printer.setFullPage(true);
    printer.setDocName(texts::PrintDocumentName());
    const std::optional<writers::FabricPrint> fabrics = job::FabricPrintOf(output);
    // The pattern is laid out for print together with the fabrics where there are any; without
    // them, a null pointer goes to the layout.
    const writers::PatternPagePainter pages(
        writers::LayOutForPrint(output.pattern, fabrics ? &*fabrics : nullptr), output.title, paper,
        output.plan, output.table, fabrics);
    int first = 1;
    int last = pages.pageCount();
    // A range reaching past the last page is kept as chosen. With 12 pages, a range of 15 to 20
    // returns the missing-range message, while 10 to 20 goes on to paint.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::max(first, printer.toPage());
        if (first > pages.pageCount()) {
            // Page numbers as the pages' labels write them.
            return texts::PrintRangeMissing(pages.pageCount(), first, last,
                                            io::SystemLabelLocale());
        }
    }
    bool cancelled = false;
    const bool painted = pages.paint(printer, first, last, [&](int done, int total) {
        // Without a progress callback, painting always goes on; a callback that returns false
        // aborts the printer's job.
        if (!progress || progress(done, total)) return true;
        cancelled = true;
        printer.abort();
        return false;
    });
    // A cancel is checked before the paint result, so a cancelled print reports a cancel and not a
    // refused printer.
    if (cancelled) return texts::PrintCancelled();
    if (!painted) return texts::PrinterRefused(printer.printerName());
    return {};
}

QPageSize::PageSizeId PrinterPageSizeOf(core::pattern::PaperKind kind) {
    const QPageSize::PageSizeId id = writers::StandardPageSizeId(kind);
    // A paper without a standard page size, such as a roll, starts the dialog on A4.
    return id == QPageSize::Custom ? QPageSize::A4 : id;
}

}  // namespace ui
