// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a colour plan of two or more fabrics in the pattern's files and pages, and in
// the pattern window's summary: each piece's counts per fabric, the shopping list and the
// page of the plan. The fabrics' names are the user's and stand as typed.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/locale.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/fabric_layout.h"
#include "core/pattern/pattern_settings.h"

namespace texts {

// "6× Rot": how many copies of a piece are cut of one fabric.
QString FabricCount(int count, const QString& name);

// A piece's label with its counts: "3a: 6× Rot, 6× Weiß"; without an id the counts alone.
QString PieceCountsLabel(const QString& id, const QStringList& counts);

// "Einkaufsliste der Stoffe" above the shopping list.
QString ShoppingListHeading();

// The shopping list: one line per fabric in their order, then the totals' line, numbers in
// `locale`. Each line names the fabric, its pieces and their area with allowances; on a
// material also its roll length or sheets and its mass ("Rot: 24 Stücke, 1,23 m², Rolle
// 4,56 m, 0,049 kg"); the totals' line holds the sums. `layouts` has one entry per fabric.
QStringList ShoppingListLines(const std::vector<core::pattern::Fabric>& fabrics,
                              const std::vector<core::pattern::FabricLayout>& layouts,
                              core::pattern::MaterialKind kind, const core::Locale& locale);

// The heading of the page of the plan: "Farbplan", with "Bahnen 13–24 von 48" where the
// gores take more than one page.
QString ColourPlanHeading(int firstGore, int lastGore, int gores);

// What the grid shows: the gores as columns, the rows from the mouth upwards.
QString ColourPlanLegend();

}  // namespace texts
