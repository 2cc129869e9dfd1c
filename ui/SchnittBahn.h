#pragma once

#include "core/design_state.h"
#include "core/locale.h"
#include "ui/fixed_dialog.h"

class SchnittBahn : public ui::FixedDialog {
    Q_OBJECT

  public:
    SchnittBahn(core::OrvoPara& state, const core::Locale& locale, QWidget* owner);

  private slots:
    void cmdzurueck_Click();

  private:
    core::OrvoPara& state_;
    const core::Locale& locale_;
};
