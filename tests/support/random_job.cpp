// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/random_job.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/pattern/setting_table.h"

namespace testing_layout {

using core::InputField;
using core::pattern::SettingRow;
using core::pattern::ShapeKind;
using core::pattern::ValueKind;

namespace {

double Unit(const Draw& draw) {
    return static_cast<double>(draw() >> 11) / static_cast<double>(1ULL << 53);
}

double Number(const SettingRow& row, const Draw& draw) {
    double value = 0.0;
    switch (draw() % 8) {
        case 0:
            value = row.lower;
            break;
        case 1:
            value = row.upper;
            break;
        case 2:
        case 3:
        case 4:
            value = row.lower + (row.upper - row.lower) * Unit(draw);
            break;
        default: {
            // Near the low end, where the material is small and the pieces many.
            const double u = Unit(draw);
            value = row.lower + (row.upper - row.lower) * u * u * u;
        }
    }
    if (row.whole) value = std::round(value);
    return std::clamp(value, row.lower, row.upper);
}

// A meridian from the mouth to the top, round enough to be sewn.
std::vector<core::pattern::MeridianPoint> Profile() {
    return {{300, 0}, {900, 400}, {1150, 1000}, {1000, 1700}, {600, 2150}, {0, 2300}};
}

}  // namespace

job::PatternJob RandomJob(const Draw& draw) {
    static const core::EnvelopeInputs kDesigns[] = {
        {"44", "623", "2300", "378", "12"},
        {"40", "150", "550", "80", "8"},
        {"42", "575", "2013", "460", "12"},
    };
    job::PatternJob job;
    job.design = kDesigns[draw() % std::size(kDesigns)];
    job.design.goreCount = std::to_string(1 + draw() % 999);
    for (const SettingRow& row : core::pattern::SettingRows()) {
        // The job has one fabric, for which every colour plan is the same; a draw for it
        // would only shift the draws of the rows after it away from the seeds' known runs.
        if (row.id == core::InputField::ColourPlan) continue;
        double value = row.fallback;
        switch (row.kind) {
            case ValueKind::Number:
                value = Number(row, draw);
                break;
            case ValueKind::Flag:
                value = static_cast<double>(draw() % 2);
                break;
            case ValueKind::Choice:
                value = row.choices[draw() % row.choices.size()].value;
                break;
        }
        core::pattern::SetValue(job.settings, row.id, value);
    }
    // Without material there is nothing to lay out: always a sheet or a roll.
    if (job.settings.pattern.material.kind == core::pattern::MaterialKind::None) {
        job.settings.pattern.material.kind = draw() % 2 == 0 ? core::pattern::MaterialKind::Sheet
                                                             : core::pattern::MaterialKind::Roll;
    }
    if (job.settings.shape.kind == ShapeKind::Profile) job.profile = Profile();
    return job;
}

std::string Describe(const job::PatternJob& job) {
    std::ostringstream out;
    out.precision(17);
    if (job.isDesign()) {
        out << "--alpha " << job.design.alpha << " --opening-radius " << job.design.openingRadius
            << " --sphere-radius " << job.design.sphereRadius << " --top-radius "
            << job.design.topRadius << " --gores " << job.design.goreCount;
    }
    for (const SettingRow& row : core::pattern::SettingRows()) {
        if (!core::pattern::Applies(job.settings, row.id)) continue;
        const double value = core::pattern::ValueOf(job.settings, row.id);
        out << ' ' << (row.option.empty() ? row.key : row.option) << '=';
        if (row.kind == ValueKind::Choice) {
            out << core::pattern::ChoiceName(row, static_cast<int>(value));
        } else {
            out << value;
        }
    }
    return out.str();
}

}  // namespace testing_layout
