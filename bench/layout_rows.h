// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the layout table in docs/benchmarks.md: designs and materials that builders
// asked about, each laid out with the default gap, selvedge and turns.

#include "core/envelope.h"
#include "core/pattern/pattern_settings.h"

namespace layout_rows {

struct Row {
    core::EnvelopeInputs design;
    core::pattern::MaterialKind kind;
    double width, height;
};

inline const Row kRows[] = {
    {{"44", "623", "2300", "378", "24"}, core::pattern::MaterialKind::Roll, 1500, 0},
    {{"44", "623", "3500", "378", "16"}, core::pattern::MaterialKind::Roll, 1500, 0},
    {{"44", "623", "2300", "378", "12"}, core::pattern::MaterialKind::Roll, 1500, 0},
    {{"40", "150", "550", "80", "8"}, core::pattern::MaterialKind::Roll, 1000, 0},
    {{"44", "623", "2300", "378", "12"}, core::pattern::MaterialKind::Sheet, 500, 750},
    {{"40", "150", "550", "80", "8"}, core::pattern::MaterialKind::Sheet, 500, 750},
};

}  // namespace layout_rows
