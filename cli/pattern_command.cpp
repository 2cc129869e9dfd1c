// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pattern_command.h"

#include <QCoreApplication>
#include <QIODevice>

#include "cli/output_targets.h"
#include "cli/pattern_messages.h"
#include "cli/pattern_options.h"
#include "cli/summary_json.h"
#include "core/pattern/setting_table.h"
#include "io/core_locale.h"
#include "io/save_file.h"
#include "io/visible_text.h"
#include "job/fabric_print_of.h"
#include "job/pattern_outputs.h"
#include "job/profile_file.h"
#include "texts/command_line_texts.h"
#include "texts/save_file_texts.h"
#include "texts/shape_texts.h"
#include "writers/envelope_picture.h"
#include "writers/output_size.h"
#include "writers/pattern_file.h"

namespace cli {

namespace {

// Exit status of every refused or failed run; success returns 0.
constexpr int kFailure = 2;

// Characters of a path shown in a message before it is cut.
constexpr int kShownPath = 200;

// Flushed after each message so that it reaches the stream before anything written later in the
// run.
void Print(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Standard output is checked like any file: a full disk or a closed receiver is a failure.
io::SaveResult WriteOut(std::FILE* out, const QByteArray& bytes) {
    // The writer gives no cause of its own; SaveToStream judges the stream after the write and
    // returns a set result only on failure.
    return io::SaveToStream(out, texts::StandardOutputName(), [&bytes](QIODevice& device) {
        device.write(bytes);  // a failed write is found by SaveToStream
        return std::optional<io::WriteCause>();
    });
}

// Prefixes the program name, ends the line and returns kFailure, so callers can return its result
// directly.
int Fail(std::FILE* err, const QString& message) {
    Print(err, (QStringLiteral("ballonschnitt-muster: ") + message + QLatin1Char('\n')).toUtf8());
    return kFailure;
}

// Paths in messages are shown in readable form and cut after kShownPath characters.
QString Shown(const QString& path) { return io::VisibleText(path, kShownPath); }

// SameFile and IsInput name both options but show only the target's path, since both name the same
// file.
QString TargetMessage(const TargetError& error) {
    const QString path = Shown(error.target.path);
    switch (error.kind) {
        case TargetProblem::NoFolder:
            return texts::TargetFolderMissing(error.target.option, path);
        case TargetProblem::IsFolder:
            return texts::TargetIsFolder(error.target.option, path);
        case TargetProblem::SameFile:
            return texts::TargetsAreOneFile(error.target.option, error.other.option, path);
        case TargetProblem::IsInput:
            return texts::TargetIsInput(error.target.option, error.other.option, path);
    }
    // Reached only for a kind outside the listed ones; the message is then empty.
    return {};
}

// The 3D picture's colours: each panel's fabric by the plan in force.
core::pattern::PanelColour PlanColoursOf(const job::ColourOutputs& colours) {
    // Only each fabric's colour is passed on, in the fabrics' order, together with the grid.
    std::vector<core::pattern::Rgb> fabrics;
    for (const core::pattern::Fabric& fabric : colours.fabrics) fabrics.push_back(fabric.colour);
    return core::pattern::PlanColours(std::move(fabrics), colours.grid);
}

}  // namespace

int RunPatternCommand(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    // Warnings such as unknown design-file keys are printed for every status, before help, version
    // or an error is handled.
    const ParseOutcome parsed = ParsePatternArguments(arguments);
    for (const QString& warning : parsed.warnings) {
        Print(err,
              (QStringLiteral("ballonschnitt-muster: ") + warning + QLatin1Char('\n')).toUtf8());
    }
    switch (parsed.status) {
        case ParseStatus::Help:
            // Help and version go to standard output; if that write fails, the run fails too.
            if (const io::SaveResult problem = WriteOut(out, parsed.helpText.toUtf8())) {
                return Fail(err, texts::SaveErrorMessage(*problem));
            }
            return 0;
        case ParseStatus::Version:
            if (const io::SaveResult problem =
                    WriteOut(out, (QCoreApplication::applicationName() + QLatin1Char(' ') +
                                   QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                                      .toUtf8())) {
                return Fail(err, texts::SaveErrorMessage(*problem));
            }
            return 0;
        case ParseStatus::Error:
            return Fail(err, OptionErrorMessage(parsed.error, io::PointLocale()));
        case ParseStatus::Run:
            break;
    }
    const PatternRequest& request = parsed.request;
    const core::Locale point = io::PointLocale();
    // Every output checked before any is computed or written: a refused run leaves every
    // file as it was.
    const std::vector<NamedFile> targets{{QStringLiteral("--plan"), request.plan},
                                         {QStringLiteral("--picture"), request.picture},
                                         {QStringLiteral("-o"), request.output}};
    // request.inputs holds the design and profile files the options read, so no output may
    // overwrite them.
    if (const auto refused = CheckTargets(targets, request.inputs)) {
        return Fail(err, TargetMessage(*refused));
    }

    // Nothing has been written yet when this fails.
    const auto built = job::BuildOutputs(request.job);
    if (!built) {
        const core::CalcError& error = built.error();
        // A profile error is placed by file line when lines from --profile were kept, and by point
        // number otherwise.
        if (error.field == core::InputField::Profile) {
            const auto source = request.sources.find(core::InputField::Profile);
            const QString where =
                source != request.sources.end() ? source->second : QStringLiteral("--profile");
            const bool file = !request.profileLines.empty();
            return Fail(
                err, texts::ProfileMessage(
                         where, file ? job::InFileLines(error, request.profileLines) : error, point,
                         file ? texts::ProfilePlace::Line : texts::ProfilePlace::Point));
        }
        return Fail(err, CalcFailureMessage(error, request.sources));
    }
    const job::Outputs& outputs = built.value();
    const core::pattern::PaperSettings& paper = request.job.settings.paper;
    // The summary needs the lift result; it is checked here so that a failing summary refuses the
    // run before any file is written.
    if (request.summary && !outputs.lift) {
        return Fail(err, CalcFailureMessage(outputs.lift.error(), request.sources));
    }

    // A painted plan set aside is only reported and the run goes on; the message names the colour
    // plan in force by its choice name from the table row.
    if (outputs.colours.setAside) {
        const auto source = request.sources.find(core::InputField::ColourGrid);
        const QString where =
            source != request.sources.end() ? source->second : QStringLiteral("--design");
        const core::pattern::SettingRow& row = core::pattern::RowOf(core::InputField::ColourPlan);
        const int pattern = static_cast<int>(request.job.settings.pattern.colours);
        const std::string_view name = core::pattern::ChoiceName(row, pattern);
        Print(err, (QStringLiteral("ballonschnitt-muster: ") +
                    texts::PaintedPlanSetAside(
                        where, *outputs.colours.setAside,
                        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))) +
                    QLatin1Char('\n'))
                       .toUtf8());
    }
    // A requested plan with no plan computed fails here, still before any file is written.
    if (!request.plan.isEmpty() && !outputs.plan) return Fail(err, texts::PlanWithoutMaterial());
    // Each successful file adds a sentence; a later failure appends them so the message says which
    // files were already replaced.
    QString written;  // said where a later output fails
    if (!request.plan.isEmpty()) {
        // --plan-fabric picks one fabric's plan, which has one fabric's layers; with one
        // fabric that is the plan itself.
        const bool alone = request.planFabric && !outputs.plan->fabrics.empty();
        const io::SaveResult problem = writers::WritePlanFile(
            request.plan,
            alone ? writers::FabricCut(*outputs.plan, *request.planFabric) : *outputs.plan,
            paper.dxfUnit);
        if (problem)
            return Fail(err, QStringLiteral("--plan: ") + texts::SaveErrorMessage(*problem));
        // Assigned, not appended: the plan is the first output written.
        written = texts::AlreadyWritten(QStringLiteral("--plan"), Shown(request.plan));
    }

    if (!request.picture.isEmpty()) {
        const io::SaveResult problem =
            writers::WriteEnvelopePicture(request.picture, *outputs.shape, outputs.pattern,
                                          request.view, PlanColoursOf(outputs.colours));
        if (problem) {
            return Fail(
                err, QStringLiteral("--picture: ") + texts::SaveErrorMessage(*problem) + written);
        }
        written += texts::AlreadyWritten(QStringLiteral("--picture"), Shown(request.picture));
    }

    if (!request.output.isEmpty()) {
        // Computed once and passed to both the page count and the writer, so the warning counts
        // the pages that are actually written.
        const std::optional<writers::FabricPrint> fabrics = job::FabricPrintOf(outputs);
        // The paper settings were checked with the options.
        if (*request.format == writers::PatternFormat::Pdf && !request.quiet) {
            const int pages = writers::PdfPageCount(outputs.pattern, outputs.title, paper,
                                                    outputs.plan, outputs.table, fabrics);
            if (writers::IsLargeOutput(pages)) {
                Print(err, (QStringLiteral("ballonschnitt-muster: ") +
                            texts::LargeOutputWarning(writers::OutputSizeText(pages, point)) +
                            QLatin1Char('\n'))
                               .toUtf8());
            }
        }
        // A "-" path writes to standard output, which the option reader allows only without
        // --summary, so the pattern and the summary never mix there.
        const io::SaveResult problem =
            request.output == QLatin1String("-")
                ? writers::WritePatternToStream(out, texts::StandardOutputName(), *request.format,
                                                outputs.pattern, outputs.title, paper, outputs.plan,
                                                outputs.table, fabrics)
                : writers::WritePatternFile(request.output, *request.format, outputs.pattern,
                                            outputs.title, paper, {}, outputs.plan, outputs.table,
                                            fabrics);
        if (problem) {
            return Fail(err, QStringLiteral("-o: ") + texts::SaveErrorMessage(*problem) + written);
        }
        // Standard output is not a file to list as already written.
        if (request.output != QLatin1String("-")) {
            written += texts::AlreadyWritten(QStringLiteral("-o"), Shown(request.output));
        }
    }
    // The summary goes last, after every file, to standard output.
    if (request.summary) {
        const std::string_view kind =
            core::pattern::ChoiceName(core::pattern::RowOf(core::InputField::ShapeKind),
                                      static_cast<int>(request.job.settings.shape.kind));
        // outputs.lift holds a value here, because its error was returned earlier whenever the
        // summary was asked for.
        const SummaryShape facts{
            QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())),
            outputs.shape.get(), outputs.lift.value()};
        if (const io::SaveResult problem =
                WriteOut(out, SummaryJson(outputs.pattern, request.job.settings.pattern,
                                          outputs.layout, facts, outputs.colours))) {
            return Fail(
                err, QStringLiteral("--summary: ") + texts::SaveErrorMessage(*problem) + written);
        }
    }
    return 0;
}

}  // namespace cli
