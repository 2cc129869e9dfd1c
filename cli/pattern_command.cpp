// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pattern_command.h"

#include <QCoreApplication>
#include <optional>

#include "cli/pattern_messages.h"
#include "cli/pattern_options.h"
#include "cli/summary_json.h"
#include "core/air_lift.h"
#include "core/envelope.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/setting_table.h"
#include "core/pattern/shapes.h"
#include "texts/command_line_texts.h"
#include "texts/save_file_texts.h"
#include "texts/shape_texts.h"
#include "texts/title_block_texts.h"
#include "writers/label_locale.h"
#include "writers/output_size.h"
#include "writers/pattern_file.h"
#include "writers/plan_dxf.h"
#include "writers/plan_svg.h"
#include "writers/save_file.h"
#include "writers/title_block.h"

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
            return Fail(err, texts::OptionErrorMessage(parsed.error, writers::PointLocale()));
        case ParseStatus::Run:
            break;
    }
    const PatternRequest& request = parsed.request;
    const core::Locale point = writers::PointLocale();

    // The design comes from the envelope calculation, every other shape from its settings.
    const bool design = request.shape.kind == core::pattern::ShapeKind::Design;
    core::pattern::ShapePtr shape;
    std::optional<core::pattern::Pattern> built;
    if (design) {
        core::OrvoPara state;
        const auto envelope = core::ComputeEnvelope(request.design, state, point);
        if (!envelope) return Fail(err, CalcFailureMessage(envelope.error(), request.sources));
        auto pattern = core::pattern::BuildPatternForLayout(state, request.settings, point);
        if (!pattern) return Fail(err, CalcFailureMessage(pattern.error(), request.sources));
        auto made = core::pattern::MakeDesignShape(state, point);
        if (!made) return Fail(err, CalcFailureMessage(made.error(), request.sources));
        built = std::move(pattern.value());
        shape = made.value();
    } else {
        auto made = core::pattern::MakeChosenShape(request.shape, request.profile, point);
        if (!made) {
            const core::CalcError& error = made.error();
            if (error.field == core::InputField::Profile) {
                const auto source = request.sources.find(core::InputField::Profile);
                const QString where =
                    source != request.sources.end() ? source->second : QStringLiteral("--profile");
                return Fail(err,
                            where + QStringLiteral(": ") + texts::ProfileProblem(error, point));
            }
            return Fail(err, CalcFailureMessage(error, request.sources));
        }
        shape = made.value();
        auto pattern = core::pattern::BuildPatternForLayout(*shape, request.settings, point);
        if (!pattern) return Fail(err, CalcFailureMessage(pattern.error(), request.sources));
        built = std::move(pattern.value());
    }
    core::pattern::Pattern& pattern = *built;
    // The material figures come from laying every piece of every gore out.
    const auto layout = core::pattern::LayOutPattern(pattern, request.settings, point);
    if (!layout) return Fail(err, CalcFailureMessage(layout.error(), request.sources));
    const core::LiftConditions conditions{request.lift.outside, request.lift.inside,
                                          request.site.altitude, request.site.humidity};
    const auto lift =
        core::ComputeAirLift(conditions, shape->Volume(), pattern.summary.massInAll, point);
    if (request.summary && !lift) {
        return Fail(err, CalcFailureMessage(lift.error(), request.sources));
    }

    if (!request.plan.isEmpty()) {
        if (layout.value().kind == core::pattern::MaterialKind::None) {
            return Fail(err, texts::PlanWithoutMaterial());
        }
        const writers::SaveResult problem =
            writers::FormatOfPath(request.plan) == writers::PatternFormat::Dxf
                ? writers::SaveFile(
                      request.plan,
                      [&](QIODevice& device) {
                          return writers::FillPlanDxf(
                              device,
                              writers::BuildPlanDrawing(pattern.pieces, layout.value(),
                                                        request.settings.material,
                                                        writers::SystemLabelLocale()),
                              request.paper.dxfUnit);
                      })
                : writers::SaveBytes(request.plan,
                                     writers::PlanSvgDocument(pattern.pieces, layout.value(),
                                                              request.settings.material,
                                                              writers::SystemLabelLocale()));
        if (problem)
            return Fail(err, QStringLiteral("--plan: ") + texts::SaveErrorMessage(*problem));
    }

    if (!request.output.isEmpty()) {
        const texts::TitleInputs inputs{request.design, point, request.settings};
        QStringList title = texts::TitleBlockLines(inputs, pattern, writers::SystemLabelLocale(),
                                                   writers::PatternDate());
        // Another shape stands in the design's line.
        if (!design) title[1] = texts::ShapeLine(request.shape, writers::SystemLabelLocale());
        // The PDF's plan pages show the layout already made for the summary; another shape's
        // table of widths has pages of its own.
        const auto plan = writers::PlanOf(pattern, layout.value(), request.settings.material);
        const writers::WidthTable table =
            design ? writers::WidthTable{} : writers::WidthTableOf(*shape, request.settings.steps);
        // The paper settings were checked with the options.
        if (*request.format == writers::PatternFormat::Pdf && !request.quiet) {
            const int pages = writers::PdfPageCount(pattern, title, request.paper, plan, table);
            if (writers::IsLargeOutput(pages)) {
                Print(err, (QStringLiteral("ballonschnitt-muster: ") +
                            texts::LargeOutputWarning(writers::OutputSizeText(pages, point)) +
                            QLatin1Char('\n'))
                               .toUtf8());
            }
        }
        const writers::SaveResult problem =
            request.output == QLatin1String("-")
                ? writers::WritePatternToStream(out, texts::StandardOutputName(), *request.format,
                                                pattern, title, request.paper, plan, table)
                : writers::WritePatternFile(request.output, *request.format, pattern, title,
                                            request.paper, {}, plan, table);
        if (problem) return Fail(err, QStringLiteral("-o: ") + texts::SaveErrorMessage(*problem));
    }
    if (request.summary) {
        const std::string_view kind =
            core::pattern::ChoiceName(core::pattern::RowOf(core::InputField::ShapeKind),
                                      static_cast<int>(request.shape.kind));
        const SummaryShape facts{
            QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())), shape.get(),
            lift.value()};
        Print(out, SummaryJson(pattern, request.settings, layout.value(), facts));
    }
    return 0;
}

}  // namespace cli
