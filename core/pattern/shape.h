// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An envelope shape as the pattern needs it: the meridian of the envelope that is cut at the
// mouth (where the radius first reaches the mouth radius r from below) and runs up to the
// crown on the axis. Arc length s runs from the mouth (s = 0) to the crown (s = Length()); the
// top edge lies where the radius falls to the top radius E. Lengths in millimetres.
//
// The gore of N gores is 2π·ρ(s)/N wide at s. Every shape keeps its whole closed meridian
// between 10 mm and 32 m, so that every length the pattern labels fits the 16-bit station
// labels.

namespace core::pattern {

struct MeridianPoint {
    double radius = 0.0;  // ρ, distance from the axis
    double height = 0.0;  // z, above the mouth
};

class Shape {
  public:
    virtual ~Shape() = default;

    // ρ(s) and z(s); s outside 0 … Length() counts as the nearest end.
    virtual MeridianPoint At(double s) const = 0;

    double Length() const { return length_; }          // mouth to crown along the meridian
    double TopEdge() const { return topEdge_; }        // mouth to where ρ falls to E
    double Volume() const { return volume_; }          // m³, above the mouth's plane
    double Surface() const { return surface_; }        // m², mouth to crown
    double Height() const { return height_; }          // mouth to the highest point
    double MaxRadius() const { return maxRadius_; }    // the greatest ρ
    double OpeningRadius() const { return opening_; }  // ρ at the mouth
    double TopRadius() const { return top_; }          // E
    int GoreCount() const { return goreCount_; }

  protected:
    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

    double length_ = 0.0;
    double topEdge_ = 0.0;
    double volume_ = 0.0;
    double surface_ = 0.0;
    double height_ = 0.0;
    double maxRadius_ = 0.0;
    double opening_ = 0.0;
    double top_ = 0.0;
    int goreCount_ = 0;
};

// The longest closed meridian a shape may have, mm: a label of the pattern is 16 bits wide.
inline constexpr double kLongestMeridian = 32000.0;
// The shortest, mm: below it the gore vanishes in the micrometre grid of the offsets.
inline constexpr double kShortestMeridian = 10.0;

}  // namespace core::pattern
