// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_output.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include "writers/label_locale.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"
#include "writers/tile_layout.h"
#include "writers/title_block.h"

namespace ui {
namespace {

QStringList TitleLines(const PatternOutput& o) {
    const writers::TitleInputs inputs{o.design, o.designLocale, o.settings};
    return writers::TitleBlockLines(inputs, o.pattern, writers::SystemLabelLocale(),
                                    writers::PatternDate());
}

}  // namespace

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
    return std::nullopt;
}

QString WritePatternFile(const QString& path, const PatternOutput& output,
                         const core::pattern::PaperSettings& paper) {
    const std::optional<writers::PatternFormat> format = writers::FormatOfPath(path);
    if (!format) {
        return QStringLiteral("Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.")
            .arg(QFileInfo(path).fileName());
    }
    if (*format == writers::PatternFormat::Pdf) {
        const writers::PaperProblem problem = writers::CheckPaper(paper);
        if (problem.setting != writers::PaperSetting::None) {
            return QString::fromStdString(problem.message);
        }
    }
    return writers::WritePatternFile(path, *format, output.pattern, TitleLines(output), paper);
}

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

int PatternPageCount(const PatternOutput& output, const core::pattern::PaperSettings& paper) {
    if (writers::CheckPaper(paper).setting != writers::PaperSetting::None) return 0;
    return writers::PatternPagePainter(writers::LayOutForPrint(output.pattern), {}, paper)
        .pageCount();
}

QString PrintPattern(QPrinter& printer, const PatternOutput& output,
                     const core::pattern::PaperSettings& paper) {
    const writers::PaperProblem problem = writers::CheckPaper(paper);
    if (problem.setting != writers::PaperSetting::None) {
        return QString::fromStdString(problem.message);
    }
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Schnittmuster"));
    const writers::PatternPagePainter pages(writers::LayOutForPrint(output.pattern),
                                            TitleLines(output), paper);
    if (!pages.paint(printer)) {
        return QStringLiteral("Der Drucker „%1“ nimmt den Auftrag nicht an.")
            .arg(printer.printerName());
    }
    return {};
}

}  // namespace ui
