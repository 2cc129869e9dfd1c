// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German lines of the pattern window: the summary under the preview and the labels of
// the side view's dimension lines, from the figures the core reports.

#include <QString>
#include <QStringList>

#include "core/air_lift.h"
#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/envelope_side_view.h"
#include "core/pattern/pattern_summary.h"

namespace texts {

// Why a pattern on a material has no layout figures yet.
enum class NoLayout { Running, Cancelled, Failed };

// "Stücke: 11 je Bahn, 132 in allen 12 Bahnen", the material, its area, the envelope's mass
// and the lift; numbers in `locale`. Before the layout stands, the material's line says why.
QStringList SummaryLines(const core::PatternSummary& summary, const core::Locale& locale,
                         NoLayout noLayout = NoLayout::Running);

// "Nutzlast nach Normatmosphäre: 14,163 kg": the payload of the lift where the balloon flies;
// where that lift has no figure, the line says so and points to its reason.
QString PayloadLine(const core::Result<core::AirLift>& lift, const core::Locale& locale);

// What the two lift figures are and which one the payload comes from.
QString LiftFiguresToolTip();

// "Höhe 6002 mm" from the measure and its number as the core wrote it.
QString SideViewLabel(core::SideMeasure measure, const QString& valueText);

}  // namespace texts
