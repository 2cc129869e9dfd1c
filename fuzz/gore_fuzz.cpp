// SPDX-License-Identifier: GPL-3.0-or-later
// The step box with the gore count: arbitrary texts through the table, the drawing, the area
// and the report of the default envelope. Nothing may crash or hang, every error is one of
// the three kinds, and every completed result is finite.

#include <cmath>

#include "core/envelope.h"
#include "core/gore_drawing.h"
#include "core/gore_report.h"
#include "core/gore_table.h"
#include "core/surface_area.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const core::Locale locale = fuzz::LocaleFor(data[0] & 1);
    const auto f = fuzz::SplitFields(data + 1, size - 1, 2);
    const std::string& steps = f[0];

    core::OrvoPara state;
    fuzz::Require(core::ComputeEnvelope({"44", "623", "2300", "378", f[1]}, state, locale).ok());

    const auto table = core::BuildGoreTable(state, steps, locale);
    if (table.ok()) {
        fuzz::Require(std::isfinite(table.value().StepLength));
        fuzz::Require(table.value().lines.size() >= 15);
    }
    const auto drawing = core::DrawGore(2715, 6555, state, steps, locale);
    if (drawing.ok()) {
        for (const auto& s : drawing.value().segments) {
            fuzz::Require(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                          std::isfinite(s.y2));
        }
    }
    const auto area = core::ComputeSurfaceArea(state, locale);
    if (area.ok()) fuzz::Require(std::isfinite(area.value()));
    const auto report = core::BuildGoreReport(state, steps, {2023, 12, 11}, locale);
    // Table and report read the same texts: they succeed or fail together.
    fuzz::Require(report.ok() == table.ok());
    return 0;
}
