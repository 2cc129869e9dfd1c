// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry window: the five design inputs, the envelope calculation and its five results.
// "Bahnen berechnen" and "Auftrieb" are enabled by a completed calculation and disabled again
// by any mouse click into an input box.

#include "core/design_state.h"
#include "core/locale.h"
#include "ui/widgets/fixed_dialog.h"

class QLabel;

namespace ui {
class CaptionButton;
class ClickLineEdit;
}  // namespace ui

class SCHNITT : public ui::FixedDialog {
    Q_OBJECT

  public:
    SCHNITT(core::OrvoPara& state, const core::Locale& locale, QWidget* owner);

  private slots:
    void CMD_Berchnen_Click();
    void CMD_SCHNITT_Click();
    void CMDAuftrieb_Click();
    void CMD_ENDE_Click();
    void TXT_Alpha_click();
    void TXT_KR_click();
    void TXT_GR_click();
    void TXT_E_click();
    void TXT_N_click();

  private:
    void Form_Load();
    void DisableFollowOnButtons();

    core::OrvoPara& state_;
    const core::Locale& locale_;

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
