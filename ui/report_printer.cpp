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

#include "ui/widgets/caption_text.h"
#include "ui/widgets/fonts.h"

namespace ui {
namespace {

const char* const kDocumentName = "BahnenSchnitt";

void ShowWarning(QWidget* parent, const QString& name, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.exec();
}

// Without a printer the report may go into a PDF file, but only into one the user picks.
void SaveGoreReportAsPdf(QWidget* parent, const core::ReportPages& pages) {
    QMessageBox offer(QMessageBox::Question, "Kein Drucker",
                      "Es ist kein Drucker eingerichtet.\n\n"
                      "Soll der Bericht stattdessen als PDF-Datei gespeichert werden?",
                      QMessageBox::NoButton, parent);
    offer.setObjectName("PdfOfferBox");
    QPushButton* yes = offer.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* no = offer.addButton("&Nein", QMessageBox::NoRole);
    offer.setDefaultButton(yes);
    offer.setEscapeButton(no);
    offer.exec();
    if (offer.clickedButton() != yes) return;

    QFileDialog chooser(parent, "Bericht als PDF-Datei speichern", QDir::homePath(),
                        "PDF-Dateien (*.pdf)");
    chooser.setObjectName("PdfSaveDialog");
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix("pdf");
    chooser.selectFile(QString(kDocumentName) + ".pdf");
    chooser.setLabelText(QFileDialog::LookIn, "Suchen in:");
    chooser.setLabelText(QFileDialog::FileName, "Dateiname:");
    chooser.setLabelText(QFileDialog::FileType, "Dateityp:");
    chooser.setLabelText(QFileDialog::Accept, "&Speichern");
    chooser.setLabelText(QFileDialog::Reject, "Abbrechen");
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    const QString path = chooser.selectedFiles().constFirst();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(kDocumentName);
    if (!PaintGoreReport(printer, pages)) {
        ShowWarning(parent, "PrintErrorBox", "Speichern nicht möglich",
                    QString("Der Bericht konnte nicht in der Datei „%1“ gespeichert werden.")
                        .arg(QDir::toNativeSeparators(path)));
    }
}

}  // namespace

QString DefaultPrinterName() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QString() : printer.printerName();
}

bool PaintGoreReport(QPrinter& printer, const core::ReportPages& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QFont font(DesignFont("Courier New", 12), &printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    // The painter's origin is the top left of the printable area.
    const double sheetHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

    bool ok = true;
    bool sheetStarted = false;
    for (const std::vector<std::string>& page : pages) {
        if (sheetStarted) ok = ok && printer.newPage();
        sheetStarted = true;
        double y = 0;
        for (const std::string& line : page) {
            if (y > 0 && y + lineHeight > sheetHeight) {
                ok = ok && printer.newPage();
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), CaptionText(line));
            y += lineHeight;
        }
    }
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}

void PrintOrSaveGoreReport(QWidget* parent, const QString& printerName,
                           const core::ReportPages& pages) {
    if (printerName.isEmpty()) {
        SaveGoreReportAsPdf(parent, pages);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    printer.setDocName(kDocumentName);
    if (!PaintGoreReport(printer, pages)) {
        ShowWarning(parent, "PrintErrorBox", "Drucken nicht möglich",
                    QString("Der Bericht konnte auf dem Drucker „%1“ nicht gedruckt werden.")
                        .arg(printerName));
    }
}

}  // namespace ui
