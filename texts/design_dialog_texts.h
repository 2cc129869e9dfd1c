// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the dialogs around a design file: opening and saving it, the question before
// unsaved changes are lost, and the titles of the messages when that fails.

#include <QString>

namespace texts {

QString OpenDesignTitle();
QString SaveDesignAsTitle();
// The file dialogs' filter, "Ballonschnitt-Entwurf (*.ballon)".
QString DesignFileFilter();
// The name a new design is offered under.
QString NewDesignFileName();

// Titles of the messages when a design file could not be read or written.
QString DesignNotOpenedTitle();
QString DesignNotSavedTitle();

// Before a window with unsaved changes closes.
QString SaveChangesTitle();
QString SaveChangesQuestion();
// "Der Entwurf „Entwurf.ballon“ wurde seit dem letzten Speichern geändert."
QString DesignChangedSinceSaved(const QString& fileName);
QString NewDesignNotSaved();
QString SaveChangesButton();
QString DiscardChangesButton();
QString CancelButton();

}  // namespace texts
