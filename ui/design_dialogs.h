// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes around design files: a file that cannot be opened or saved, the question
// before the program ends with unsaved changes, and the program's "about" box.

#include <QString>

#include "core/locale.h"

class QWidget;

namespace ui {

struct DesignDocument;

// A modal warning over `parent` (object name "DesignFileBox").
void ShowDesignFileMessage(QWidget* parent, const QString& title, const QString& text);

// True when the design may be left (the geometry window closes, the program ends): nothing
// unsaved (DesignDocument::Unsaved), or the user saved or discarded it. Asks "Änderungen am
// Entwurf speichern?" (object name "SaveChangesBox") otherwise; "Speichern" without a file
// asks for one first, "Verwerfen" drops the changes from the document.
bool MayEndWithDesign(QWidget* parent, DesignDocument& document, const core::Locale& locale);

// "Entwurf speichern unter" (object name "DesignSaveDialog"), starting at `start`: the chosen
// path with ".ballon" where no extension was typed; empty when cancelled.
QString AskDesignSavePath(QWidget* parent, const QString& start);

// Version and licence (object name "AboutBox").
void ShowAboutBox(QWidget* parent);

}  // namespace ui
