// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs around the pattern window's print and export: the print dialog, the file
// dialog, the question before a big job, the wait for the layout and the progress through
// the pages. The window decides what is written; these only ask and show.

#include <QString>
#include <functional>
#include <memory>

#include "core/locale.h"
#include "core/pattern/paper_settings.h"
#include "writers/pattern_page_painter.h"

class QPrinter;
class QProgressDialog;
class QWidget;

namespace ui {

// "1:1 drucken…": the print dialog, started on the window's `paper`; the paper chosen there
// wins. False when it was cancelled.
bool ChoosePrinter(QWidget* owner, QPrinter& printer, core::pattern::PaperKind paper);
// How many of `pages` the printer's page range prints.
int PagesInRange(const QPrinter& printer, int pages);
// Above a hundred pages the print asks first; true to go on.
bool ConfirmPrint(QWidget* owner, int pages, const core::Locale& locale);

// "Exportieren…": the file dialog; a name typed without an extension takes the chosen
// filter's. Empty when cancelled.
QString ChooseExportPath(QWidget* owner, const QString& suggested);
// Above the writers' large output the export asks first; true to go on.
bool ConfirmExport(QWidget* owner, int pages, const core::Locale& locale);

// The busy dialog, with "Abbrechen", while a print or an export waits for the layout.
std::unique_ptr<QProgressDialog> LayoutWaitDialog(QWidget* owner, const QString& title);

// Runs `job` (a print or an export) with progress through its `pages`, shown only where it
// takes more than a second; its "Abbrechen" cancels the job. A failure that was not a cancel
// is shown in a message box titled `title`.
void RunWithPageProgress(QWidget* owner, const QString& title, const QString& text, int pages,
                         const std::function<QString(const writers::PageProgress&)>& job);

}  // namespace ui
