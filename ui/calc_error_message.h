// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where a failed calculation becomes the German text the user reads: the cause,
// the offending text, and the input box by the caption of its label where the core knows it.

#include <QString>

#include "core/errors.h"

class QWidget;

namespace ui {

// The caption of the label that names an input box, without outer blanks; empty for None.
QString FieldCaption(core::InputField field);

// A text of at most 40 characters: a longer one keeps its start and end around "…".
QString ElideMiddle(const QString& text);

QString CalcErrorMessage(const core::CalcError& error);

// The same cause, for a report that could not be made and so went to no printer or file.
QString ReportErrorMessage(const core::CalcError& error);

// Shows the message in a modal warning box over `parent` and returns when it is closed.
void ShowCalcError(QWidget* parent, const core::CalcError& error);

// The same for the report: titled and worded as printing that did not happen.
void ShowReportError(QWidget* parent, const core::CalcError& error);

}  // namespace ui
