// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/air_lift.h"

#include <cmath>
#include <string>

#include "core/detail/failure.h"
#include "core/number_format.h"

namespace core {
using namespace detail;

namespace {

constexpr double kSeaLevelPressure = 101325.0;   // Pa
constexpr double kLapseRate = 0.0065;            // K/m
constexpr double kSeaLevelTemperature = 288.15;  // K
constexpr double kPressureExponent = 5.25588;
constexpr double kDryAirConstant = 287.05;  // J/(kg·K)
constexpr double kVapourConstant = 461.5;   // J/(kg·K)
constexpr double kZeroCelsius = 273.15;     // K
constexpr double kMagnusPressure = 611.2;   // Pa
constexpr double kMagnusFactor = 17.62;
constexpr double kMagnusTemperature = 243.12;  // °C

// These are the limits CheckWithin enforces, ends included. Temperatures are in degrees Celsius,
// since MoistAirDensity adds kZeroCelsius, and altitude is in metres, matching the lapse rate in
// K/m.
constexpr double kLowestTemperature = -100.0;
constexpr double kHighestTemperature = 300.0;
constexpr double kHighestAltitude = 5000.0;

// NaN and infinity get no text, so messages about them show no number.
std::string ValueText(double value, const Locale& locale) {
    return std::isfinite(value) ? DisplayText(value, locale) : std::string();
}

void CheckWithin(double value, double lowest, double highest, InputField field,
                 const Locale& locale) {
    // This test comes before the bounds because every comparison with NaN is false; otherwise NaN
    // would pass both range checks.
    if (!std::isfinite(value)) Fail(ErrorKind::Conversion, ValueText(value, locale), field);
    if (value < lowest) {
        FailOutOfRange(ValueText(value, locale), field, value, RangeBound::Minimum, lowest);
    }
    if (value > highest) {
        FailOutOfRange(ValueText(value, locale), field, value, RangeBound::Maximum, highest);
    }
}

// Checks run in order: outside temperature, inside temperature, altitude, humidity range, volume,
// mass, then the humidity bound. The first that fails is the one reported.
AirLift Compute(const LiftConditions& c, double volume, double envelopeMass, const Locale& locale) {
    CheckWithin(c.outsideTemperature, kLowestTemperature, kHighestTemperature,
                InputField::OutsideTemperature, locale);
    CheckWithin(c.insideTemperature, kLowestTemperature, kHighestTemperature,
                InputField::InsideTemperature, locale);
    CheckWithin(c.altitude, 0.0, kHighestAltitude, InputField::Altitude, locale);
    CheckWithin(c.humidity, 0.0, 100.0, InputField::Humidity, locale);
    if (!std::isfinite(volume)) Fail(ErrorKind::Overflow, {}, InputField::ShapeVolume);
    if (volume < 0) {
        FailOutOfRange(ValueText(volume, locale), InputField::ShapeVolume, volume,
                       RangeBound::Minimum, 0.0);
    }
    // Mass failures name no input field, unlike the volume failures above.
    if (!std::isfinite(envelopeMass)) Fail(ErrorKind::Overflow);
    if (envelopeMass < 0) Fail(ErrorKind::OutOfRange);

    AirLift lift;
    lift.pressure = StandardPressure(c.altitude);
    const double saturation = SaturationVapourPressure(c.outsideTemperature);
    // Humid air cannot carry more vapour than its whole pressure: where the outside air is
    // hotter than water boils at this pressure, the humidity at which it would be all vapour
    // lies below 100 %, and the outside temperature and the altitude set that bound.
    const double mostHumidity = 100 * lift.pressure / saturation;
    // Example: at sea level (101325 Pa) with 100 °C outside, saturation is about 103,840 Pa, so
    // mostHumidity is about 97.6 %, and 98 % fails. The test uses >=, so exactly the bound fails
    // too.
    if (c.humidity >= mostHumidity) {
        FailOutOfRange(ValueText(c.humidity, locale), InputField::Humidity, c.humidity,
                       RangeBound::Maximum, mostHumidity,
                       {InputField::OutsideTemperature, InputField::Altitude});
    }
    lift.vapourPressure = c.humidity / 100 * saturation;
    lift.outsideDensity = MoistAirDensity(lift.pressure, lift.vapourPressure, c.outsideTemperature);
    // Inside and outside air share one pressure and one vapour pressure, so their densities differ
    // by temperature alone.
    lift.insideDensity = MoistAirDensity(lift.pressure, lift.vapourPressure, c.insideTemperature);
    // This is positive only when the inside air is warmer than the outside air. Density in kg/m³
    // times volume in m³ gives lift in kg.
    lift.liftPerCubicMetre = lift.outsideDensity - lift.insideDensity;
    lift.lift = Finite(volume * lift.liftPerCubicMetre);
    // Payload is not checked and can be negative when the envelope outweighs its lift.
    lift.payload = Finite(lift.lift - envelopeMass);
    return lift;
}

}  // namespace

// Example: altitude 0 gives 101325 Pa. At 5000 m the base is 0.8872, and raised to 5.25588 this
// gives about 0.533, or roughly 54,000 Pa.
double StandardPressure(double altitude) {
    return kSeaLevelPressure *
           std::pow(1 - kLapseRate * altitude / kSeaLevelTemperature, kPressureExponent);
}

double SaturationVapourPressure(double temperature) {
    return kMagnusPressure *
           std::exp(kMagnusFactor * temperature / (kMagnusTemperature + temperature));
}

// Dry air and vapour each add their partial pressure over gas constant times kelvin. Example: at
// 101325 Pa, no vapour and 15 °C, 101325 / (287.05 × 288.15) ≈ 1.225 kg/m³.
double MoistAirDensity(double pressure, double vapourPressure, double temperature) {
    const double kelvin = temperature + kZeroCelsius;
    return (pressure - vapourPressure) / (kDryAirConstant * kelvin) +
           vapourPressure / (kVapourConstant * kelvin);
}

Result<AirLift> ComputeAirLift(const LiftConditions& conditions, double volume, double envelopeMass,
                               const Locale& locale) {
    // Compute reports bad input through Fail and FailOutOfRange; Capture builds the returned
    // Result from its run.
    return Capture([&] { return Compute(conditions, volume, envelopeMass, locale); });
}

}  // namespace core
