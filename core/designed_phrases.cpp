// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/designed_phrases.h"

namespace core {

// A phrase added to a group must be added to EveryPhrase too.
static_assert(sizeof(UnitPhrases) == 5 * sizeof(std::string));
// Each group's size must equal its phrase count times one string's size, so a group may hold only
// std::string members, and a member added without raising its count stops the build.
static_assert(sizeof(GoreRowPhrases) == 2 * sizeof(std::string));
static_assert(sizeof(GoreTablePhrases) == 11 * sizeof(std::string));
static_assert(sizeof(GoreReportPhrases) == 23 * sizeof(std::string));
static_assert(sizeof(GoreDrawingPhrases) == 3 * sizeof(std::string));
static_assert(sizeof(LiftPhrases) == 5 * sizeof(std::string));
// The total 49 is the sum of the six group counts (5 + 2 + 11 + 23 + 3 + 5), so DesignedPhrases
// holds nothing but these groups, and EveryPhrase below lists exactly 49 pointers.
static_assert(sizeof(DesignedPhrases) == 49 * sizeof(std::string));

const DesignedPhrases& DefaultPhrases() {
    // A function-local static, built on the first call with every member at its default
    // initialiser; each later call returns the same instance.
    static const DesignedPhrases phrases;
    return phrases;
}

// The pointers point into `p` and are valid only while it lives; they are non-const, so a caller
// can assign any phrase through them.
std::vector<std::string*> EveryPhrase(DesignedPhrases& p) {
    return {
        &p.units.millimetres,
        &p.units.degrees,
        &p.units.pieces,
        &p.units.cubicMetres,
        &p.units.kilograms,
        &p.rows.crownRing,
        &p.rows.topEdge,
        &p.table.headGores,
        &p.table.headLength,
        &p.table.headWidth,
        &p.table.lowerEnd,
        &p.table.stepDistance,
        &p.table.stepDistanceEnd,
        &p.table.fabricPerGore,
        &p.table.fabricSize,
        &p.table.noSeamAllowance,
        &p.table.shortenRopes,
        &p.table.shortenRopesEnd,
        &p.report.page,
        &p.report.angle,
        &p.report.openingRadius,
        &p.report.sphereRadius,
        &p.report.topRadius,
        &p.report.goreCount,
        &p.report.volume,
        &p.report.balloonRadius,
        &p.report.height,
        &p.report.ropeLength,
        &p.report.maxGoreLength,
        &p.report.headGores,
        &p.report.headLength,
        &p.report.headWidth,
        &p.report.lowerEnd,
        &p.report.stepDistance,
        &p.report.fabricPerGore,
        &p.report.fabricSize,
        &p.report.fabricInAll,
        &p.report.shortenRopes,
        &p.report.surfaceArea,
        &p.report.envelopeWeight,
        &p.report.noSeamAllowance,
        &p.drawing.topEdge,
        &p.drawing.fabricWidth,
        &p.drawing.noSeamAllowance,
        &p.lift.volumeHolds,
        &p.lift.loadHeld,
        &p.lift.inSuspension,
        &p.lift.headLoad,
        &p.lift.headVolume,
    };
}

}  // namespace core
