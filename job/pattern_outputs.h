// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way from a job to everything an output needs: the shape, the pattern, the layout
// of its pieces on the material, the title block, the plan pages, the table of widths and
// the lift. The window, the print, every export and the command line take their figures and
// files from an Outputs value, so that two of them can never disagree.
//
// It works in stages so that a window can show the pattern at once and the material figures
// when the layout arrives: BuildPatternStage, then LayOutStage (long; stoppable), then
// FinishOutputs. BuildOutputs runs all three.

#include <QStringList>
#include <optional>
#include <stop_token>

#include "core/air_lift.h"
#include "core/errors.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/fabric_layout.h"
#include "core/pattern/layout.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_summary.h"
#include "core/pattern/shapes.h"
#include "job/pattern_job.h"
#include "writers/pattern_page_painter.h"

namespace job {

// The colour plan in force: the fabrics, each piece's fabric, the painted plan set aside where
// it no longer fits the pattern, and with two or more fabrics each one's own layout.
struct ColourOutputs {
    std::vector<core::pattern::Fabric> fabrics;
    core::pattern::FabricGrid grid;
    std::optional<core::CalcError> setAside;
    std::vector<core::pattern::FabricLayout> layouts;  // empty with one fabric
    bool several() const { return fabrics.size() > 1; }
};

// The shape and its pattern, before the pieces are laid out.
struct PatternStage {
    core::pattern::ShapePtr shape;
    core::pattern::Pattern pattern;
    ColourOutputs colours;
};

// Errors name the field they came from; a profile's errors name InputField::Profile.
core::Result<PatternStage> BuildPatternStage(const PatternJob& job);

// Lays out the stage's pieces on the job's material and writes the layout's figures into
// the stage's summary. Without material the layout is empty. With two or more fabrics each
// fabric is laid out on its own (the stage's colours), the summary holds their sums and the
// layout returned only its kind and totals. A stop gives the Cancelled error and leaves the
// stage as it was.
core::Result<core::pattern::Layout> LayOutStage(PatternStage& stage, const PatternJob& job,
                                                std::stop_token stop = {});

struct Outputs {
    PatternJob job;
    core::pattern::ShapePtr shape;
    core::pattern::Pattern pattern;  // with the layout's figures in its summary
    core::pattern::Layout layout;    // empty without material
    ColourOutputs colours;
    QStringList title;  // the title block of every page and file
    // The plan pages and files; none without material. With two or more fabrics it holds
    // each fabric's layout (CuttingPlan::fabrics).
    std::optional<writers::CuttingPlan> plan;
    writers::WidthTable table;  // another shape's widths; empty for the design
    // The physical lift; its own error where the conditions lie outside its model.
    core::Result<core::AirLift> lift;
};

// The rest, from a laid-out stage: labels with the user's separator and the date of
// SOURCE_DATE_EPOCH or today.
Outputs FinishOutputs(const PatternJob& job, PatternStage stage, core::pattern::Layout layout);

// The figures of the window's summary for `pattern` of `shape` (a stage's or an output's, so
// with the layout's figures once they stand).
core::Result<core::PatternSummary> SummaryOf(const PatternJob& job,
                                             const core::pattern::Pattern& pattern,
                                             const core::pattern::Shape& shape);

core::Result<Outputs> BuildOutputs(const PatternJob& job, std::stop_token stop = {});

}  // namespace job
