// SPDX-License-Identifier: GPL-3.0-or-later
#include "job/pattern_outputs.h"

#include "core/envelope.h"
#include "io/core_locale.h"
#include "texts/shape_texts.h"
#include "texts/title_block_texts.h"
#include "writers/pattern_file.h"
#include "writers/title_block.h"

namespace job {

namespace {

// Resolves the plan in force against the built pattern: the fabrics come from the job (the table's
// one default fabric where none are given), and ResolvePlan checks the painted plan against the
// pattern's gore count and pieces, giving each piece's fabric and, where the painted plan no
// longer fits, the error that set it aside. The per-fabric layouts stay empty until LayOutStage
// fills them.
ColourOutputs ColoursOf(const PatternJob& job, const core::pattern::Pattern& pattern) {
    ColourOutputs colours;
    colours.fabrics = job.Fabrics();
    auto plan = core::pattern::ResolvePlan(job.settings.pattern.colours, job.paintedPlan,
                                           static_cast<int>(colours.fabrics.size()),
                                           pattern.goreCount, pattern.pieces);
    colours.grid = std::move(plan.grid);
    colours.setAside = std::move(plan.setAside);
    return colours;
}

core::Result<PatternStage> Staged(const PatternJob& job, core::pattern::ShapePtr shape,
                                  core::pattern::Pattern pattern) {
    ColourOutputs colours = ColoursOf(job, pattern);
    return PatternStage{std::move(shape), std::move(pattern), std::move(colours)};
}

}  // namespace

core::Result<PatternStage> BuildPatternStage(const PatternJob& job) {
    const core::Locale& locale = job.designLocale;
    const core::pattern::PatternSettings& settings = job.settings.pattern;
    if (job.isDesign()) {
        // The design comes from the envelope calculation of its five inputs.
        core::OrvoPara state;
        // ComputeEnvelope fills `state`, from which both the pattern and the design shape are
        // built; its error returns before either is tried.
        const auto envelope = core::ComputeEnvelope(job.design, state, locale);
        if (!envelope) return envelope.error();
        auto pattern = core::pattern::BuildPatternForLayout(state, settings, locale);
        if (!pattern) return pattern.error();
        auto shape = core::pattern::MakeDesignShape(state, locale);
        if (!shape) return shape.error();
        return Staged(job, shape.value(), std::move(pattern.value()));
    }
    // Any other shape is made from the shape settings, with the job's profile points for an own
    // profile, and its pattern is built from the shape itself.
    auto shape = core::pattern::MakeChosenShape(job.settings.shape, job.profile, locale);
    if (!shape) return shape.error();
    auto pattern = core::pattern::BuildPatternForLayout(*shape.value(), settings, locale);
    if (!pattern) return pattern.error();
    return Staged(job, shape.value(), std::move(pattern.value()));
}

core::Result<core::pattern::Layout> LayOutStage(PatternStage& stage, const PatternJob& job,
                                                std::stop_token stop) {
    // Laid out on a copy, so that a stop or a failure leaves the stage's summary untouched.
    core::pattern::Pattern pattern = stage.pattern;
    if (stage.colours.several()) {
        auto fabrics =
            core::pattern::LayOutFabrics(pattern, stage.colours.grid, stage.colours.fabrics,
                                         job.settings.pattern, job.designLocale, std::move(stop));
        if (!fabrics) return fabrics.error();
        const core::pattern::MaterialKind kind = job.settings.pattern.material.kind;
        // SumFabrics writes into the stage's own summary, not the copy's, and only once every
        // fabric has been laid out, so a stop or failure in LayOutFabrics leaves the stage
        // unchanged.
        core::pattern::SumFabrics(stage.pattern.summary, fabrics.value(), kind, pattern.goreCount);
        // The layout returned carries only the kind and the sums of the fabrics' sheets, roll
        // length and areas; its utilisation is read from the summary SumFabrics just wrote, not
        // added fabric by fabric.
        core::pattern::Layout totals;
        totals.kind = kind;
        for (const auto& fabric : fabrics.value()) {
            totals.sheets += fabric.layout.sheets;
            totals.rollLength += fabric.layout.rollLength;
            totals.pieceArea += fabric.layout.pieceArea;
            totals.materialArea += fabric.layout.materialArea;
        }
        totals.utilisation = stage.pattern.summary.utilisation;
        stage.colours.layouts = std::move(fabrics.value());
        return totals;
    }
    auto layout = core::pattern::LayOutPattern(pattern, job.settings.pattern, job.designLocale,
                                               std::move(stop));
    // With one fabric the laid-out copy's summary is copied back only on success, so a stop or
    // failure keeps the stage's summary as it was.
    if (layout) stage.pattern.summary = pattern.summary;
    return layout;
}

Outputs FinishOutputs(const PatternJob& job, PatternStage stage, core::pattern::Layout layout) {
    const core::Locale labels = io::SystemLabelLocale();
    const texts::TitleInputs inputs{job.design, job.designLocale, job.settings.pattern};
    QStringList title =
        texts::TitleBlockLines(inputs, stage.pattern, labels, writers::PatternDate());
    // Another shape stands in the design's line, with the sizes it was built to below.
    if (!job.isDesign()) {
        title[1] = texts::ShapeLine(job.settings.shape, labels);
        title.insert(2, texts::ShapeSizesLine(*stage.shape, labels));
    }
    // With two or more fabrics the plan holds each fabric's own layout, in their order.
    std::optional<writers::CuttingPlan> plan =
        writers::PlanOf(stage.pattern, layout, job.settings.pattern.material);
    const ColourOutputs& colours = stage.colours;
    if (plan && colours.several()) {
        // If the per-fabric layouts do not pair one to one with the fabrics, the plan is dropped,
        // so that no fabric is listed beside another's layout.
        if (colours.layouts.size() != colours.fabrics.size()) {
            plan.reset();
        } else {
            for (std::size_t f = 0; f < colours.fabrics.size(); ++f) {
                const core::pattern::Fabric& fabric = colours.fabrics[f];
                plan->fabrics.push_back({QString::fromStdString(fabric.name), fabric.colour,
                                         colours.layouts[f].layout});
            }
        }
    }
    // The width table is only built for shapes other than the design, over the pattern's steps.
    writers::WidthTable table =
        job.isDesign() ? writers::WidthTable{}
                       : writers::WidthTableOf(*stage.shape, job.settings.pattern.steps);
    const core::pattern::LiftSite& site = job.settings.site;
    const core::LiftConditions conditions{job.settings.lift.outside, job.settings.lift.inside,
                                          site.altitude, site.humidity};
    // The lift uses the shape's volume and the summary's total mass, which by now holds the
    // layout's figures; an error here is kept in Outputs and does not fail the build.
    auto lift = core::ComputeAirLift(conditions, stage.shape->Volume(),
                                     stage.pattern.summary.massInAll, job.designLocale);
    // The job is copied into Outputs, so the outputs stay tied to the settings they were built
    // from even if the caller's job changes later.
    return Outputs{job,
                   std::move(stage.shape),
                   std::move(stage.pattern),
                   std::move(layout),
                   std::move(stage.colours),
                   std::move(title),
                   std::move(plan),
                   std::move(table),
                   std::move(lift)};
}

core::Result<core::PatternSummary> SummaryOf(const PatternJob& job,
                                             const core::pattern::Pattern& pattern,
                                             const core::pattern::Shape& shape) {
    // The window's figures come from the pattern's settings, the shape's volume and the lift
    // settings; the summary reflects the layout only if `pattern` has already passed through
    // LayOutStage.
    return core::BuildPatternSummary(pattern, job.settings.pattern, shape.Volume(),
                                     job.settings.lift);
}

core::Result<Outputs> BuildOutputs(const PatternJob& job, std::stop_token stop) {
    // The three stages in their required order; an error from either of the first two ends the
    // build, and FinishOutputs returns no error of its own.
    auto stage = BuildPatternStage(job);
    if (!stage) return stage.error();
    auto layout = LayOutStage(stage.value(), job, std::move(stop));
    if (!layout) return layout.error();
    return FinishOutputs(job, std::move(stage.value()), std::move(layout.value()));
}

}  // namespace job
