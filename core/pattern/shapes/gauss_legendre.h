// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Five-point Gauss–Legendre quadrature on [-1, 1], exact for polynomials up to degree 9: the
// volume and area of a sampled meridian (the integrand ρ²·z' of a cubic has degree 8) and the
// arc length of an own profile's spline pieces.

#include <array>

namespace core::pattern::shapes {

inline constexpr std::array<double, 5> kGaussNodes = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                                      0.5384693101056831, 0.9061798459386640};
inline constexpr std::array<double, 5> kGaussWeights = {0.2369268850561891, 0.4786286704993665,
                                                        0.5688888888888889, 0.4786286704993665,
                                                        0.2369268850561891};

}  // namespace core::pattern::shapes
