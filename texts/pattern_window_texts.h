// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's own words: its title, the form's groups and material presets, the
// previews' tabs and tooltips, its buttons, the lines that count the tiled print's pages, and
// the dialogs and messages of printing and exporting.

#include <QString>
#include <string_view>

#include "core/envelope.h"
#include "core/locale.h"
#include "core/pattern/paper_settings.h"

namespace texts {

QString PatternWindowTitle();

// The form's group titles; the shape's and the material's are their settings' captions.
QString GoreGroupTitle();
QString PaperGroupTitle();
QString FilesGroupTitle();
QString LiftGroupTitle();

// A material preset's caption by the preset's id ("ripstop_roll" → "Ripstop-Nylon, Rolle
// 1500 mm, 40 g/m²"); the id itself for one it does not know.
QString MaterialChoiceCaption(std::string_view presetId);

// The previews' tabs, and the table's tooltip while it is off for the design.
QString PatternTab();
QString SideViewTab();
QString PlanTab();
// The 3D view of the envelope as it will be built: its tab, its button and its tooltip.
QString EnvelopeTab();
QString ResetViewButton();
QString EnvelopeViewHint();
QString TableTab();
QString TableOfDesignElsewhere();

QString FitButton();
QString FitButtonToolTip();
// "Zeiger: x 120 mm, y 35 mm", whole millimetres in `locale`.
QString PointerLine(double x, double y, const core::Locale& locale);

// While the layout runs, under the previews and in the progress dialog of print and export.
QString LayoutRunning();
QString StaleFigures();
// "Entwurf: Winkel Alpha 44°, …": the design the window draws, as the title block names it.
QString DesignShown(const core::EnvelopeInputs& design, const core::Locale& locale);
// The design line with the reason the pattern refuses one of the design's inputs under it.
QString DesignRefused(const QString& design, const QString& reason);
// "Ein Schnittmuster hat höchstens 999 Bahnen, dieser Entwurf hat 1000."
QString TooManyGoresForAPattern(const QString& gores, const QString& most);

QString PrintButton();
QString ExportButton();
QString CloseButton();

// Why print and export are off: a red field (its message as `reason`), or no pattern yet.
QString FixRedFieldFirst(const QString& reason);
QString NoPatternYet();
QString NoPatternToExport();
QString NoPatternToPrint();

// "1:1-Druck: 219 Seiten A4" ("Rolle 914 mm" for a roll), and the same line while the layout
// that the plan pages show is still being made, after it failed, and after it was cancelled.
QString PageCountLine(int pages, const core::pattern::PaperSettings& paper,
                      const core::Locale& locale);
QString PendingPageCountLine(const core::pattern::PaperSettings& paper, const core::Locale& locale);
QString FailedPageCountLine(const core::pattern::PaperSettings& paper, const core::Locale& locale);
QString CancelledPageCountLine(const core::pattern::PaperSettings& paper,
                               const core::Locale& locale);

// Printing: the dialogs' title, the question before a big print (`size` as
// writers::OutputSizeText words it), the progress, and what went wrong.
QString PrintTitle();
QString ConfirmLargePrint(const QString& size);
QString PagesGoToPrinter();
QString PaperCannotBeTiled(const QString& paperName);
QString PrintDocumentName();
QString PrintRangeMissing(int pages, int first, int last, const core::Locale& locale);
QString PrintCancelled();
QString PrinterRefused(const QString& printerName);

// Exporting: the dialogs' title, the file dialog's title, suggested name and filter, the
// question before a big PDF, the progress, and a path the writers do not know.
QString ExportTitle();
QString ExportFileDialogTitle();
QString ExportSuggestedFileName();
QString ExportFileFilter();
QString ConfirmLargeExport(const QString& size);
QString PatternBeingWritten();
QString UnknownPatternFileSuffix(const QString& fileName);

}  // namespace texts
