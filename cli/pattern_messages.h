// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the core as one German sentence (worded in texts/error_texts.h) that names
// the option or design file and key it came from.

#include <QString>
#include <map>

#include "cli/option_error.h"
#include "core/errors.h"
#include "core/locale.h"

namespace cli {

// The option that feeds `field` ("--alpha"); empty where no single option does.
QString OptionOf(core::InputField field);

// The one sentence for a refused command line, through the words of texts/.
QString OptionErrorMessage(const OptionError& error, const core::Locale& numbers);

// `sources` names the option (or design file and key) each input came from; under
// InputField::None the design file itself ("Entwurf „x.ballon“").
QString CalcFailureMessage(const core::CalcError& error,
                           const std::map<core::InputField, QString>& sources = {});

}  // namespace cli
