// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/design_document.h"
#include "ui/recent_designs.h"

namespace ui {

void ShowDesignFileMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("DesignFileBox"));
    box.exec();
}

bool MayEndWithDesign(QWidget* parent, DesignDocument& document, const core::Locale& locale) {
    if (!document.Unsaved(locale)) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ballonschnitt"),
                    QStringLiteral("Änderungen am Entwurf speichern?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.setInformativeText(
        document.HasFile()
            ? QStringLiteral("Der Entwurf „%1“ wurde seit dem letzten Speichern geändert.")
                  .arg(document.FileName())
            : QStringLiteral("Der neue Entwurf wurde noch nicht gespeichert."));
    // German whatever Qt's translations say.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Speichern"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: {
            const QString target =
                document.HasFile() ? document.path
                                   : AskDesignSavePath(parent, QStringLiteral("Entwurf.ballon"));
            if (target.isEmpty()) return false;  // no file chosen: nothing saved, stay
            const QString message = document.Save(target, locale);
            if (message.isEmpty()) {
                RememberDesign(document.path);
                return true;
            }
            ShowDesignFileMessage(parent, QStringLiteral("Entwurf nicht gespeichert"), message);
            return false;
        }
        case QMessageBox::Discard:
            document.Discard(locale);
            return true;
        default:
            return false;
    }
}

QString AskDesignSavePath(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent, QStringLiteral("Entwurf speichern unter"), start,
                       QStringLiteral("Ballonschnitt-Entwurf (*.ballon)"));
    dialog.setObjectName(QStringLiteral("DesignSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().front();
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ballon");
    return path;
}

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Über Ballonschnitt"),
                    QStringLiteral("Ballonschnitt %1").arg(QStringLiteral(BALLON_VERSION)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setInformativeText(QStringLiteral(
        "Berechnet die Hülle eines Modell-Heißluftballons nach den Formeln von Telm: "
        "Schnitttabelle, Zeichnung, Fläche, Bericht und Auftrieb. Das Fenster "
        "„Schnittmuster“ (Strg+M) zeigt die Bahn in Originalgröße mit Nahtzugaben und Stücken, "
        "druckt sie gekachelt 1:1 und exportiert sie als PDF, SVG oder DXF, wie "
        "ballonschnitt-muster auf der Kommandozeile.\n\n"
        "Freie Software unter der GNU General Public License, Version 3 oder später "
        "(GPL-3.0-or-later). Ohne jede Gewährleistung."));
    box.exec();
}

}  // namespace ui
