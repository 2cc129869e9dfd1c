// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of ballonschnitt-muster: its description and the help of the options that are no
// row of the settings table, every refusal of a command line, and its warnings.

#include <QString>
#include <string_view>

#include "cli/option_error.h"
#include "core/locale.h"
#include "core/pattern/setting_table.h"

namespace texts {

// One sentence that names the option (or the design file and key) and what it wanted;
// `numbers` writes the numbers a bound names, as the command line reads them.
QString OptionErrorMessage(const cli::OptionError& error, const core::Locale& numbers);

// What --help says about the program, and about an option that is no row of the settings
// table, named without its dashes ("alpha", "seam", "output"); empty for one it does not know.
QString CommandDescription();
QString CommandOptionHelp(std::string_view option);
// The word --help shows for such an option's value ("MM", "DATEI"); empty for a switch.
QString CommandOptionValue(std::string_view option);
// The same for a row's option: its unit, or what kind of word it takes.
QString RowOptionValue(const core::pattern::SettingRow& row);
// Added to --paper's help from the settings table.
QString PaperRollHelp();

// The refusal of --plan where no material is chosen.
QString PlanWithoutMaterial();
// "Warnung: Das PDF wird sehr groß: 19.051 Seiten, etwa 38 MB."
QString LargeOutputWarning(const QString& size);
// Standard output as a message names it.
QString StandardOutputName();
// A value read from the profile file `file`: "--profile „p.txt“".
QString ProfileSource(const QString& file);

}  // namespace texts
