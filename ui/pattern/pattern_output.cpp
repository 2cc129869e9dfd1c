// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_output.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include "texts/setting_texts.h"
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

QString WritePatternFile(const QString& path, const PatternOutput& output,
                         const core::pattern::PaperSettings& paper) {
    const std::optional<writers::PatternFormat> format = writers::FormatOfPath(path);
    if (!format) {
        return QStringLiteral("Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.")
            .arg(QFileInfo(path).fileName());
    }
    if (*format == writers::PatternFormat::Pdf) {
        if (const auto problem = writers::CheckPaper(paper)) {
            return texts::SettingMessage(*problem, output.designLocale);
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
    if (writers::CheckPaper(paper)) return 0;
    return writers::PatternPagePainter(writers::LayOutForPrint(output.pattern), {}, paper)
        .pageCount();
}

QString PrintPattern(QPrinter& printer, const PatternOutput& output,
                     const core::pattern::PaperSettings& paper) {
    if (const auto problem = writers::CheckPaper(paper)) {
        return texts::SettingMessage(*problem, output.designLocale);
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
