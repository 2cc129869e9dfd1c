// SPDX-License-Identifier: GPL-3.0-or-later
// Lift where the balloon flies: the pressure of the ICAO standard atmosphere at the launch
// altitude, the density of moist air inside and outside, and what the volume carries. The
// designed lift window keeps its own formula (core/lift.h); this model is the pattern's.

#pragma once

#include "core/errors.h"
#include "core/locale.h"

namespace core {

struct LiftConditions {
    double outsideTemperature = 20.0;  // °C
    double insideTemperature = 80.0;   // °C
    double altitude = 0.0;             // m above sea level, 0 … 5000
    double humidity = 0.0;             // relative, %, 0 … 100, taken at the outside temperature
};

struct AirLift {
    double pressure = 0.0;           // Pa
    double vapourPressure = 0.0;     // Pa, the same inside and out
    double outsideDensity = 0.0;     // kg/m³
    double insideDensity = 0.0;      // kg/m³
    double liftPerCubicMetre = 0.0;  // kg/m³
    double lift = 0.0;               // kg, for the volume
    double payload = 0.0;            // kg, lift less the envelope's mass
};

// p = 101325 Pa · (1 − 0.0065 · h / 288.15)^5.25588, h in m.
double StandardPressure(double altitude);

// Saturation vapour pressure over water by the Magnus formula, Pa:
// 611.2 Pa · exp(17.62 · t / (243.12 + t)), t in °C.
double SaturationVapourPressure(double temperature);

// ρ = (p − e) / (R_d · T) + e / (R_v · T), R_d = 287.05 and R_v = 461.5 J/(kg·K), T in K.
double MoistAirDensity(double pressure, double vapourPressure, double temperature);

// `volume` in m³, `envelopeMass` in kg. Errors name the condition that is out of range:
// temperatures from −100 to 300 °C, altitude 0 … 5000 m, humidity 0 … 100 % (and no more
// vapour than the air can hold at that pressure); volume and mass finite and from 0.
Result<AirLift> ComputeAirLift(const LiftConditions& conditions, double volume, double envelopeMass,
                               const Locale& locale);

}  // namespace core
