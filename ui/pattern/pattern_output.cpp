// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_output.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>

#include "core/number_format.h"
#include "texts/save_file_texts.h"
#include "texts/setting_texts.h"
#include "writers/label_locale.h"
#include "writers/pattern_drawing.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"
#include "writers/tile_layout.h"

namespace ui {
namespace {

// Page numbers in a message, through the core's formatter like every shown number.
QString Number(int value) {
    return QString::fromStdString(
        core::DisplayText(static_cast<double>(value), writers::SystemLabelLocale()));
}

}  // namespace

QString WritePatternFile(const QString& path, const job::Outputs& output,
                         const core::pattern::PaperSettings& paper,
                         const writers::PageProgress& progress) {
    const std::optional<writers::PatternFormat> format = writers::FormatOfPath(path);
    if (!format) {
        return QStringLiteral("Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.")
            .arg(QFileInfo(path).fileName());
    }
    if (*format == writers::PatternFormat::Pdf) {
        if (const auto problem = writers::CheckPaper(paper)) {
            return texts::SettingMessage(*problem, output.job.designLocale);
        }
    }
    return texts::SaveMessage(writers::WritePatternFile(
        path, *format, output.pattern, output.title, paper, progress, output.plan, output.table));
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

int PatternPageCount(const job::Outputs& output, const core::pattern::PaperSettings& paper) {
    if (writers::CheckPaper(paper)) return 0;
    return writers::PdfPageCount(output.pattern, output.title, paper, output.plan, output.table);
}

QString PrintPattern(QPrinter& printer, const job::Outputs& output,
                     const core::pattern::PaperSettings& paper,
                     const writers::PageProgress& progress) {
    if (const auto problem = writers::CheckPaper(paper)) {
        return texts::SettingMessage(*problem, output.job.designLocale);
    }
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Schnittmuster"));
    const writers::PatternPagePainter pages(writers::LayOutForPrint(output.pattern), output.title,
                                            paper, output.plan, output.table);
    int first = 1;
    int last = pages.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::max(first, printer.toPage());
        if (first > pages.pageCount()) {
            return QStringLiteral(
                       "Der Druck hat nur %1 Seiten; die gewählten Seiten %2 bis %3 gibt es "
                       "nicht.")
                .arg(Number(pages.pageCount()), Number(first), Number(last));
        }
    }
    bool cancelled = false;
    const bool painted = pages.paint(printer, first, last, [&](int done, int total) {
        if (!progress || progress(done, total)) return true;
        cancelled = true;
        printer.abort();
        return false;
    });
    if (cancelled) return QStringLiteral("Der Druck wurde abgebrochen.");
    if (!painted) {
        return QStringLiteral("Der Drucker „%1“ nimmt den Auftrag nicht an.")
            .arg(printer.printerName());
    }
    return {};
}

QPageSize::PageSizeId PrinterPageSizeOf(core::pattern::PaperKind kind) {
    using core::pattern::PaperKind;
    switch (kind) {
        case PaperKind::A3:
            return QPageSize::A3;
        case PaperKind::A2:
            return QPageSize::A2;
        case PaperKind::A1:
            return QPageSize::A1;
        case PaperKind::A0:
            return QPageSize::A0;
        case PaperKind::Letter:
            return QPageSize::Letter;
        case PaperKind::A4:
        case PaperKind::Roll:
            break;
    }
    return QPageSize::A4;
}

namespace {

QString PaperName(const core::pattern::PaperSettings& paper, const core::Locale& locale) {
    using core::pattern::PaperKind;
    QString name;
    switch (paper.kind) {
        case PaperKind::A4:
            name = QStringLiteral("A4");
            break;
        case PaperKind::A3:
            name = QStringLiteral("A3");
            break;
        case PaperKind::A2:
            name = QStringLiteral("A2");
            break;
        case PaperKind::A1:
            name = QStringLiteral("A1");
            break;
        case PaperKind::A0:
            name = QStringLiteral("A0");
            break;
        case PaperKind::Letter:
            name = QStringLiteral("Letter");
            break;
        case PaperKind::Roll:
            name = QStringLiteral("Rolle %1 mm")
                       .arg(QString::fromStdString(core::DisplayText(paper.rollWidth, locale)));
            break;
    }
    return name;
}

}  // namespace

QString PageCountLine(int pages, const core::pattern::PaperSettings& paper,
                      const core::Locale& locale) {
    return QStringLiteral("1:1-Druck: %1 %2 %3")
        .arg(QString::fromStdString(core::DisplayText(static_cast<double>(pages), locale)),
             pages == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten"),
             PaperName(paper, locale));
}

QString PendingPageCountLine(const core::pattern::PaperSettings& paper,
                             const core::Locale& locale) {
    return QStringLiteral("1:1-Druck auf %1: Seiten werden gezählt, sobald der Zuschnitt steht")
        .arg(PaperName(paper, locale));
}

QString FailedPageCountLine(const core::pattern::PaperSettings& paper, const core::Locale& locale) {
    return QStringLiteral("1:1-Druck auf %1: keine Seitenzahl, der Zuschnitt ist nicht möglich")
        .arg(PaperName(paper, locale));
}

QString CancelledPageCountLine(const core::pattern::PaperSettings& paper,
                               const core::Locale& locale) {
    return QStringLiteral(
               "1:1-Druck auf %1: Zuschnitt abgebrochen, die Seiten werden beim Exportieren "
               "gezählt")
        .arg(PaperName(paper, locale));
}

}  // namespace ui
