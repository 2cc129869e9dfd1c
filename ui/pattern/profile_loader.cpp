// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/profile_loader.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts/pattern_profile_texts.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/language_follower.h"

namespace ui {
namespace {

// The reader's message in dark red on white: about 11:1, where the form's magenta would
// give 2:1.
constexpr QRgb kProblemText = 0x800000;

}  // namespace

// Builds the profile loader: a button, a word-wrapped line naming the profile source and a hidden,
// selectable problem line, stacked in a column without margins. Clicking the button opens
// ChooseProfilePath over the top-level window and emits fileChosen only for a non-empty path.
// Reading the file is left to whatever is connected to that signal, which then reports back
// through showSource or showProblem. showSource also removes any problem shown, while rewordSource
// changes only the source text.
ProfileLoader::ProfileLoader(QWidget* parent) : QWidget(parent) {
    ui::SetColors(this, ui::kWindowColor, ui::kWhite);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    CMD_ProfilLaden = ui::Worded(new QPushButton, texts::LoadProfileButton);
    CMD_ProfilLaden->setObjectName("CMD_ProfilLaden");
    // Not auto-default, so the button never becomes the default button that Enter presses inside a
    // dialog.
    CMD_ProfilLaden->setAutoDefault(false);
    ui::SetColors(CMD_ProfilLaden, ui::kButtonColor, ui::kBlack, ui::DisabledText::Readable);
    LBL_Profil = new QLabel(texts::NoProfileLoaded());
    LBL_Profil->setObjectName("LBL_Profil");
    LBL_Profil->setWordWrap(true);
    ui::SetColors(LBL_Profil, ui::kWindowColor, ui::kWhite);
    LBL_ProfilFehler = new QLabel;
    LBL_ProfilFehler->setObjectName("LBL_ProfilFehler");
    LBL_ProfilFehler->setWordWrap(true);
    // Selectable with the mouse, so the reader's message can be copied.
    LBL_ProfilFehler->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui::SetColors(LBL_ProfilFehler, ui::kWhite, kProblemText);
    // Hidden until showProblem, so no empty red band takes space under the source line.
    LBL_ProfilFehler->hide();
    layout->addWidget(CMD_ProfilLaden, 0, Qt::AlignLeft);
    layout->addWidget(LBL_Profil);
    layout->addWidget(LBL_ProfilFehler);
    connect(CMD_ProfilLaden, &QPushButton::clicked, this, [this] {
        const QString path = ChooseProfilePath(window());
        if (!path.isEmpty()) emit fileChosen(path);
    });
}

void ProfileLoader::showSource(const QString& text) {
    LBL_Profil->setText(text);
    // Clearing and hiding together remove the previous file's message once a profile is shown.
    LBL_ProfilFehler->clear();
    LBL_ProfilFehler->hide();
}

void ProfileLoader::rewordSource(const QString& text) { LBL_Profil->setText(text); }

void ProfileLoader::showProblem(const QString& message) {
    LBL_ProfilFehler->setText(message);
    LBL_ProfilFehler->show();
}

QString ChooseProfilePath(QWidget* owner) {
    QFileDialog dialog(owner, texts::LoadProfileDialogTitle(), QDir::homePath(),
                       texts::ProfileFileFilter());
    dialog.setObjectName(QStringLiteral("ProfileOpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only a file that exists. Cancelling gives an empty path, which the
    // button's handler ignores.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace ui
