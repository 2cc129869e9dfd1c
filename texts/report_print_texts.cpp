// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/report_print_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Berichtsdruck"};

}  // namespace

QString ReportDocumentName() { return Tr("BahnenSchnitt"); }

QString NoPrinterTitle() { return Tr("Kein Drucker"); }

QString NoPrinterQuestion() {
    return Tr(
        "Es ist kein Drucker eingerichtet.\n\n"
        "Soll der Bericht stattdessen als PDF-Datei gespeichert werden?");
}

QString YesButton() { return Tr("&Ja"); }

QString NoButton() { return Tr("&Nein"); }

QString SaveReportTitle() { return Tr("Bericht als PDF-Datei speichern"); }

QString PdfFileFilter() { return Tr("PDF-Dateien (*.pdf)"); }

QString LookInLabel() { return Tr("Suchen in:"); }

QString FileNameLabel() { return Tr("Dateiname:"); }

QString FileTypeLabel() { return Tr("Dateityp:"); }

QString SaveButton() { return Tr("&Speichern"); }

QString CancelDialogButton() { return Tr("Abbrechen"); }

QString ReportNotSavedTitle() { return Tr("Speichern nicht möglich"); }

QString ReportNotSaved(const QString& path) {
    return Tr("Der Bericht konnte nicht in der Datei „%1“ gespeichert werden.").arg(path);
}

QString ReportNotPrintedTitle() { return Tr("Drucken nicht möglich"); }

QString ReportNotPrinted(const QString& printer) {
    return Tr("Der Bericht konnte auf dem Drucker „%1“ nicht gedruckt werden.").arg(printer);
}

}  // namespace texts
