// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gore window: the step count, the cutting table of one gore, the gore drawn to scale and
// the surface area of all gores; the report goes to the default printer, or into a PDF file
// that the user chooses where no printer is installed.

#include <QString>
#include <functional>

#include "core/design_state.h"
#include "core/envelope.h"
#include "core/gore_report.h"
#include "core/locale.h"
#include "ui/widgets/fixed_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace ui {
class CaptionButton;
class GorePicture;
}  // namespace ui

class SchnittBahn : public ui::FixedDialog {
    Q_OBJECT

  public:
    SchnittBahn(core::OrvoPara& state, const core::Locale& locale, QWidget* owner);

    // Where the print button finds the system's default printer (empty: none installed).
    using PrinterLookup = std::function<QString()>;
    void SetPrinterLookup(PrinterLookup lookup) { printerLookup_ = std::move(lookup); }

    // The input texts the design was computed from, for the pattern files' title block.
    void SetDesignTexts(core::EnvelopeInputs design) { design_ = std::move(design); }
    // Opens the pattern window over `owner` with the design's own settings and `steps`; without
    // it the window opens with its defaults.
    void SetPatternOpener(std::function<void(QWidget* owner, double steps)> opener) {
        patternOpener_ = std::move(opener);
    }
    // The step count the pattern window starts with: the step box where it holds a whole
    // count from 1 to 999, else 20.
    double PatternSteps() const;

  private slots:
    void Cmd_Liste_Click();
    void Cmdloesch_Click();
    void CmdDRUCK_Click();
    void cmdzurueck_Click();
    void ShowPatternWindow();

  private:
    void PrintGoreReport();

    core::OrvoPara& state_;
    const core::Locale& locale_;
    PrinterLookup printerLookup_;
    core::EnvelopeInputs design_;
    std::function<void(QWidget*, double)> patternOpener_;

    ui::GorePicture* picbahn = nullptr;
    QListWidget* Liste = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TXTschritte = nullptr;
    QPlainTextEdit* txt_m2 = nullptr;
    ui::CaptionButton* Cmd_Liste = nullptr;
    ui::CaptionButton* Cmdloesch = nullptr;
    ui::CaptionButton* CmdDRUCK = nullptr;
    ui::CaptionButton* cmdzurueck = nullptr;
};
