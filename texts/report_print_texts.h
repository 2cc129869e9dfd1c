// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words around printing the gore report: the print job's name, the offer to save it as a
// PDF file where no printer is set up, that file dialog, and the messages when it fails.

#include <QString>

namespace texts {

// The print job's name, and the PDF file's name without its suffix.
QString ReportDocumentName();

QString NoPrinterTitle();
QString NoPrinterQuestion();
QString YesButton();
QString NoButton();

// The file dialog, worded in German whatever Qt's translations say.
QString SaveReportTitle();
QString PdfFileFilter();
QString LookInLabel();
QString FileNameLabel();
QString FileTypeLabel();
QString SaveButton();
QString CancelDialogButton();

QString ReportNotSavedTitle();
// "Der Bericht konnte nicht in der Datei „/home/…/BahnenSchnitt.pdf“ gespeichert werden."
QString ReportNotSaved(const QString& path);
QString ReportNotPrintedTitle();
QString ReportNotPrinted(const QString& printer);

}  // namespace texts
