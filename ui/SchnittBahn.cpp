#include "ui/SchnittBahn.h"

#include "ui/controls.h"
#include "ui/fonts.h"

SchnittBahn::SchnittBahn(core::OrvoPara& state, const core::Locale& locale, QWidget* owner)
    : ui::FixedDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale) {
    setObjectName("SchnittBahn");
    setWindowTitle("BahnenSchnitt");
    ui::SetClientSize(this, 9420, 6900);
    ui::SetColors(this, ui::kWindowColor);
    auto* back = ui::MakeButton(this, "cmdzurueck", "&Zurück", {7800, 5520, 1455, 1215},
                                ui::DesignFont("MS Sans Serif", 12, true));
    connect(back, &QPushButton::clicked, this, &SchnittBahn::cmdzurueck_Click);
}

void SchnittBahn::cmdzurueck_Click() { close(); }
