// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/design_dialog_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

// Q_DECLARE_TR_FUNCTIONS gives Words a static tr() that looks up every string of this unit under
// the context "Entwurfsdialoge". The struct only carries that context and is never instantiated.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Entwurfsdialoge)
};

}  // namespace

QString OpenDesignTitle() { return Words::tr("Entwurf öffnen"); }

QString SaveDesignAsTitle() { return Words::tr("Entwurf speichern unter"); }

QString DesignFileFilter() { return Words::tr("Ballonschnitt-Entwurf (*.ballon)"); }

QString NewDesignFileName() { return Words::tr("Entwurf.ballon"); }

QString DesignNotOpenedTitle() { return Words::tr("Entwurf nicht geöffnet"); }

QString DesignNotSavedTitle() { return Words::tr("Entwurf nicht gespeichert"); }

QString SaveChangesTitle() { return Words::tr("Ballonschnitt"); }

QString SaveChangesQuestion() { return Words::tr("Änderungen am Entwurf speichern?"); }

// The file name is put in for %1 after translation, so a translation has to keep %1 where the name
// belongs.
QString DesignChangedSinceSaved(const QString& fileName) {
    return Words::tr("Der Entwurf „%1“ wurde seit dem letzten Speichern geändert.").arg(fileName);
}

QString NewDesignNotSaved() { return Words::tr("Der neue Entwurf wurde noch nicht gespeichert."); }

// In Qt button texts the & is not shown; it marks the letter after it as the button's keyboard
// mnemonic, here S.
QString SaveChangesButton() { return Words::tr("&Speichern"); }

QString DiscardChangesButton() { return Words::tr("&Verwerfen"); }

QString CancelButton() { return Words::tr("&Abbrechen"); }

}  // namespace texts
