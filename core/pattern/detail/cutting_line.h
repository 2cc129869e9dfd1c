// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting line: the sewing line offset outward by Clipper, each edge by its own
// allowance. Corners are divided along their bisectors, so where two allowances differ
// (a glue flap beside a bare edge) the corner is mitred.

#include "core/pattern/detail/clipper_paths.h"
#include "core/pattern/detail/sewing_line.h"
#include "core/pattern/pattern_settings.h"

namespace core::pattern::detail {

// The whole gore's cutting line; for a half gore the right half of the gore cut with the
// right allowance on both sides, so that the unfolded piece is the whole gore's outline.
Polygon CuttingLine(const SewingLine& line, const Allowances& allowances, bool halfGore,
                    CornerStyle corners = CornerStyle::Miter);

// Far enough outside anything the pattern draws to serve as "unbounded", mm.
double FarAway(const SewingLine& line, double largestExtra);

}  // namespace core::pattern::detail
