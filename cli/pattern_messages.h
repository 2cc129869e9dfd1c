// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the core as one German sentence (worded in texts/error_texts.h) that names
// the option or design file and key it came from.

#include <QString>
#include <map>

#include "core/errors.h"

namespace cli {

// The option that feeds `field` ("--alpha"); empty where no single option does.
QString OptionOf(core::InputField field);

// `sources` names the option (or design file and key) each input came from; under
// InputField::None the design file itself ("Entwurf „x.ballon“").
QString CalcFailureMessage(const core::CalcError& error,
                           const std::map<core::InputField, QString>& sources = {});

}  // namespace cli
