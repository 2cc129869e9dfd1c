// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the hand-made sample patterns as SVG, DXF and tiled PDF into a folder, the PDF once
// through QPdfWriter and once through QPrinter, for the readers in check_sample_files.py.

#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>

#include "io/core_locale.h"
#include "io/save_file.h"
#include "tests/writers/sample_pattern.h"
#include "texts/save_file_texts.h"
#include "texts/title_block_texts.h"
#include "writers/dxf_writer.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_page_painter.h"
#include "writers/pdf_writer.h"
#include "writers/svg_writer.h"
#include "writers/title_block.h"

namespace {

// Forms the title lines from fixed inputs and draws the pattern. It writes SVG and DXF with the
// title labels, then a PDF through WritePdfFile on default paper, and the same pages again through
// QPrinter. Problems are printed, and the name and page count go to stdout.
bool WriteAll(const QDir& dir, const QString& name, const core::pattern::Pattern& pattern) {
    const texts::TitleInputs inputs{{"44", "623", "2300", "378", "12"}, io::PointLocale(), {}};
    const QStringList title =
        texts::TitleBlockLines(inputs, pattern, io::SystemLabelLocale(), writers::PatternDate());
    const writers::PatternDrawing drawing = writers::LayOutPattern(pattern);
    const auto titleLabels = writers::TitleBlockLabels(drawing, title);
    QStringList problems{
        texts::SaveMessage(
            io::SaveBytes(dir.filePath(name + ".svg"), writers::SvgDocument(drawing, titleLabels))),
        texts::SaveMessage(
            writers::WriteDxfFile(dir.filePath(name + ".dxf"), drawing, titleLabels))};
    const writers::PatternPagePainter pages(drawing, title, {});
    problems << texts::SaveMessage(writers::WritePdfFile(dir.filePath(name + ".pdf"), pages));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(name + "_drucker.pdf"));
    // Full-page mode puts the painter's origin at the paper's corner rather than at the printable
    // area.
    printer.setFullPage(true);
    if (!pages.paint(printer)) problems << "QPrinter";
    problems.removeAll(QString());
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::printf("%s %d\n", qPrintable(name), pages.pageCount());
    return problems.isEmpty();
}

}  // namespace

// Sets offscreen only when no platform is given, so the caller can choose one. Returns 2 without
// exactly one folder argument, and 1 when either sample fails.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = WriteAll(dir, "drachen", sample::Kite()) &&
                    WriteAll(dir, "drachen_zwei", sample::KiteInTwo());
    return ok ? 0 : 1;
}
