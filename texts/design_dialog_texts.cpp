// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/design_dialog_texts.h"

#include "texts/detail/words.h"

namespace texts {
namespace {

constexpr detail::Words Tr{"Entwurfsdialoge"};

}  // namespace

QString OpenDesignTitle() { return Tr("Entwurf öffnen"); }

QString SaveDesignAsTitle() { return Tr("Entwurf speichern unter"); }

QString DesignFileFilter() { return Tr("Ballonschnitt-Entwurf (*.ballon)"); }

QString NewDesignFileName() { return Tr("Entwurf.ballon"); }

QString DesignNotOpenedTitle() { return Tr("Entwurf nicht geöffnet"); }

QString DesignNotSavedTitle() { return Tr("Entwurf nicht gespeichert"); }

QString SaveChangesTitle() { return Tr("Ballonschnitt"); }

QString SaveChangesQuestion() { return Tr("Änderungen am Entwurf speichern?"); }

QString DesignChangedSinceSaved(const QString& fileName) {
    return Tr("Der Entwurf „%1“ wurde seit dem letzten Speichern geändert.").arg(fileName);
}

QString NewDesignNotSaved() { return Tr("Der neue Entwurf wurde noch nicht gespeichert."); }

QString SaveChangesButton() { return Tr("&Speichern"); }

QString DiscardChangesButton() { return Tr("&Verwerfen"); }

QString CancelButton() { return Tr("&Abbrechen"); }

}  // namespace texts
