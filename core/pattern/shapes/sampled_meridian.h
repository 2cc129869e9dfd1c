// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A meridian known at samples: arc length, radius, height and their slopes along the arc.
// Between samples it is the cubic Hermite curve through both ends, so a fine table is as
// exact as the method that made it. And the shape cut from it at the mouth and the top edge.
// A building block of the shapes; it throws CalcFailure.

#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/locale.h"
#include "core/pattern/shape.h"
#include "core/pattern/shapes.h"

namespace core::pattern::shapes {

struct MeridianSample {
    double s = 0.0;
    double radius = 0.0;
    double height = 0.0;
    double radiusSlope = 0.0;  // dρ/ds
    double heightSlope = 0.0;  // dz/ds
};

class SampledMeridian {
  public:
    // Samples in ascending s; one at the same s as the last starts a new piece there (a
    // corner), one below it is dropped.
    void Add(const MeridianSample& sample);
    const std::vector<MeridianSample>& Samples() const { return samples_; }
    double Start() const { return samples_.front().s; }
    double End() const { return samples_.back().s; }

    MeridianSample At(double s) const;
    // The first s from the start where the radius reaches `radius` from below.
    std::optional<double> FirstReach(double radius) const;
    // The last s, from the crown downwards, where the radius is still at least `radius`.
    std::optional<double> LastAtLeast(double radius) const;
    // ∫ π·ρ² dz and ∫ 2π·ρ ds between two arc lengths, mm³ and mm².
    double Volume(double from, double to) const;
    double Surface(double from, double to) const;
    // The greatest radius and the greatest height between two arc lengths.
    double MaxRadius(double from, double to) const;
    double MaxHeight(double from, double to) const;
    // Where the radius is greatest, over the whole meridian.
    double MaxRadiusAt() const;

  private:
    std::size_t IntervalOf(double s) const;
    MeridianSample OnInterval(std::size_t i, double s) const;
    template <class F>
    double Integrate(double from, double to, F integrand) const;

    std::vector<MeridianSample> samples_;
};

// The shape cut from a meridian that runs from its lowest point up to the crown on the axis.
class SampledShape final : public Shape {
  public:
    MeridianPoint At(double s) const override;

    // Checks the cut against this meridian (OutOfRange on the mouth or top radius where
    // it cannot be cut there) and the meridian against the longest one a label allows.
    // `size` is the input that scaled the meridian, named where the cut does not fit it.
    static ShapePtr Cut(SampledMeridian meridian, const EnvelopeCut& cut, InputField size,
                        const Locale& locale);

  private:
    SampledShape() = default;
    SampledMeridian meridian_;
    double mouth_ = 0.0;        // arc length of the mouth on the meridian
    double mouthHeight_ = 0.0;  // height of the mouth on the meridian
};

// The gore count, mouth and top radius as numbers the shapes can use: DivisionByZero for a
// count of 0, Overflow above 32767, OutOfRange below 0 or with a fraction.
int CheckCut(const EnvelopeCut& cut, const Locale& locale);

// A size input: finite and above 0 (Conversion, OutOfRange).
void CheckSize(double value, InputField field, const Locale& locale);

// The cut's mouth and top edge on a meridian whose radius at `s` is `radius(s)`, given the
// places found; OutOfRange naming r or E where the envelope cannot be cut there, with `size`
// (the input that made the meridian so wide) as what set the limit.
void CheckPlaces(const std::optional<double>& mouth, const std::optional<double>& topEdge,
                 double maxRadius, const EnvelopeCut& cut, InputField size, const Locale& locale);

}  // namespace core::pattern::shapes
