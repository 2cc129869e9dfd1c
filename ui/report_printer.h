// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the pages of the gore report on paper or into a PDF file: "Courier New" 12 pt, each
// line drawn as one string so that its columns line up, one sheet per page of lines. A page
// with more lines than the paper holds continues on the next sheet without a header; no line
// is cut off. Where no printer is installed, the user may save the report as a PDF file.

#include <QString>

#include "core/gore_report.h"

class QPrinter;
class QWidget;

namespace ui {

// The system's default printer, empty where none is installed.
QString DefaultPrinterName();

// `printer` is set up (printer name or PDF file, document name) but not yet begun; the
// document is ended and so released. false where the printer would not start or failed.
bool PaintGoreReport(QPrinter& printer, const core::ReportPages& pages);

// Prints on `printerName`; with an empty name, offers to save a PDF file that the user
// chooses. A failure is reported in a message box over `parent`.
void PrintOrSaveGoreReport(QWidget* parent, const QString& printerName,
                           const core::ReportPages& pages);

}  // namespace ui
