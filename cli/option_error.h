// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with a command line of ballonschnitt-muster, as a kind and the values a
// message needs; texts/command_line_texts words it. Header only, so that the words can be
// made below the command line.

#include <QString>
#include <QStringList>
#include <optional>

#include "core/errors.h"
#include "files/design_file.h"

namespace cli {

enum class OptionProblem {
    Parser,               // the option parser's own message, in `text`
    Unexpected,           // an argument without an option: `text`
    NotANumber,           // `option` wants a number with a decimal point, not `text`
    NumberTooLarge,       // `option`: `text` lies beyond every number
    NotASheet,            // --sheet wants width x height, not `text`
    NotAChoice,           // `option` (the row `field`) wants one of `choices`, not `text`
    SheetAndRoll,         // --sheet and --roll together
    SizesTogether,        // more than one of --volume, --height, --diameter
    ProfileNeeded,        // the profile shape without a profile file
    ProfileNotOpened,     // the profile file `text`: `readCause` says why
    ProfileTooLarge,      // the profile file `text`
    ProfileUnreadable,    // the profile file `text`: `calc` names line and cause
    DesignFile,           // --design: `design`
    NotAllowed,           // `option` (or the design file's key): `calc` is out of bounds
    UnknownPlanFormat,    // --plan `text`
    PlanFabricNoPlan,     // --plan-fabric without --plan
    UnknownPlanFabric,    // --plan-fabric `text`, none of `choices`
    PictureNotPng,        // --picture `text`
    NotAView,             // --view `text`
    UnknownFormat,        // --format `text`
    NoFileName,           // -o without a name
    NothingToDo,          // neither -o, --summary nor --plan
    StandardOutputTwice,  // -o - with --summary
    StandardOutputNeedsFormat,
    UnknownOutputFormat,  // -o `text`
    NotAFabric,           // --fabric wants NAME=#RRGGBB[:G_PER_M2], not `text`
    FabricRefused,        // the fabrics of `option` (--fabric or the design's key): `calc`
};

struct OptionError {
    OptionProblem kind = OptionProblem::Parser;
    QString option;  // as the user gave it: "--seam", or "Entwurf „a.ballon“, „steps“"
    QString text;    // the offending text, made visible; a file's name
    QStringList choices;
    core::InputField field = core::InputField::None;
    core::CalcError calc;
    std::optional<files::DesignError> design;
    io::ReadCause readCause = io::ReadCause::NotOpened;
};

}  // namespace cli
