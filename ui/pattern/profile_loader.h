// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Profil laden…" under the shape "Eigenes Profil": the button, its file dialog, and the line
// that names the profile in use or says why a file could not be read. Reading the file and
// drawing its points are the window's.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace ui {

class ProfileLoader : public QWidget {
    Q_OBJECT

  public:
    explicit ProfileLoader(QWidget* parent = nullptr);

    // The profile in use, in the form's caption colours; clears a problem shown.
    void showSource(const QString& text);
    // The same line in other words; a problem shown stays.
    void rewordSource(const QString& text);
    // Why the file chosen last could not be read, in red under the profile's line.
    void showProblem(const QString& message);

  signals:
    // The user chose a file in the dialog.
    void fileChosen(const QString& path);

  private:
    QPushButton* CMD_ProfilLaden = nullptr;
    QLabel* LBL_Profil = nullptr;
    QLabel* LBL_ProfilFehler = nullptr;
};

// The file dialog of "Profil laden…" (object name "ProfileOpenDialog"): the chosen path, or
// empty when cancelled.
QString ChooseProfilePath(QWidget* owner);

}  // namespace ui
