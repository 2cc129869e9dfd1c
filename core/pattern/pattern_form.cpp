// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/pattern_form.h"
#include "core/detail/failure.h"
#include "core/detail/number_parse.h"

#include <cmath>
#include <optional>

#include "core/number_format.h"

namespace core {
using namespace core::detail;

namespace {

using pattern::MaterialKind;
using pattern::PaperKind;

// Bounds that keep every length far inside the pattern's integer micrometre grid and every
// page count sensible; a builder never needs more.
constexpr double kMaxAllowance = 500.0;
constexpr double kMaxMaterial = 100000.0;  // 100 m
constexpr double kMaxPaperMargin = 100.0;
constexpr double kAbsoluteZero = -273.0;

class Reader {
  public:
    Reader(const Locale& locale, std::vector<FieldProblem>& problems)
        : locale_(locale), problems_(problems) {}

    std::optional<double> Number(const std::string& text, PatternField field) {
        const Result<double> value =
            Capture([&] { return NumberFromText(text, locale_, InputField::None); });
        if (!value.ok()) {
            problems_.push_back({field, "keine Zahl"});
            return std::nullopt;
        }
        return value.value();
    }

    // A value from 0 (included when `zeroAllowed`) up to `max`.
    double Length(const std::string& text, PatternField field, bool zeroAllowed, double max,
                  double fallback, const char* unit = "mm") {
        const std::optional<double> value = Number(text, field);
        if (!value) return fallback;
        if (*value < 0) return Problem(field, "darf nicht negativ sein", fallback);
        if (*value == 0 && !zeroAllowed) return Problem(field, "muss größer als 0 sein", fallback);
        if (*value > max) {
            return Problem(field, "höchstens " + DisplayText(max, locale_) + " " + unit, fallback);
        }
        return *value;
    }

    double Temperature(const std::string& text, PatternField field, double fallback) {
        const std::optional<double> value = Number(text, field);
        if (!value) return fallback;
        if (*value <= kAbsoluteZero) {
            return Problem(field, "muss über " + DisplayText(kAbsoluteZero, locale_) + " °C liegen",
                           fallback);
        }
        if (*value > 1000) return Problem(field, "höchstens 1000 °C", fallback);
        return *value;
    }

    double Steps(const std::string& text, double fallback) {
        const std::optional<double> value = Number(text, PatternField::Steps);
        if (!value) return fallback;
        if (*value < 1 || *value > 999 || std::floor(*value) != *value) {
            return Problem(PatternField::Steps, "ganze Zahl von 1 bis 999", fallback);
        }
        return *value;
    }

  private:
    double Problem(PatternField field, std::string reason, double fallback) {
        problems_.push_back({field, std::move(reason)});
        return fallback;
    }

    const Locale& locale_;
    std::vector<FieldProblem>& problems_;
};

}  // namespace

PatternFormReading ReadPatternForm(const PatternFormTexts& t, const Locale& locale) {
    PatternFormReading out;
    Reader read(locale, out.problems);
    pattern::PatternSettings& p = out.values.pattern;
    pattern::PaperSettings& paper = out.values.paper;

    p.steps = read.Steps(t.steps, p.steps);
    p.allowances.left = read.Length(t.allowanceLeft, PatternField::AllowanceLeft, true,
                                    kMaxAllowance, p.allowances.left);
    p.allowances.right = read.Length(t.allowanceRight, PatternField::AllowanceRight, true,
                                     kMaxAllowance, p.allowances.right);
    p.allowances.bottom = read.Length(t.allowanceBottom, PatternField::AllowanceBottom, true,
                                      kMaxAllowance, p.allowances.bottom);
    // The upper allowance only counts without the tip; a bad text is still marked.
    p.allowances.top = read.Length(t.allowanceTop, PatternField::AllowanceTop, true, kMaxAllowance,
                                   p.allowances.top);
    p.withTip = t.withTip;
    p.halfGore = t.halfGore;

    p.material.kind = t.material;
    if (t.material == MaterialKind::Sheet) {
        p.material.sheetWidth = read.Length(t.sheetWidth, PatternField::SheetWidth, false,
                                            kMaxMaterial, p.material.sheetWidth);
        p.material.sheetHeight = read.Length(t.sheetHeight, PatternField::SheetHeight, false,
                                             kMaxMaterial, p.material.sheetHeight);
    } else if (t.material == MaterialKind::Roll) {
        p.material.rollWidth = read.Length(t.rollWidth, PatternField::RollWidth, false,
                                           kMaxMaterial, p.material.rollWidth);
    }
    if (t.material != MaterialKind::None) {
        p.material.overlap =
            read.Length(t.overlap, PatternField::Overlap, true, kMaxAllowance, p.material.overlap);
    }
    p.material.massPerSquareMetre =
        read.Length(t.massPerSquareMetre, PatternField::MassPerSquareMetre, false, 10000,
                    p.material.massPerSquareMetre, "g/m²");

    paper.kind = t.paper;
    if (t.paper == PaperKind::Roll) {
        paper.rollWidth = read.Length(t.paperRollWidth, PatternField::PaperRollWidth, false,
                                      kMaxMaterial, paper.rollWidth);
    }
    paper.margin = read.Length(t.margin, PatternField::Margin, true, kMaxPaperMargin, paper.margin);
    paper.tileOverlap = read.Length(t.tileOverlap, PatternField::TileOverlap, true, kMaxPaperMargin,
                                    paper.tileOverlap);
    if (t.paper == PaperKind::Roll && paper.rollWidth <= 2 * paper.margin) {
        out.problems.push_back({PatternField::PaperRollWidth, "schmaler als die zwei Ränder"});
    }

    LiftTemperatures& temps = out.values.temperatures;
    temps.outside =
        read.Temperature(t.outsideTemperature, PatternField::OutsideTemperature, temps.outside);
    temps.inside =
        read.Temperature(t.insideTemperature, PatternField::InsideTemperature, temps.inside);
    return out;
}

PatternFormTexts PatternFormTextsOf(const PatternFormValues& v, const Locale& locale) {
    auto text = [&](double value) { return DisplayText(value, locale); };
    PatternFormTexts t;
    const pattern::PatternSettings& p = v.pattern;
    t.steps = text(p.steps);
    t.allowanceLeft = text(p.allowances.left);
    t.allowanceRight = text(p.allowances.right);
    t.allowanceBottom = text(p.allowances.bottom);
    t.allowanceTop = text(p.allowances.top);
    t.withTip = p.withTip;
    t.halfGore = p.halfGore;
    t.material = p.material.kind;
    t.sheetWidth = text(p.material.sheetWidth);
    t.sheetHeight = text(p.material.sheetHeight);
    t.rollWidth = text(p.material.rollWidth);
    t.overlap = text(p.material.overlap);
    t.massPerSquareMetre = text(p.material.massPerSquareMetre);
    t.paper = v.paper.kind;
    t.paperRollWidth = text(v.paper.rollWidth);
    t.margin = text(v.paper.margin);
    t.tileOverlap = text(v.paper.tileOverlap);
    t.outsideTemperature = text(v.temperatures.outside);
    t.insideTemperature = text(v.temperatures.inside);
    return t;
}

}  // namespace core
