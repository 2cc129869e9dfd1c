// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which shape the pattern is built from and the inputs of the shapes beside the design, as
// the settings table holds them; and the launch site of the physical lift estimate.

#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/shape.h"
#include "core/pattern/shapes.h"

namespace core::pattern {

enum class ShapeKind { Design, Sphere, Natural, Profile };

struct ShapeSettings {
    ShapeKind kind = ShapeKind::Design;
    NaturalSize sizeKind = NaturalSize::Volume;
    double volume = 10.0;      // m³, the natural shape above its mouth
    double height = 2600.0;    // mm
    double diameter = 2700.0;  // mm
    double sphereRadius = 1500.0;
    double openingRadius = 300.0;
    double topRadius = 0.0;
    double goreCount = 12.0;
};

struct LiftSite {
    double altitude = 0.0;  // m above sea level
    double humidity = 0.0;  // relative, %
};

// The shape the settings choose, for every kind but the design (which comes from the
// envelope calculation). `profile` is the builder's meridian for ShapeKind::Profile.
Result<ShapePtr> MakeChosenShape(const ShapeSettings& settings,
                                 const std::vector<MeridianPoint>& profile, const Locale& locale);

}  // namespace core::pattern
