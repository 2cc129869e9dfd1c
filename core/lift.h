// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lift calculation: which load the envelope volume holds in suspension when the inside
// air is warmer than the outside air, and the volumes that the loads around it need.
// Computed completely before anything is shown; a failure leaves the window as it was.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/designed_phrases.h"
#include "core/errors.h"
#include "core/locale.h"

namespace core {

// The air temperatures of a lift estimate, °C; the lift window's defaults.
struct LiftTemperatures {
    double outside = 20.0;
    double inside = 80.0;
};

struct LiftTable {
    // "Das Volumen von … m³", "hält ein Gewicht von … kg", "        in der Schwebe".
    std::array<std::string, 3> labelLines;
    // " Gewicht   Volumen", then one row per load from LiftLoad - 5 to LiftLoad + 5.
    std::vector<std::string> listLines;
};

// Lift of one cubic metre in kg: outside minus inside air density at 101325 Pa, gas
// constants 287 (outside) and 285.3 (inside) J/(kg·K), temperatures in °C + 273.
Result<double> LiftPerCubicMetre(double outside, double inside);

// `volume` in m³; the temperatures are the texts of the two boxes, read in the user's locale.
// Conversion failure naming the box whose text is no number (the outside box is read first);
// DivisionByZero when the lift per cubic metre is exactly 0. The words come from `phrases`;
// a longer load unit widens its column on every row.
Result<LiftTable> ComputeLift(double volume, std::string_view outsideText,
                              std::string_view insideText, const Locale& locale,
                              const DesignedPhrases& phrases = DefaultPhrases());

}  // namespace core
