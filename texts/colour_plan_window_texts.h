// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's words for the colour plan: the list of fabrics and its buttons, how
// painting works, the painted plan kept aside while it does not fit, and the window summary's
// shopping list.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/locale.h"
#include "core/pattern/colour_plan.h"
#include "core/pattern/fabric_layout.h"
#include "core/pattern/pattern_settings.h"

namespace texts {

// The list's captions and buttons.
QString FabricNameCaption();
QString FabricColourCaption();
QString FabricMassCaption();
QString AddFabricButton();
QString RemoveFabricButton();
QString ChooseColourButton();
// The colour dialog's title for the fabric `name`.
QString ChooseColourTitle(const QString& name);
// The name a new fabric gets: "Stoff 3".
QString NewFabricName(int number);
// A row of the list: "Rot, 40 g/m²".
QString FabricEntry(const core::pattern::Fabric& fabric, const core::Locale& locale);
// Why an edit of the list was not taken.
QString FabricNameMissing();
QString FabricMassRefused(const QString& text, double lower, double upper,
                          const core::Locale& locale);

// How to paint, under the list.
QString PaintingHint();

// The painted plan of `gores` × `pieces` does not fit the pattern shown and is kept aside.
QString PaintedPlanSetAside(int gores, int pieces);
// The question whether to drop it, asked once; its title and answers.
QString PaintedPlanQuestionTitle();
QString PaintedPlanQuestion(int gores, int pieces);
QString DropPaintedPlanButton();
QString KeepPaintedPlanButton();

}  // namespace texts
