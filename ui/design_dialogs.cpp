// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "texts/design_dialog_texts.h"
#include "texts/program_texts.h"
#include "ui/design_document.h"
#include "ui/recent_designs.h"

namespace ui {

void ShowDesignFileMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("DesignFileBox"));
    box.exec();
}

// True when the design may be closed: nothing unsaved, saved without error, or discarded. False on
// Cancel, on closing the box, on a declined save dialog, or after a failed save's message, leaving
// the user with the design.
bool MayEndWithDesign(QWidget* parent, DesignDocument& document, const core::Locale& locale) {
    if (!document.Unsaved(locale)) return true;
    QMessageBox box(QMessageBox::Question, texts::SaveChangesTitle(), texts::SaveChangesQuestion(),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    // Names the file when the design has one; otherwise says a new design was never saved.
    box.setInformativeText(document.HasFile() ? texts::DesignChangedSinceSaved(document.FileName())
                                              : texts::NewDesignNotSaved());
    // German whatever Qt's translations say.
    box.button(QMessageBox::Save)->setText(texts::SaveChangesButton());
    box.button(QMessageBox::Discard)->setText(texts::DiscardChangesButton());
    box.button(QMessageBox::Cancel)->setText(texts::CancelButton());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: {
            // A design with a file is saved back to its path without asking; a new one asks for a
            // path, starting from the default new-design name.
            const QString target = document.HasFile()
                                       ? document.path
                                       : AskDesignSavePath(parent, texts::NewDesignFileName());
            if (target.isEmpty()) return false;  // no file chosen: nothing saved, stay
            // An empty message means the save succeeded; any other text is shown to the user and
            // the design stays open.
            const QString message = document.Save(target, locale);
            if (message.isEmpty()) {
                // The path is handed to RememberDesign only after a successful save.
                RememberDesign(document.path);
                return true;
            }
            ShowDesignFileMessage(parent, texts::DesignNotSavedTitle(), message);
            return false;
        }
        case QMessageBox::Discard:
            document.Discard(locale);
            return true;
        // Cancel, Escape or closing the box: nothing is saved or discarded.
        default:
            return false;
    }
}

QString AskDesignSavePath(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent, texts::SaveDesignAsTitle(), start, texts::DesignFileFilter());
    dialog.setObjectName(QStringLiteral("DesignSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Empty when the dialog is cancelled or nothing is selected; callers read an empty path as "no
    // file chosen".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().front();
    // A name without a suffix gets ".ballon"; any other suffix is kept. Example: "Huelle" becomes
    // "Huelle.ballon", while "Huelle.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ballon");
    return path;
}

// The version built from BALLON_VERSION is the main text, with the about text below it.
void ShowAboutBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, texts::AboutTitle(),
                    texts::AboutVersion(QStringLiteral(BALLON_VERSION)), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setInformativeText(texts::AboutText());
    box.exec();
}

}  // namespace ui
