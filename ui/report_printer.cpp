// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "texts/report_print_texts.h"
#include "ui/widgets/caption_text.h"
#include "ui/widgets/fonts.h"

namespace ui {
namespace {

// A modal warning with only an OK button; the object name lets it be found among the window's
// children.
void ShowWarning(QWidget* parent, const QString& name, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.exec();
}

// Without a printer the report may go into a PDF file, but only into one the user picks.
void SaveGoreReportAsPdf(QWidget* parent, const core::ReportPages& pages) {
    // Yes and No carry the program's own texts. Escape counts as No, and any way of closing other
    // than Yes ends the offer without a file.
    QMessageBox offer(QMessageBox::Question, texts::NoPrinterTitle(), texts::NoPrinterQuestion(),
                      QMessageBox::NoButton, parent);
    offer.setObjectName("PdfOfferBox");
    QPushButton* yes = offer.addButton(texts::YesButton(), QMessageBox::YesRole);
    QPushButton* no = offer.addButton(texts::NoButton(), QMessageBox::NoRole);
    offer.setDefaultButton(yes);
    offer.setEscapeButton(no);
    offer.exec();
    if (offer.clickedButton() != yes) return;

    // The dialog opens in the home folder with the report's name proposed. The default suffix adds
    // ".pdf" when the user types a name without one.
    QFileDialog chooser(parent, texts::SaveReportTitle(), QDir::homePath(), texts::PdfFileFilter());
    chooser.setObjectName("PdfSaveDialog");
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix("pdf");
    chooser.selectFile(texts::ReportDocumentName() + ".pdf");
    chooser.setLabelText(QFileDialog::LookIn, texts::LookInLabel());
    chooser.setLabelText(QFileDialog::FileName, texts::FileNameLabel());
    chooser.setLabelText(QFileDialog::FileType, texts::FileTypeLabel());
    chooser.setLabelText(QFileDialog::Accept, texts::SaveButton());
    chooser.setLabelText(QFileDialog::Reject, texts::CancelDialogButton());
    // Cancelling, or accepting with no file selected, ends silently.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    const QString path = chooser.selectedFiles().constFirst();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(texts::ReportDocumentName());
    // The path is shown with the platform's separators in the warning.
    if (!PaintGoreReport(printer, pages)) {
        ShowWarning(parent, "PrintErrorBox", texts::ReportNotSavedTitle(),
                    texts::ReportNotSaved(QDir::toNativeSeparators(path)));
    }
}

}  // namespace

// A null QPrinterInfo means no printer is installed, and that is reported as an empty name.
QString DefaultPrinterName() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QString() : printer.printerName();
}

// If the painter will not begin on the printer, the function returns false before anything is
// drawn. The font and its metrics are made for the printer as paint device, so 12 pt is measured
// at the printer's resolution.
bool PaintGoreReport(QPrinter& printer, const core::ReportPages& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QFont font(DesignFont("Courier New", 12), &printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    // The painter's origin is the top left of the printable area.
    const double sheetHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

    // `ok` gathers every failure. Once it is false, the short-circuit skips any later newPage()
    // calls, while drawing goes on.
    bool ok = true;
    bool sheetStarted = false;
    // Each report page starts on a fresh sheet, except the first. An empty report starts no sheet
    // at all.
    for (const std::vector<std::string>& page : pages) {
        if (sheetStarted) ok = ok && printer.newPage();
        sheetStarted = true;
        double y = 0;
        for (const std::string& line : page) {
            if (y > 0 && y + lineHeight > sheetHeight) {
                ok = ok && printer.newPage();
                y = 0;
            }
            // The baseline goes one ascent below y, so the top of the line sits at y.
            painter.drawText(QPointF(0, y + metrics.ascent()), CaptionText(line));
            y += lineHeight;
        }
    }
    // The painter is ended even after a failure, and a failed end counts as a failure too.
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}

// An empty printer name, as DefaultPrinterName gives where none is installed, takes the PDF route.
void PrintOrSaveGoreReport(QWidget* parent, const QString& printerName,
                           const core::ReportPages& pages) {
    if (printerName.isEmpty()) {
        SaveGoreReportAsPdf(parent, pages);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    printer.setDocName(texts::ReportDocumentName());
    if (!PaintGoreReport(printer, pages)) {
        ShowWarning(parent, "PrintErrorBox", texts::ReportNotPrintedTitle(),
                    texts::ReportNotPrinted(printerName));
    }
}

}  // namespace ui
