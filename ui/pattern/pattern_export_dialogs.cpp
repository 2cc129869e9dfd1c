// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/pattern_export_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>

#include "texts/pattern_window_texts.h"
#include "texts/report_print_texts.h"
#include "ui/pattern/pattern_output.h"
#include "writers/output_size.h"

namespace ui {
namespace {

// Printing asks only above this count, so 100 pages go on without a question and 101 pages ask;
// ConfirmExport uses writers::IsLargeOutput instead.
constexpr int kAskAbovePages = 100;  // printing; an export asks above writers' large output
// The page progress dialog shows only once a job has run this long without finishing, so short
// jobs never flash a window.
constexpr int kProgressAfterMs = 1000;

// A question before a big job, with Ja and Nein; true for Ja.
bool Confirm(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName("GrosseAusgabeFrage");
    // No is the default so that Enter alone never starts a big job.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool ChoosePrinter(QWidget* owner, QPrinter& printer, core::pattern::PaperKind paper) {
    // The page size is set before the dialog opens, so the dialog starts on the window's paper;
    // whatever the user picks there then replaces it.
    printer.setPageSize(QPageSize(ui::PrinterPageSizeOf(paper)));
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName("PrintDialog");
    dialog.setWindowTitle(texts::PrintTitle());
    return dialog.exec() == QDialog::Accepted;
}

int PagesInRange(const QPrinter& printer, int pages) {
    // fromPage() of 0 means no range was chosen, so all pages count. With 10 pages and a range of
    // 3 to 20, this gives min(10, 20) - 3 + 1 = 8; a range starting at 12 gives max(0, -1) = 0.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        return std::max(0, std::min(pages, printer.toPage()) - printer.fromPage() + 1);
    }
    return pages;
}

bool ConfirmPrint(QWidget* owner, int pages, const core::Locale& locale) {
    return pages <= kAskAbovePages ||
           Confirm(owner, texts::PrintTitle(),
                   texts::ConfirmLargePrint(writers::OutputSizeText(pages, locale)));
}

QString ChooseExportPath(QWidget* owner, const QString& suggested) {
    QString filter;
    QString path = QFileDialog::getSaveFileName(owner, texts::ExportFileDialogTitle(), suggested,
                                                texts::ExportFileFilter(), &filter);
    // A suffix is added only where the typed name has none, so "plan.svg" stays as typed while
    // "plan" under the DXF filter becomes "plan.dxf"; any filter without svg or dxf gives ".pdf".
    // A cancel leaves the path empty and skips this.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += filter.contains("*.svg")   ? QStringLiteral(".svg")
                : filter.contains("*.dxf") ? QStringLiteral(".dxf")
                                           : QStringLiteral(".pdf");
    }
    return path;
}

bool ConfirmExport(QWidget* owner, int pages, const core::Locale& locale) {
    return !writers::IsLargeOutput(pages) ||
           Confirm(owner, texts::ExportTitle(),
                   texts::ConfirmLargeExport(writers::OutputSizeText(pages, locale)));
}

std::unique_ptr<QProgressDialog> LayoutWaitDialog(QWidget* owner, const QString& title) {
    // A range of 0 to 0 makes the dialog a busy indicator with no steps.
    auto progress = std::make_unique<QProgressDialog>(texts::LayoutRunning(),
                                                      texts::CancelDialogButton(), 0, 0, owner);
    progress->setObjectName("ZuschnittFortschritt");
    progress->setWindowTitle(title);
    progress->setWindowModality(Qt::WindowModal);
    // Unlike the page progress, this dialog shows at once.
    progress->setMinimumDuration(0);
    return progress;
}

void RunWithPageProgress(QWidget* owner, const QString& title, const QString& text, int pages,
                         const std::function<QString(const writers::PageProgress&)>& job) {
    // The maximum is at least 1, so zero pages still give a bar rather than the busy indicator
    // that a 0 to 0 range shows.
    QProgressDialog dialog(text, texts::CancelDialogButton(), 0, std::max(1, pages), owner);
    dialog.setObjectName("Fortschritt");
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kProgressAfterMs);
    dialog.setValue(0);
    // The job reports through this callback; it takes its maximum from the job's total, and it
    // returns false once Abbrechen was pressed, which tells the job to stop.
    const QString problem = job([&dialog](int done, int total) {
        dialog.setMaximum(total);
        dialog.setValue(done);
        return !dialog.wasCanceled();
    });
    // The message of a cancelled job is dropped, so a cancel never shows a warning.
    if (!problem.isEmpty() && !dialog.wasCanceled()) {
        QMessageBox::warning(owner, title, problem);
    }
}

}  // namespace ui
