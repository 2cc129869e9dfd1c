// SPDX-License-Identifier: GPL-3.0-or-later
// Lift where the balloon flies: the standard atmosphere and moist air against the figures
// that builders check by hand.

#include "core/air_lift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/core/test_locales.h"

using core::ComputeAirLift;
using core::LiftConditions;
using testing_locales::GermanComma;

namespace {

// Volume 1 and nothing subtracted, so only liftPerCubicMetre matters here; a failed computation is
// reported by the EXPECT and yields 0, which fails the caller's comparison without calling value()
// on an error.
double LiftPerCubicMetre(const LiftConditions& conditions) {
    const auto lift = ComputeAirLift(conditions, 1.0, 0.0, GermanComma());
    EXPECT_TRUE(lift.ok());
    return lift.ok() ? lift.value().liftPerCubicMetre : 0.0;
}

}  // namespace

TEST(AirLift, MatchesTheSeaLevelTableForDryAir) {
    struct Row {
        double outside;
        double difference;
        double gramsPerCubicMetre;
    };
    const std::vector<Row> rows = {
        {0, 20, 88.2},  {0, 60, 232.7},  {0, 100, 346.3},
        {20, 20, 76.9}, {20, 60, 204.6}, {20, 100, 306.3},
    };
    for (const Row& row : rows) {
        // The conditions are outside temperature, inside temperature, altitude and humidity, in
        // that order, so a row of 20 and 60 runs dry sea-level air heated from 20 to 80 degrees.
        const double lift = LiftPerCubicMetre({row.outside, row.outside + row.difference, 0, 0});
        // The lift comes in kilograms per cubic metre, so times 1000 it is compared in grams to
        // within 0.2 g.
        EXPECT_NEAR(lift * 1000, row.gramsPerCubicMetre, 0.2)
            << row.outside << " " << row.difference;
    }
}

TEST(AirLift, CarriesTheLoadLessTheEnvelope) {
    // Ten cubic metres with 0.75 as the third argument, which the payload check below shows is
    // subtracted from the lift.
    const auto lift = ComputeAirLift({20, 100, 0, 0}, 10.0, 0.75, GermanComma());
    ASSERT_TRUE(lift.ok());
    EXPECT_NEAR(lift.value().lift, 2.58, 0.005);
    EXPECT_NEAR(lift.value().payload, lift.value().lift - 0.75, 1e-12);
    EXPECT_NEAR(lift.value().outsideDensity, 1.2041, 0.0001);
    // At altitude 0 the pressure is exactly the standard sea-level 101325 Pa.
    EXPECT_EQ(lift.value().pressure, 101325.0);
}

TEST(AirLift, HumidityAndAltitudeLowerIt) {
    const double dry = LiftPerCubicMetre({30, 80, 0, 0});
    const double humid = LiftPerCubicMetre({30, 80, 0, 100});
    EXPECT_NEAR(1 - humid / dry, 0.016, 0.001);

    // At 1000 m the air is about 10 % thinner, and so is the lift.
    EXPECT_NEAR(core::StandardPressure(1000), 89874.6, 0.5);
    const double high = LiftPerCubicMetre({20, 80, 1000, 0});
    // With equal temperatures and dry air, lift must scale exactly with pressure, so the ratio of
    // the two lifts equals the ratio of the pressures to 1e-6.
    EXPECT_NEAR(high / LiftPerCubicMetre({20, 80, 0, 0}), 89874.6 / 101325, 1e-6);
    EXPECT_NEAR(core::SaturationVapourPressure(20), 2339.0, 10.0);  // 2,339 kPa in steam tables
}

TEST(AirLift, NamesTheConditionOutOfRange) {
    using core::InputField;
    struct Case {
        LiftConditions conditions;
        core::ErrorKind kind;
        InputField field;
    };
    // A NaN is a Conversion error; every other case is OutOfRange. Altitude 5000 passes in the
    // last case while 5000.5 and -1 fail.
    const std::vector<Case> cases = {
        {{std::nan(""), 80, 0, 0}, core::ErrorKind::Conversion, InputField::OutsideTemperature},
        {{20, 400, 0, 0}, core::ErrorKind::OutOfRange, InputField::InsideTemperature},
        {{20, 80, 5000.5, 0}, core::ErrorKind::OutOfRange, InputField::Altitude},
        {{20, 80, -1, 0}, core::ErrorKind::OutOfRange, InputField::Altitude},
        {{20, 80, 0, 100.5}, core::ErrorKind::OutOfRange, InputField::Humidity},
        // At 5000 m boiling-hot air holds more vapour than the air's whole pressure.
        {{100, 120, 5000, 80}, core::ErrorKind::OutOfRange, InputField::Humidity},
    };
    for (const Case& c : cases) {
        const auto lift = ComputeAirLift(c.conditions, 10, 0, GermanComma());
        ASSERT_FALSE(lift.ok());
        EXPECT_EQ(lift.error().kind, c.kind);
        EXPECT_EQ(lift.error().field, c.field);
    }
    // The error text is the rejected value written in the locale's separator: comma for one
    // locale, point for the other.
    const auto error = ComputeAirLift({20, 80, 0, 100.5}, 10, 0, GermanComma()).error();
    EXPECT_EQ(error.text, "100,5");
    EXPECT_EQ(
        ComputeAirLift({20, 80, 0, 100.5}, 10, 0, testing_locales::GermanPoint()).error().text,
        "100.5");
}
