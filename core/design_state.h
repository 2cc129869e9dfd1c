// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OrvoPara: the one record that every window shares. It holds the five inputs as typed,
// the derived quantities of the last completed envelope calculation, its results and the
// surface area of the last gore calculation. One instance lives for the whole run; the
// application owns it and hands it to the windows by reference.
//
// Data flow: input texts -> ComputeEnvelope -> gore profile -> table / drawing / area /
// report, and the lift table from Volume.

#include <cstdint>
#include <optional>
#include <string>

namespace core {

struct OrvoPara {
    std::string LineBreak;  // "\r\n" once written

    // Design inputs, the texts exactly as typed. Alpha holds radians after a calculation.
    double Alpha = 0.0;
    std::string OpeningRadius;
    std::string SphereRadius;
    std::string TopRadius;
    std::string GoreCount;

    // Constant and derived quantities of the last completed calculation.
    double Pi = 0.0;
    double TanAlpha = 0.0;
    double CenterHeight = 0.0;
    double RopeLength = 0.0;
    double TangentHeight = 0.0;
    double ConeSlant = 0.0;
    double TangentAngle = 0.0;
    double MeridianLength = 0.0;
    double MaxGoreLength = 0.0;

    // Results (rounded).
    double Volume = 0.0;
    std::int16_t Height = 0;
    std::int16_t BalloonRadius = 0;

    // Empty until the first gore calculation of the run.
    std::optional<double> SurfaceArea;

    // Start window: empty at program start, which counts as 0.
    std::optional<std::int16_t> ParametersShown;
};

}  // namespace core
