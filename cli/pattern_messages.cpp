// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pattern_messages.h"

#include <QStringList>
#include <vector>

#include "cli/pattern_options.h"
#include "core/design_inputs.h"
#include "core/pattern/setting_table.h"
#include "io/visible_text.h"
#include "texts/command_line_texts.h"
#include "texts/design_file_texts.h"
#include "texts/error_texts.h"

namespace cli {

namespace {

// A shape's own mouth, top, sphere radius and gores are given with the design's options.
core::InputField OptionField(core::InputField field) {
    // Maps a shape's own field back to the design input whose shapeField it is, so the message
    // names the design option that set it; any other field is returned unchanged.
    for (const core::DesignInput& input : core::kDesignInputs) {
        if (input.shapeField != core::InputField::None && input.shapeField == field) {
            return input.field;
        }
    }
    return field;
}

}  // namespace

QString OptionOf(core::InputField field) {
    using core::InputField;
    field = OptionField(field);
    // Every setting's option comes from its row.
    for (const core::pattern::SettingRow& row : core::pattern::SettingRows()) {
        // A row with no option yields an empty name, even when a design input also lists the
        // field.
        if (row.id == field) return row.option.empty() ? QString() : OptionName(row.option);
    }
    if (const core::DesignInput* input = core::DesignInputOf(field)) {
        return OptionName(input->option);
    }
    // Of the fields with neither a row nor a design input, only the profile has an option.
    return field == InputField::Profile ? QStringLiteral("--profile") : QString();
}

namespace {

// Without a single input to blame, the whole design is the cause: its options, or the design
// file where the values came from it.
QString WholeDesign(const std::map<core::InputField, QString>& sources) {
    using core::InputField;
    // Lists every design input's option unless its value came from the design file; the file's
    // name goes first only when at least one value came from it and its entry exists, so with
    // every value from the file the result is just the file's name.
    QStringList names;
    bool fromFile = false;
    for (const core::DesignInput& input : core::kDesignInputs) {
        const auto source = sources.find(input.field);
        // A source starting with "--" is an option; anything else is a design-file key.
        if (source == sources.end() || source->second.startsWith(QLatin1String("--"))) {
            names << OptionName(input.option);
        } else {
            fromFile = true;
        }
    }
    const auto file = sources.find(InputField::None);
    if (fromFile && file != sources.end()) names.prepend(file->second);
    return names.join(QStringLiteral(", "));
}

// Where other inputs set the bound that `error.field` broke, the ones of them the user gave,
// the inputs that set it first (the size before the mouth that does not fit it): options as
// given, keys of the design file after its name. Empty where the user gave none of them.
QString GivenSources(const core::CalcError& error,
                     const std::map<core::InputField, QString>& sources) {
    using core::InputField;
    // Only a range error with a known bounding input gets the bounded list; every other error
    // falls back to the single field's source.
    if (error.kind != core::ErrorKind::OutOfRange || error.limitFrom[0] == InputField::None) {
        return {};
    }
    std::vector<InputField> inputs;
    for (const InputField from : error.limitFrom) {
        if (from != InputField::None) inputs.push_back(from);
    }
    // The broken field comes after the inputs that bound it. Example: limitFrom {A} given by
    // option --a and field B given by a design-file key yields "--a" followed by the file's
    // DesignSources text for B's key.
    inputs.push_back(error.field);
    QStringList options;
    QStringList keys;
    for (const InputField input : inputs) {
        const auto source = sources.find(input);
        if (source == sources.end()) continue;
        // Options are listed once each; design-file keys are collected and named together after
        // the options, and dropped when no design-file entry exists.
        if (source->second.startsWith(QLatin1String("--"))) {
            if (!options.contains(source->second)) options << source->second;
        } else if (const QString key = files::DesignKey(input); !keys.contains(key)) {
            keys << key;
        }
    }
    const auto design = sources.find(InputField::None);
    if (!keys.isEmpty() && design != sources.end()) {
        options << texts::DesignSources(design->second, keys);
    }
    return options.join(QStringLiteral(", "));
}

}  // namespace

QString CalcFailureMessage(const core::CalcError& error,
                           const std::map<core::InputField, QString>& sources) {
    // Long texts (a value of 400 digits) and control characters are shown in a form to read.
    const QString text = io::VisibleText(QString::fromStdString(error.text).trimmed());
    // Fallback order: the bounding inputs, then the field's own source, then its option, then the
    // whole design.
    QString option = GivenSources(error, sources);
    if (option.isEmpty()) {
        const auto source =
            error.field == core::InputField::None ? sources.end() : sources.find(error.field);
        option = source != sources.end() ? source->second : OptionOf(error.field);
    }
    if (option.isEmpty()) option = WholeDesign(sources);
    return texts::CommandLineErrorMessage(error, option, text);
}

// One text per problem kind; each uses only the OptionError fields that kind fills.
QString OptionErrorMessage(const OptionError& e, const core::Locale& numbers) {
    switch (e.kind) {
        case OptionProblem::Parser:
            // The parser's own text, already worded, is passed through unchanged.
            return e.text;
        case OptionProblem::Unexpected:
            return texts::UnexpectedArgument(e.text);
        case OptionProblem::NotANumber:
            return texts::NotANumber(e.option, e.text);
        case OptionProblem::NumberTooLarge:
            return texts::NumberTooLarge(e.option, e.text);
        case OptionProblem::NotASheet:
            return texts::NotASheet(e.text);
        case OptionProblem::NotAChoice:
            // The flag tells the text whether the refused choice was for the paper kind.
            return texts::NotAChoice(e.option, e.choices, e.field == core::InputField::PaperKind,
                                     e.text);
        case OptionProblem::SheetAndRoll:
            return texts::SheetAndRoll();
        case OptionProblem::SizesTogether:
            return texts::SizesTogether();
        case OptionProblem::ProfileNeeded:
            return texts::ProfileNeeded();
        case OptionProblem::ProfileNotOpened:
            return texts::ProfileNotOpened(e.text, e.readCause);
        case OptionProblem::ProfileTooLarge:
            return texts::ProfileTooLarge(e.text);
        case OptionProblem::ProfileUnreadable:
            return texts::ProfileUnreadable(e.text, e.calc, numbers);
        case OptionProblem::DesignFile:
            // An absent design error is passed as null.
            return texts::DesignOptionProblem(e.design ? &*e.design : nullptr);
        case OptionProblem::NotAFabric:
            return texts::NotAFabric(e.text);
        case OptionProblem::FabricRefused:
            return texts::CommandLineErrorMessage(e.calc, e.option, e.text);
        case OptionProblem::NotAllowed:
            return texts::NotAllowed(e.option, e.calc, numbers);
        case OptionProblem::UnknownPlanFormat:
            return texts::UnknownPlanFormat(e.text);
        case OptionProblem::PlanFabricNoPlan:
            return texts::PlanFabricWithoutPlan();
        case OptionProblem::UnknownPlanFabric:
            return texts::UnknownPlanFabric(e.text, e.choices);
        case OptionProblem::PictureNotPng:
            return texts::PictureNotPng(e.text);
        case OptionProblem::NotAView:
            return texts::NotAView(e.text);
        case OptionProblem::UnknownFormat:
            return texts::UnknownFormat(e.text);
        case OptionProblem::NoFileName:
            return texts::NoFileName();
        case OptionProblem::NothingToDo:
            return texts::NothingToDo();
        case OptionProblem::StandardOutputTwice:
            return texts::StandardOutputTwice();
        case OptionProblem::StandardOutputNeedsFormat:
            return texts::StandardOutputNeedsFormat();
        case OptionProblem::UnknownOutputFormat:
            return texts::UnknownOutputFormat(e.text);
    }
    // Reached only for a kind outside the listed ones.
    return {};
}

}  // namespace cli
