// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the core as one German sentence that names the option it came from.

#include <QString>
#include <set>

#include "core/errors.h"

namespace cli {

// The option that feeds `field` ("--alpha"); empty where no single option does.
QString OptionOf(core::InputField field);

// Where the inputs came from: a value is blamed on its option only where the user gave it
// as one; a value from the design file is named by the file and its key.
struct InputSources {
    QString designFile;                      // the design file's name; empty without one
    std::set<core::InputField> fromOptions;  // inputs given as options

    // "--alpha" or "Entwurf „x.ballon“, „alpha“"; `option` and `key` for settings that are no
    // InputField (the paper's).
    QString NameOf(core::InputField field) const;
    QString NameOf(const QString& option, bool given, const QString& key) const;
};

QString CalcFailureMessage(const core::CalcError& error, const InputSources& sources = {});

}  // namespace cli
