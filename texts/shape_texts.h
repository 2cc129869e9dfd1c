// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words about a shape other than the design and about the physical lift estimate: the
// title block's shape line, the sizes the window shows beside the inputs, and the lift line.

#include <QString>

#include "core/air_lift.h"
#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/shape.h"
#include "core/pattern/shape_settings.h"

namespace texts {

// "Form: Kugel, Radius 1500 mm, Öffnungsradius 0 mm, Topradius 0 mm, 12 Bahnen"; for the
// design itself the title block keeps its design line.
QString ShapeLine(const core::pattern::ShapeSettings& settings, const core::Locale& locale);

// "Volumen 10,00 m³, Höhe 2600 mm, größter Durchmesser 2641 mm, Oberfläche 22,16 m²": the
// envelope as built, from the mouth's plane to the crown. For the design the height says
// "ohne Korbseile", as the design's own height is measured from where the ropes meet.
QString ShapeSizesLine(const core::pattern::Shape& shape, const core::Locale& locale);

// "Auftrieb nach Normatmosphäre bei 20 °C außen, 80 °C innen, 0 m Höhe, 0 % Luftfeuchte:
// 2,05 kg".
QString AirLiftLine(const core::LiftConditions& conditions, const core::AirLift& lift,
                    const core::Locale& locale);

// How a profile's problems name a place in it: the line of a profile file, or the number of
// a point in a design file's list.
enum class ProfilePlace { Line, Point };

// What is wrong with a profile (InputField::Profile), naming its lines where there are any:
// "Zeile 3: „1,5;x“ ist kein Paar aus Radius und Höhe in mm."
QString ProfileProblem(const core::CalcError& problem, const core::Locale& locale,
                       ProfilePlace place = ProfilePlace::Line);

// The same after the profile's source: "--profile „a.csv“, Zeile 3: …",
// "Entwurf „a.ballon“, „shape.profile“: Die Strecke ab Punkt 2 …".
QString ProfileMessage(const QString& source, const core::CalcError& problem,
                       const core::Locale& locale, ProfilePlace place);

}  // namespace texts
