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

// True when the program may end: no file, no changes, or the user saved or discarded them.
// Asks "Änderungen am Entwurf speichern?" (object name "SaveChangesBox") otherwise.
bool MayEndWithDesign(QWidget* parent, DesignDocument& document, const core::Locale& locale);

// Version and licence (object name "AboutBox").
void ShowAboutBox(QWidget* parent);

}  // namespace ui
