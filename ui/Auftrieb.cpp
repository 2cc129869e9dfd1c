#include "ui/Auftrieb.h"

#include "ui/controls.h"
#include "ui/fonts.h"

Auftrieb::Auftrieb(core::OrvoPara& state, const core::Locale& locale, QWidget* owner)
    : ui::FixedDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      locale_(locale) {
    setObjectName("Auftrieb");
    setWindowTitle("Auftrieb");
    ui::SetClientSize(this, 7725, 4845);
    ui::SetColors(this, ui::kWindowColor);
    auto* back = ui::MakeButton(this, "cmdzurueck", "&Zurück", {5520, 3360, 1575, 975},
                                ui::DesignFont("MS Sans Serif", 12, true));
    connect(back, &QPushButton::clicked, this, &Auftrieb::cmdzurueck_Click);
}

void Auftrieb::cmdzurueck_Click() { close(); }
