// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry window: the five design inputs, the envelope calculation and its five results.
// "Bahnen berechnen" and "Auftrieb" are enabled by a completed calculation and disabled again
// by any mouse click into an input box. A menu bar above the designed client area opens and
// saves design files and leads to the pattern window.

#include <memory>

#include "core/design_state.h"
#include "core/envelope.h"
#include "core/locale.h"
#include "ui/design_document.h"
#include "ui/widgets/fixed_dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace ui {
class CaptionButton;
class ClickLineEdit;
}  // namespace ui

class SCHNITT : public ui::FixedDialog {
    Q_OBJECT

  public:
    // Without a document the window keeps one of its own for as long as it lives.
    SCHNITT(core::OrvoPara& state, const core::Locale& locale, QWidget* owner,
            ui::DesignDocument* document = nullptr);
    ~SCHNITT() override;

    // Fills the boxes from the file and calculates as "&Berechnen" would. A file that cannot
    // be read leaves everything as it was and shows why; false then.
    bool OpenDesign(const QString& path);
    // Saves the boxes to the document's file, or to `path`; false with a message on failure.
    bool SaveDesign();
    bool SaveDesignAs(const QString& path);

  protected:
    void done(int result) override;

  signals:
    // "Schnittmuster anzeigen…": enabled exactly while "Bahnen berechnen" is.
    void patternWindowRequested();

  private slots:
    void CMD_Berchnen_Click();
    void CMD_SCHNITT_Click();
    void ShowPatternWindow();
    void CMDAuftrieb_Click();
    void CMD_ENDE_Click();
    void TXT_Alpha_click();
    void TXT_KR_click();
    void TXT_GR_click();
    void TXT_E_click();
    void TXT_N_click();

  private:
    // The pattern window over `owner`, starting from the design's settings with `steps`; what
    // the builder sets there stays with the design.
    void OpenPatternWindow(QWidget* owner, double steps);
    void Form_Load();
    void DisableFollowOnButtons();
    void SetFollowOnEnabled(bool enabled);
    void BuildMenus();
    void FillRecentMenu();
    void BoxEdited();
    void UpdateTitle();
    void AskOpen();
    void AskSaveAs();

    core::OrvoPara& state_;
    const core::Locale& locale_;
    // The five texts of the last completed calculation: the follow-on windows describe that
    // design, whatever the boxes hold since.
    core::EnvelopeInputs calculated_;
    std::unique_ptr<ui::DesignDocument> ownDocument_;
    ui::DesignDocument& document_;

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* patternAction_ = nullptr;
    QAction* recentSeparator_ = nullptr;

    ui::ClickLineEdit* TXT_Alpha = nullptr;
    ui::ClickLineEdit* TXT_KR = nullptr;
    ui::ClickLineEdit* TXT_GR = nullptr;
    ui::ClickLineEdit* TXT_E = nullptr;
    ui::ClickLineEdit* TXT_N = nullptr;
    QLabel* LBL_Volumen = nullptr;
    QLabel* LBL_RADIUSB = nullptr;
    QLabel* LBL_HOEHE = nullptr;
    QLabel* LBL_SEIL = nullptr;
    QLabel* LBL_MAXLAENGE = nullptr;
    ui::CaptionButton* CMD_berchnen = nullptr;
    ui::CaptionButton* CMD_SCHNITT = nullptr;
    ui::CaptionButton* CMDAuftrieb = nullptr;
    ui::CaptionButton* CMD_ENDE = nullptr;
};
