// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pattern_command.h"

#include <QCoreApplication>

#include "cli/pattern_messages.h"
#include "cli/pattern_options.h"
#include "cli/summary_json.h"
#include "core/pattern/setting_table.h"
#include "io/save_file.h"
#include "job/pattern_outputs.h"
#include "texts/command_line_texts.h"
#include "texts/save_file_texts.h"
#include "texts/shape_texts.h"
#include "writers/label_locale.h"
#include "writers/output_size.h"
#include "writers/pattern_file.h"

namespace cli {

namespace {

constexpr int kFailure = 2;

void Print(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int Fail(std::FILE* err, const QString& message) {
    Print(err, (QStringLiteral("ballonschnitt-muster: ") + message + QLatin1Char('\n')).toUtf8());
    return kFailure;
}

}  // namespace

int RunPatternCommand(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    const ParseOutcome parsed = ParsePatternArguments(arguments);
    for (const QString& warning : parsed.warnings) {
        Print(err,
              (QStringLiteral("ballonschnitt-muster: ") + warning + QLatin1Char('\n')).toUtf8());
    }
    switch (parsed.status) {
        case ParseStatus::Help:
            Print(out, parsed.helpText.toUtf8());
            return 0;
        case ParseStatus::Version:
            Print(out, (QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                           .toUtf8());
            return 0;
        case ParseStatus::Error:
            return Fail(err, OptionErrorMessage(parsed.error, writers::PointLocale()));
        case ParseStatus::Run:
            break;
    }
    const PatternRequest& request = parsed.request;
    const core::Locale point = writers::PointLocale();

    const auto built = job::BuildOutputs(request.job);
    if (!built) {
        const core::CalcError& error = built.error();
        if (error.field == core::InputField::Profile) {
            const auto source = request.sources.find(core::InputField::Profile);
            const QString where =
                source != request.sources.end() ? source->second : QStringLiteral("--profile");
            return Fail(err, where + QStringLiteral(": ") + texts::ProfileProblem(error, point));
        }
        return Fail(err, CalcFailureMessage(error, request.sources));
    }
    const job::Outputs& outputs = built.value();
    const core::pattern::PaperSettings& paper = request.job.settings.paper;
    if (request.summary && !outputs.lift) {
        return Fail(err, CalcFailureMessage(outputs.lift.error(), request.sources));
    }

    if (!request.plan.isEmpty()) {
        if (!outputs.plan) return Fail(err, texts::PlanWithoutMaterial());
        const io::SaveResult problem =
            writers::WritePlanFile(request.plan, *outputs.plan, paper.dxfUnit);
        if (problem)
            return Fail(err, QStringLiteral("--plan: ") + texts::SaveErrorMessage(*problem));
    }

    if (!request.output.isEmpty()) {
        // The paper settings were checked with the options.
        if (*request.format == writers::PatternFormat::Pdf && !request.quiet) {
            const int pages = writers::PdfPageCount(outputs.pattern, outputs.title, paper,
                                                    outputs.plan, outputs.table);
            if (writers::IsLargeOutput(pages)) {
                Print(err, (QStringLiteral("ballonschnitt-muster: ") +
                            texts::LargeOutputWarning(writers::OutputSizeText(pages, point)) +
                            QLatin1Char('\n'))
                               .toUtf8());
            }
        }
        const io::SaveResult problem =
            request.output == QLatin1String("-")
                ? writers::WritePatternToStream(out, texts::StandardOutputName(), *request.format,
                                                outputs.pattern, outputs.title, paper, outputs.plan,
                                                outputs.table)
                : writers::WritePatternFile(request.output, *request.format, outputs.pattern,
                                            outputs.title, paper, {}, outputs.plan, outputs.table);
        if (problem) return Fail(err, QStringLiteral("-o: ") + texts::SaveErrorMessage(*problem));
    }
    if (request.summary) {
        const std::string_view kind =
            core::pattern::ChoiceName(core::pattern::RowOf(core::InputField::ShapeKind),
                                      static_cast<int>(request.job.settings.shape.kind));
        const SummaryShape facts{
            QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())),
            outputs.shape.get(), outputs.lift.value()};
        Print(out,
              SummaryJson(outputs.pattern, request.job.settings.pattern, outputs.layout, facts));
    }
    return 0;
}

}  // namespace cli
