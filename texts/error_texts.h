// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where an error kind of the core becomes German: the windows' message boxes,
// the design document's refusal to save and the command line's one-line messages all say it
// with these words. Each surface names the input its own way: the window by the caption of
// its box, the command line by the option or the design file and key the user gave.

#include <QString>

#include "core/errors.h"

namespace texts {

// The caption of the label that names an input box, without outer blanks; empty for None.
// The pattern's settings are named as the pattern window captions them.
QString FieldCaption(core::InputField field);

// A text of at most 40 characters: a longer one keeps its start and end around "…".
QString ElideMiddle(const QString& text);

// The window's message for a failed calculation: the cause, the offending text and the box.
QString CalcErrorMessage(const core::CalcError& error);

// The same cause, for a report that could not be made and so went to no printer or file.
QString ReportErrorMessage(const core::CalcError& error);

// The titles of the two message boxes.
QString CalcErrorTitle();
QString ReportErrorTitle();

// Why a design was not saved: a box of the geometry window holds no number.
QString DesignNotSavedMessage(const core::CalcError& error);

// The command line's message: `source` is the option or design file and key the value came
// from, `shownText` the offending text as it may be quoted (control characters made
// visible, cut to a readable length).
QString CommandLineErrorMessage(const core::CalcError& error, const QString& source,
                                const QString& shownText);

}  // namespace texts
