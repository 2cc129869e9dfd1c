// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the core as one German sentence that names the option it came from.

#include <QString>

#include "core/errors.h"

namespace cli {

// The option that feeds `field` ("--alpha"); empty where no single option does.
QString OptionOf(core::InputField field);

QString CalcFailureMessage(const core::CalcError& error);

}  // namespace cli
