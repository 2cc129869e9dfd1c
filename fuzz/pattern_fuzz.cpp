// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window's settings as typed: arbitrary texts in the step, allowance and material
// boxes, with the switches and the material taken from the first byte, read like the window
// reads them and, where they read, built into the pattern of a small balloon. Nothing may
// crash; a pattern that is built holds finite points, and its pieces fit the material.

#include <cmath>

#include "core/envelope.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_form.h"
#include "fuzz/fuzz_input.h"

namespace {

bool Finite(const core::pattern::Polygon& polygon) {
    for (const core::pattern::Point& p : polygon) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t switches = data[0];
    const core::Locale locale = fuzz::LocaleFor(switches & 1);
    const auto f = fuzz::SplitFields(data + 1, size - 1, 10);

    core::OrvoPara state;
    fuzz::Require(core::ComputeEnvelope({"40", "150", "550", "80", "8"}, state, locale).ok());

    core::PatternFormTexts texts;
    using core::InputField;
    const InputField boxes[] = {InputField::Steps,          InputField::AllowanceLeft,
                                InputField::AllowanceRight, InputField::AllowanceBottom,
                                InputField::AllowanceTop,   InputField::SheetWidth,
                                InputField::SheetHeight,    InputField::RollWidth,
                                InputField::Overlap,        InputField::MassPerSquareMetre};
    for (std::size_t i = 0; i < std::size(boxes); ++i) texts.numbers[boxes[i]] = f[i];
    texts.base.pattern.withTip = (switches & 2) != 0;
    texts.base.pattern.halfGore = (switches & 4) != 0;
    const core::pattern::MaterialKind kinds[] = {core::pattern::MaterialKind::None,
                                                 core::pattern::MaterialKind::Sheet,
                                                 core::pattern::MaterialKind::Roll};
    texts.base.pattern.material.kind = kinds[(switches >> 3) % 3];

    const core::PatternFormReading reading = core::ReadPatternForm(texts, locale);
    if (!reading.problems.empty()) return 0;
    const auto pattern = core::pattern::BuildPattern(state, reading.values.pattern, locale);
    if (!pattern.ok()) return 0;
    const core::pattern::Pattern& p = pattern.value();
    fuzz::Require(Finite(p.sew) && Finite(p.cut) && !p.pieces.empty());
    const core::pattern::Material& material = reading.values.pattern.material;
    for (const core::pattern::Piece& piece : p.pieces) {
        fuzz::Require(Finite(piece.cut) && Finite(piece.sew));
        if (material.kind == core::pattern::MaterialKind::Sheet) {
            const double w = material.sheetWidth + 0.05, h = material.sheetHeight + 0.05;
            fuzz::Require((piece.width <= w && piece.length <= h) ||
                          (piece.width <= h && piece.length <= w));
        }
        if (material.kind == core::pattern::MaterialKind::Roll) {
            fuzz::Require(piece.width <= material.rollWidth + 0.05);
        }
    }
    fuzz::Require(std::isfinite(p.summary.massInAll) && std::isfinite(p.summary.areaInAll));
    return 0;
}
