// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's settings as typed, read into the pattern's settings, the paper and
// the lift temperatures. Every field that cannot be used is named with a German reason, so
// that the window can mark it while the user types and keep its last good state.

#include <string>
#include <vector>

#include "core/locale.h"
#include "core/pattern/paper_settings.h"
#include "core/pattern/pattern_settings.h"
#include "core/pattern/pattern_summary.h"

namespace core {

enum class PatternField {
    Steps,
    AllowanceLeft,
    AllowanceRight,
    AllowanceBottom,
    AllowanceTop,
    SheetWidth,
    SheetHeight,
    RollWidth,
    Overlap,
    MassPerSquareMetre,
    PaperRollWidth,
    Margin,
    TileOverlap,
    OutsideTemperature,
    InsideTemperature,
};

struct PatternFormTexts {
    std::string steps = "20";
    std::string allowanceLeft = "10";
    std::string allowanceRight = "10";
    std::string allowanceBottom = "10";
    std::string allowanceTop = "10";
    bool withTip = true;
    bool halfGore = false;
    pattern::MaterialKind material = pattern::MaterialKind::None;
    std::string sheetWidth = "500";
    std::string sheetHeight = "750";
    std::string rollWidth = "1500";
    std::string overlap = "15";
    std::string massPerSquareMetre = "20";
    pattern::PaperKind paper = pattern::PaperKind::A4;
    std::string paperRollWidth = "914";
    std::string margin = "10";
    std::string tileOverlap = "10";
    std::string outsideTemperature = "20";
    std::string insideTemperature = "80";
};

struct PatternFormValues {
    pattern::PatternSettings pattern;
    pattern::PaperSettings paper;
    LiftTemperatures temperatures;
};

struct FieldProblem {
    PatternField field;
    std::string reason;  // "keine Zahl", "darf nicht negativ sein", …
};

struct PatternFormReading {
    PatternFormValues values;  // complete only where `problems` is empty
    std::vector<FieldProblem> problems;
};

// Numbers in the user's locale. Fields of a material or paper not chosen are not read.
PatternFormReading ReadPatternForm(const PatternFormTexts& texts, const Locale& locale);

// The texts that show `values` (the user's separator), for a window taking a saved design.
PatternFormTexts PatternFormTextsOf(const PatternFormValues& values, const Locale& locale);

}  // namespace core
