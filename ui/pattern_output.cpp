// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern_output.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include "writers/dxf_writer.h"
#include "writers/label_locale.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_page_painter.h"
#include "writers/pdf_writer.h"
#include "writers/save_file.h"
#include "writers/svg_writer.h"
#include "writers/tile_layout.h"
#include "writers/title_block.h"

namespace ui {
namespace {

// Builds the title block lines from the design, its locale, the settings and the pattern, labelled
// in the system's locale and dated by writers::PatternDate(); file output and printing both take
// their title from here.
QStringList TitleLines(const PatternOutput& o) {
    const writers::TitleInputs inputs{o.design, o.designLocale, o.settings};
    return writers::TitleBlockLines(inputs, o.pattern, writers::SystemLabelLocale(),
                                    writers::PatternDate());
}

}  // namespace

// Turns the writers' paper check into the form field to be marked: a problem with the paper itself
// is shown on the roll width field, and no problem gives no field.
std::optional<core::FieldProblem> PaperFieldProblem(const core::pattern::PaperSettings& paper) {
    const writers::PaperProblem problem = writers::CheckPaper(paper);
    switch (problem.setting) {
        case writers::PaperSetting::None:
            return std::nullopt;
        case writers::PaperSetting::Margin:
            return core::FieldProblem{core::PatternField::Margin, problem.message};
        case writers::PaperSetting::TileOverlap:
            return core::FieldProblem{core::PatternField::TileOverlap, problem.message};
        case writers::PaperSetting::Paper:
            return core::FieldProblem{core::PatternField::PaperRollWidth, problem.message};
    }
    // Reached only when the setting holds a value that none of the cases name.
    return std::nullopt;
}

// Picks the writer by the extension, ignoring case, so "Muster.PDF" goes to the PDF writer. The
// pattern is laid out and its title built before the extension is checked, so an unknown extension
// still pays for the layout. The result is the writer's text, or a message for a bad paper setting
// or an unknown extension.
QString WritePatternFile(const QString& path, const PatternOutput& output,
                         const core::pattern::PaperSettings& paper) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const writers::PatternDrawing drawing = writers::LayOutPattern(output.pattern);
    const QStringList title = TitleLines(output);
    if (suffix == QLatin1String("svg")) {
        return writers::SaveBytes(
            path, writers::SvgDocument(drawing, writers::TitleBlockLabels(drawing, title)));
    }
    if (suffix == QLatin1String("dxf")) {
        return writers::WriteDxfFile(path, drawing, writers::TitleBlockLabels(drawing, title));
    }
    if (suffix == QLatin1String("pdf")) {
        // Only the PDF is cut into pages, so only it checks the paper; SVG and DXF are written
        // whatever the margin or overlap.
        const writers::PaperProblem problem = writers::CheckPaper(paper);
        if (problem.setting != writers::PaperSetting::None) {
            return QString::fromStdString(problem.message);
        }
        return writers::WritePdfFile(path, writers::PatternPagePainter(drawing, title, paper));
    }
    // A path with no extension at all ("muster") gives an empty suffix and also ends here.
    return QStringLiteral("Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.")
        .arg(QFileInfo(path).fileName());
}

// Copies the window's settings first, so margin and overlap stay as set and only the paper kind
// follows the printer. On any other page size it returns false, yet `paper` has already been
// overwritten with `window`.
bool PaperOfPrinter(const QPrinter& printer, const core::pattern::PaperSettings& window,
                    core::pattern::PaperSettings& paper) {
    using core::pattern::PaperKind;
    paper = window;
    switch (printer.pageLayout().pageSize().id()) {
        case QPageSize::A4:
            paper.kind = PaperKind::A4;
            return true;
        case QPageSize::A3:
            paper.kind = PaperKind::A3;
            return true;
        case QPageSize::A2:
            paper.kind = PaperKind::A2;
            return true;
        case QPageSize::A1:
            paper.kind = PaperKind::A1;
            return true;
        case QPageSize::A0:
            paper.kind = PaperKind::A0;
            return true;
        case QPageSize::Letter:
            paper.kind = PaperKind::Letter;
            return true;
        default:
            return false;
    }
}

// A paper setting that fails the check yields 0 pages rather than a count. Otherwise the pages are
// laid out with no title lines, since only their number is read.
int PatternPageCount(const PatternOutput& output, const core::pattern::PaperSettings& paper) {
    if (writers::CheckPaper(paper).setting != writers::PaperSetting::None) return 0;
    return writers::PatternPagePainter(writers::LayOutPattern(output.pattern), {}, paper)
        .pageCount();
}

// The paper is checked before the printer is touched, so a bad setting returns its message and
// leaves the printer as it was.
QString PrintPattern(QPrinter& printer, const PatternOutput& output,
                     const core::pattern::PaperSettings& paper) {
    const writers::PaperProblem problem = writers::CheckPaper(paper);
    if (problem.setting != writers::PaperSetting::None) {
        return QString::fromStdString(problem.message);
    }
    // Full-page mode puts Qt's origin at the paper's corner instead of the printable area's, so
    // the page painter places everything from the sheet's edge.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Schnittmuster"));
    const writers::PatternPagePainter pages(writers::LayOutPattern(output.pattern),
                                            TitleLines(output), paper);
    // An empty string means the job was taken; a failure names the printer that refused it.
    if (!pages.paint(printer)) {
        return QStringLiteral("Der Drucker „%1“ nimmt den Auftrag nicht an.")
            .arg(printer.printerName());
    }
    return {};
}

}  // namespace ui
