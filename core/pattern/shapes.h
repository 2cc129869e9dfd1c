// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope shapes the pattern can be built from: today's design (cone and spherical cap),
// a sphere, the natural shape and a profile of the builder's own. Each entry point checks
// its inputs and returns the shape or an error naming the input.

#include <memory>
#include <string_view>
#include <vector>

#include "core/design_state.h"
#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/shape.h"

namespace core::pattern {

using ShapePtr = std::shared_ptr<const Shape>;

// Where the envelope is cut and into how many gores: the mouth radius r, the top radius E
// (both mm, from 0) and a whole gore count from 1 to 32767.
struct EnvelopeCut {
    double openingRadius = 0.0;
    double topRadius = 0.0;
    double goreCount = 12.0;
};

// A sphere of `radius` mm. Its volume is the sphere's less the cap below the mouth.
Result<ShapePtr> MakeSphere(double radius, const EnvelopeCut& cut, const Locale& locale);

// What fixes the natural shape's size, that of the envelope as built, between the mouth's
// plane and the crown: its volume in m³ (as Shape::Volume counts it), its height along the
// axis from the mouth's plane to the crown, or its greatest diameter in mm (twice the
// meridian's greatest radius). A size the shape cannot reach between the shortest and the
// longest meridian fails as OutOfRange on that size; one where the mouth would be wider than
// the envelope fails on the mouth radius, with the size as what set the limit.
enum class NaturalSize { Volume, Height, Diameter };

Result<ShapePtr> MakeNaturalShape(NaturalSize kind, double size, const EnvelopeCut& cut,
                                  const Locale& locale);

// The natural shape as integrated, closed from pole to pole, in units where the tension T
// equals 2π times the pressure gradient b. Its force balance at the bottom pole reads
// b·V = T·cos(startAngle), here V = 2π·cos(startAngle).
struct NaturalShapeSolution {
    double startAngle = 0.0;  // rad, from the axis, where the meridian leaves the bottom pole
    double length = 0.0;      // pole to pole
    double volume = 0.0;
    double height = 0.0;
    double maxRadius = 0.0;
    double maxRadiusAt = 0.0;  // arc length from the bottom pole to the widest point
};
const NaturalShapeSolution& NaturalShape();

// A profile file: one point per line, "radius,height" in mm from the mouth upwards (a
// semicolon or a tab may separate them instead, and then a decimal comma is allowed).
// Blank lines and lines starting with '#' are skipped, and a byte-order mark before the first.
// The points must make a simple line (see shapes/simple_line.h), no longer than any envelope.
// Errors carry the line, from 1; `lines` receives the line of each point.
Result<std::vector<MeridianPoint>> ReadProfile(std::string_view text);
Result<std::vector<MeridianPoint>> ReadProfile(std::string_view text, std::vector<int>& lines);

// A meridian through the points, smoothed by a cubic spline. Where the last point lies off
// the axis, the crown closes it with a straight line across to the axis. The points are
// checked as a file's are; errors name the point's number, from 1, as its line.
Result<ShapePtr> MakeProfileShape(const std::vector<MeridianPoint>& points, const EnvelopeCut& cut,
                                  const Locale& locale);

// Today's designed shape: the cone up to the tangent circle, the arc above it and the top
// disc of radius E, from a completed envelope calculation. Its volume is the design's (as the
// geometry window shows it). The pattern built from it is the design's pattern, unchanged.
class DesignShape final : public Shape {
  public:
    MeridianPoint At(double s) const override;
    const OrvoPara& State() const { return state_; }
    const Locale& StateLocale() const { return locale_; }

  private:
    friend Result<ShapePtr> MakeDesignShape(const OrvoPara& state, const Locale& locale);
    DesignShape(const OrvoPara& state, const Locale& locale);

    OrvoPara state_;
    Locale locale_;
    double sinAlpha_ = 0.0;
    double cosAlpha_ = 0.0;
    double sphereRadius_ = 0.0;
    double mouthHeight_ = 0.0;  // of the mouth above the cone's apex
};

Result<ShapePtr> MakeDesignShape(const OrvoPara& state, const Locale& locale);

}  // namespace core::pattern
