// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of ballonschnitt-muster: its description and the help of the options that are no
// row of the settings table, every refusal of a command line, and its warnings.

#include <QString>
#include <QStringList>
#include <string_view>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/setting_table.h"
#include "files/design_file.h"
#include "io/bounded_read.h"

namespace texts {

// The refusals of a command line, one sentence each that names the option (or the design
// file and key) and what it wanted; the command line picks one by its error's kind. `text` is
// the offending text, made visible, or a file's name; `numbers` writes the numbers a bound
// names, as the command line reads them.
QString UnexpectedArgument(const QString& text);
QString NotANumber(const QString& option, const QString& text);
QString NumberTooLarge(const QString& option, const QString& text);
QString NotASheet(const QString& text);
QString NotAFabric(const QString& text);
// `paper`: the choices are --paper's, whose last one, a roll, is given with its width.
QString NotAChoice(const QString& option, QStringList names, bool paper, const QString& text);
QString SheetAndRoll();
QString SizesTogether();
QString ProfileNeeded();
QString ProfileNotOpened(const QString& text, io::ReadCause cause);
QString ProfileTooLarge(const QString& text);
QString ProfileUnreadable(const QString& text, const core::CalcError& calc,
                          const core::Locale& numbers);
QString DesignOptionProblem(const files::DesignError* design);
QString NotAllowed(const QString& option, const core::CalcError& calc, const core::Locale& numbers);
QString UnknownPlanFormat(const QString& text);
QString PictureNotPng(const QString& text);
QString NotAView(const QString& text);
QString UnknownFormat(const QString& text);
QString NoFileName();
QString NothingToDo();
QString StandardOutputTwice();
QString StandardOutputNeedsFormat();
QString UnknownOutputFormat(const QString& text);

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
// A painted colour plan that no longer fits the gores and pieces: why, and the plan's pattern
// (its --colour-plan word) that is cut instead.
QString PaintedPlanSetAside(const QString& source, const core::CalcError& why,
                            const QString& pattern);
// --plan-fabric without --plan.
QString PlanFabricWithoutPlan();
// --plan-fabric naming no fabric of the design: the name given and the fabrics' names (one
// empty name: the one default fabric).
QString UnknownPlanFabric(const QString& name, const QStringList& fabrics);
// "Warnung: Das PDF wird sehr groß: 19.051 Seiten, etwa 38 MB."
QString LargeOutputWarning(const QString& size);
// Standard output as a message names it.
QString StandardOutputName();
// Refusals before any file is written; `option` names the output as given ("-o", "--plan").
QString TargetFolderMissing(const QString& option, const QString& path);
QString TargetIsFolder(const QString& option, const QString& path);
QString TargetsAreOneFile(const QString& option, const QString& other, const QString& path);
QString TargetIsInput(const QString& option, const QString& input, const QString& path);
// Added where a later output failed: " Schon geschrieben ist „plan.svg“ (--plan)."
QString AlreadyWritten(const QString& option, const QString& path);
// A value read from the profile file `file`: "--profile „p.txt“".
QString ProfileSource(const QString& file);

}  // namespace texts
