// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/report_print_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

// The texts below are looked up under the "Berichtsdruck" context, apart from the program's and
// the settings' words.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Berichtsdruck)
};

}  // namespace

QString ReportDocumentName() { return Words::tr("BahnenSchnitt"); }

QString NoPrinterTitle() { return Words::tr("Kein Drucker"); }

QString NoPrinterQuestion() {
    return Words::tr(
        "Es ist kein Drucker eingerichtet.\n\n"
        "Soll der Bericht stattdessen als PDF-Datei gespeichert werden?");
}

// The "&" makes the following letter the button's keyboard shortcut, here Alt+J and, for the next
// button, Alt+N. A translation should keep exactly one "&" and choose letters that don't clash in
// the same dialog.
QString YesButton() { return Words::tr("&Ja"); }

QString NoButton() { return Words::tr("&Nein"); }

QString SaveReportTitle() { return Words::tr("Bericht als PDF-Datei speichern"); }

QString PdfFileFilter() { return Words::tr("PDF-Dateien (*.pdf)"); }

QString LookInLabel() { return Words::tr("Suchen in:"); }

QString FileNameLabel() { return Words::tr("Dateiname:"); }

QString FileTypeLabel() { return Words::tr("Dateityp:"); }

QString SaveButton() { return Words::tr("&Speichern"); }

// Unlike the other buttons this one has no "&", so it gets no Alt shortcut.
QString CancelDialogButton() { return Words::tr("Abbrechen"); }

QString ReportNotSavedTitle() { return Words::tr("Speichern nicht möglich"); }

// The path is inserted as given, whole or as a bare name, between the German quotes „…“.
QString ReportNotSaved(const QString& path) {
    return Words::tr("Der Bericht konnte nicht in der Datei „%1“ gespeichert werden.").arg(path);
}

QString ReportNotPrintedTitle() { return Words::tr("Drucken nicht möglich"); }

// The printer's name is inserted as %1 between the same quotes.
QString ReportNotPrinted(const QString& printer) {
    return Words::tr("Der Bericht konnte auf dem Drucker „%1“ nicht gedruckt werden.").arg(printer);
}

}  // namespace texts
