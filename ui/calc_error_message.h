// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed calculation in a modal warning box; the words come from texts/error_texts.h.

#include "core/errors.h"

class QWidget;

namespace ui {

// Shows the message in a modal warning box over `parent` and returns when it is closed.
void ShowCalcError(QWidget* parent, const core::CalcError& error);

// The same for the report: titled and worded as printing that did not happen.
void ShowReportError(QWidget* parent, const core::CalcError& error);

}  // namespace ui
