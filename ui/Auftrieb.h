// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lift window: the load that the envelope volume holds at two air temperatures, and the
// volumes that the loads around it need. It computes on opening and on "Neu   Berechnen";
// "Zurück" is the only way out.

#include "core/design_state.h"
#include "core/locale.h"
#include "ui/widgets/fixed_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Auftrieb : public ui::FixedDialog {
    Q_OBJECT

  public:
    Auftrieb(core::OrvoPara& state, const core::Locale& locale, QWidget* owner);

  private slots:
    void CMD_RECHNEN_Click();
    void cmdzurueck_Click();

  private:
    void Form_Load();
    // Computes from the volume and the two boxes; shows the result only when it is complete.
    void Calculate();

    core::OrvoPara& state_;
    const core::Locale& locale_;

    QListWidget* LST_auftrieb = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* TEMPAU = nullptr;
    QLineEdit* TEMPIN = nullptr;
    QPushButton* CMD_RECHNEN = nullptr;
    QPushButton* cmdzurueck = nullptr;
};
