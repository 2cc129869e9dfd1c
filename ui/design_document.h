// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design file the geometry window works on. It outlives the window, which closes with
// "&Zurück" before the program can end, so that ending can still ask about unsaved changes:
// the start window owns it and hands it to each geometry window it opens.

#include <QString>

#include "core/locale.h"
#include "files/design.h"
#include "files/design_boxes.h"

namespace ui {

struct DesignDocument {
    QString path;           // absolute; empty while no file was opened or saved
    files::Design saved;    // as last opened or saved; its settings beyond the boxes are kept
    files::BoxTexts boxes;  // the geometry window's five boxes as last typed (UTF-8)
    // Everything beyond the boxes as the pattern window last left it (steps, allowances,
    // material, paper, lift temperatures); saved with the boxes.
    files::Design settings;

    bool HasFile() const { return !path.isEmpty(); }
    QString FileName() const;

    // The boxes or the pattern window's settings no longer hold what the file holds: a box
    // that is no number differs.
    bool Modified(const core::Locale& locale) const;

    // Work that would be lost: a file with changes, or a design never saved that differs
    // from the defaults (boxes never filled count as the defaults).
    bool Unsaved(const core::Locale& locale) const;

    // Drops the changes: back to the file as saved, or to the defaults without a file.
    void Discard(const core::Locale& locale);

    // Writes the boxes, with the pattern window's `settings`, to `target`, which becomes the
    // document's file. An empty text on success, otherwise the German message; then nothing
    // was written and the document is unchanged.
    QString Save(const QString& target, const core::Locale& locale);
};

}  // namespace ui
