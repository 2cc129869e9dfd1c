// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/setting_texts.h"

#include <cmath>

#include <QStringList>

#include "core/number_format.h"
#include "texts/detail/words.h"

namespace texts {
namespace {

using core::InputField;
using core::pattern::SettingRow;
using core::pattern::Unit;
using core::pattern::ValueKind;

// The texts below are looked up under the "Einstellungen" context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Einstellungen)
};
using detail::Shown;

// "500 mm", "20 g/m²", "999".
QString WithUnit(double value, Unit unit, const core::Locale& locale) {
    // A row without a unit, where UnitText is empty, gets the bare number with no trailing space.
    // For example, 999 with Unit::None gives "999", and 500 with Unit::Millimetre gives "500 mm".
    const QString u = UnitText(unit);
    return u.isEmpty() ? Shown(value, locale) : Shown(value, locale) + QLatin1Char(' ') + u;
}

// The caption without its unit in brackets: "Zugabe links".
QString Name(InputField id) {
    // The caption is cut at its first " [", so "Zugabe links [mm]" becomes "Zugabe links". A
    // caption without a bracket, such as "Schritte", stays whole.
    QString caption = SettingCaption(id);
    // The space is part of the search, so a translation must keep " [" before the unit or the unit
    // stays in the name.
    const qsizetype bracket = caption.indexOf(QStringLiteral(" ["));
    if (bracket >= 0) caption.truncate(bracket);
    return caption;
}

}  // namespace

// Each caption gives the setting's name and, where it has one, its unit in square brackets. Name
// relies on that layout to drop the unit for the help lines.
QString SettingCaption(InputField id) {
    switch (id) {
        case InputField::Steps:
            return Words::tr("Schritte");
        case InputField::AllowanceLeft:
            return Words::tr("Zugabe links [mm]");
        case InputField::AllowanceRight:
            return Words::tr("Zugabe rechts [mm]");
        case InputField::AllowanceBottom:
            return Words::tr("Zugabe unten [mm]");
        case InputField::AllowanceTop:
            return Words::tr("Zugabe oben [mm]");
        case InputField::WithTip:
            return Words::tr("mit Spitze");
        case InputField::HalfGore:
            return Words::tr("halbe Bahn (Stoffbruch)");
        case InputField::MaterialKind:
            return Words::tr("Material");
        case InputField::SheetWidth:
            return Words::tr("Bogenbreite [mm]");
        case InputField::SheetHeight:
            return Words::tr("Bogenhöhe [mm]");
        case InputField::RollWidth:
            return Words::tr("Rollenbreite [mm]");
        case InputField::Overlap:
            return Words::tr("Überlappung [mm]");
        case InputField::MassPerSquareMetre:
            return Words::tr("Flächengewicht [g/m²]");
        case InputField::PaperKind:
            return Words::tr("Papier");
        case InputField::PaperRollWidth:
            return Words::tr("Papierrolle Breite [mm]");
        case InputField::Margin:
            return Words::tr("Rand [mm]");
        case InputField::TileOverlap:
            return Words::tr("Überlappung der Seiten [mm]");
        case InputField::CornerStyle:
            //: How the allowance's outline goes round a corner.
            return Words::tr("Ecken");
        case InputField::DxfUnit:
            return Words::tr("DXF-Einheit");
        case InputField::OutsideTemperature:
            return Words::tr("Außen [°C]");
        case InputField::InsideTemperature:
            return Words::tr("Innen [°C]");
        case InputField::ShapeVolume:
            return Words::tr("Volumen [m³]");
        case InputField::ShapeHeight:
            return Words::tr("Höhe [mm]");
        case InputField::ShapeDiameter:
            return Words::tr("Größter Durchmesser [mm]");
        case InputField::Profile:
            return Words::tr("Eigenes Profil");
        case InputField::Altitude:
            return Words::tr("Starthöhe [m]");
        case InputField::Humidity:
            return Words::tr("Luftfeuchte [%]");
        case InputField::LayoutGap:
            return Words::tr("Abstand zwischen Stücken [mm]");
        case InputField::Selvedge:
            return Words::tr("Webkante [mm]");
        case InputField::LayoutTurn:
            //: Whether the layout may turn pieces.
            return Words::tr("Drehen");
        case InputField::ShapeKind:
            return Words::tr("Form");
        case InputField::ShapeSizeKind:
            return Words::tr("Größe nach");
        case InputField::ShapeSphereRadius:
            return Words::tr("Kugelradius R [mm]");
        case InputField::ShapeOpeningRadius:
            return Words::tr("Öffnungsradius r [mm]");
        case InputField::ShapeTopRadius:
            return Words::tr("Topradius E [mm]");
        case InputField::ShapeGores:
            return Words::tr("Bahnen");
        case InputField::ColourPlan:
            //: How the fabrics are spread over the panels before any is painted by hand.
            return Words::tr("Farbplan");
        case InputField::Fabrics:
            return Words::tr("Stoffe");
        case InputField::ColourGrid:
            return Words::tr("Farbplan von Hand");
        // These fields have no caption here. Like any value outside the enum, they fall through to
        // the empty text, and SettingMessage would then show empty quotes.
        case InputField::None:
        case InputField::Alpha:
        case InputField::OpeningRadius:
        case InputField::SphereRadius:
        case InputField::TopRadius:
        case InputField::GoreCount:
            break;
    }
    return {};
}

// The unit symbols aren't passed through tr(), so they read the same in every language.
QString UnitText(Unit unit) {
    switch (unit) {
        case Unit::None:
            return {};
        case Unit::Millimetre:
            return QStringLiteral("mm");
        case Unit::GramPerSquareMetre:
            return QStringLiteral("g/m²");
        case Unit::DegreeCelsius:
            return QStringLiteral("°C");
        case Unit::CubicMetre:
            return QStringLiteral("m³");
        case Unit::Metre:
            return QStringLiteral("m");
        case Unit::Percent:
            return QStringLiteral("%");
    }
    // Reached only for a value with no case, and it gives the same empty text as Unit::None.
    return {};
}

// The int is cast to the enum that belongs to the given field. Each block returns for a known
// value; an unknown value, or a field with no block, falls through to the table's own choice name
// at the end.
QString ChoiceCaption(InputField id, int value) {
    using core::pattern::MaterialKind;
    if (id == InputField::MaterialKind) {
        // If a switch doesn't return, control leaves the if-block and goes on to the later field
        // checks and the table lookup.
        switch (static_cast<MaterialKind>(value)) {
            case MaterialKind::None:
                //: No material chosen: each gore is one piece.
                return Words::tr("keins");
            case MaterialKind::Sheet:
                //: Material in separate sheets (such as tissue paper).
                return Words::tr("Bogen");
            case MaterialKind::Roll:
                //: Material from a roll; also the paper kind of a plotter roll.
                return Words::tr("Rolle");
        }
    }
    if (id == InputField::CornerStyle) {
        switch (static_cast<core::pattern::CornerStyle>(value)) {
            case core::pattern::CornerStyle::Miter:
                //: Corner style: mitred.
                return Words::tr("Gehrung");
            case core::pattern::CornerStyle::Square:
                //: Corner style: cut off square.
                return Words::tr("abgeschrägt");
            case core::pattern::CornerStyle::Round:
                return Words::tr("rund");
        }
    }
    // Of the DXF units only the inch gets a translated word. Every other unit takes its name from
    // the setting table below.
    if (id == InputField::DxfUnit &&
        static_cast<core::pattern::DxfUnit>(value) == core::pattern::DxfUnit::Inch) {
        //: The inch as the unit of DXF files.
        return Words::tr("Zoll");
    }
    if (id == InputField::LayoutTurn) {
        switch (static_cast<core::pattern::TurnMode>(value)) {
            case core::pattern::TurnMode::Material:
                return Words::tr("nach Material");
            case core::pattern::TurnMode::Only180:
                return Words::tr("nur 180°");
            case core::pattern::TurnMode::Also90:
                return Words::tr("auch 90°");
        }
    }
    if (id == InputField::ShapeKind) {
        switch (static_cast<core::pattern::ShapeKind>(value)) {
            case core::pattern::ShapeKind::Design:
                return Words::tr("Entwurf (Kegel und Kugel)");
            case core::pattern::ShapeKind::Sphere:
                return Words::tr("Kugel");
            case core::pattern::ShapeKind::Natural:
                return Words::tr("Natürliche Form");
            case core::pattern::ShapeKind::Profile:
                return Words::tr("Eigenes Profil");
        }
    }
    if (id == InputField::ShapeSizeKind) {
        switch (static_cast<core::pattern::NaturalSize>(value)) {
            case core::pattern::NaturalSize::Volume:
                return Words::tr("Volumen");
            case core::pattern::NaturalSize::Height:
                return Words::tr("Höhe");
            case core::pattern::NaturalSize::Diameter:
                return Words::tr("Durchmesser");
        }
    }
    if (id == InputField::ColourPlan) {
        switch (static_cast<core::pattern::ColourPattern>(value)) {
            case core::pattern::ColourPattern::Single:
                return Words::tr("ein Stoff");
            case core::pattern::ColourPattern::Gores:
                return Words::tr("Bahnen im Wechsel");
            case core::pattern::ColourPattern::Rings:
                return Words::tr("Ringe");
            case core::pattern::ColourPattern::Checker:
                return Words::tr("Schachbrett");
            case core::pattern::ColourPattern::Diagonal:
                return Words::tr("diagonal");
        }
    }
    // The range check keeps a negative or too large value from indexing past kPaperKinds. Such a
    // value goes on to the table lookup below.
    if (id == InputField::PaperKind && value >= 0 &&
        static_cast<std::size_t>(value) < core::pattern::kPaperKinds.size()) {
        const core::pattern::PaperKindRow& paper =
            core::pattern::kPaperKinds[static_cast<std::size_t>(value)];
        // A row that isn't a standard format is named "Rolle", the same word as the roll material.
        // Standard formats keep the name stored in the table, untranslated.
        if (!paper.standard()) return Words::tr("Rolle");
        return QString::fromLatin1(paper.name.data(), static_cast<qsizetype>(paper.name.size()));
    }
    // Every case not handled above shows the choice name stored in the setting table, read as
    // UTF-8 and not translated.
    const SettingRow& row = core::pattern::RowOf(id);
    const std::string_view name = core::pattern::ChoiceName(row, value);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The reason is chosen first by the error's kind, then by the row's kind and whether it takes
// whole numbers, and last by the bound that was broken.
QString ProblemReason(const core::CalcError& problem, const core::Locale& locale) {
    if (problem.kind == core::ErrorKind::Conversion) return Words::tr("keine Zahl");
    // Any kind other than Conversion and OutOfRange gets the general "nicht verwendbar", with no
    // bound named.
    if (problem.kind != core::ErrorKind::OutOfRange) return Words::tr("nicht verwendbar");
    const SettingRow& row = core::pattern::RowOf(problem.field);
    // A choice has no numeric range to name, so the text only says the value matches none of its
    // choices.
    if (row.kind == ValueKind::Choice) return Words::tr("keine der möglichen Angaben");
    // Whole-number rows always name both bounds, whichever one was broken; BoundsText uses the
    // same words.
    if (row.whole) {
        return Words::tr("ganze Zahl von %1 bis %2")
            .arg(Shown(row.lower, locale), Shown(row.upper, locale));
    }
    // A natural shape's size is reachable up to a limit that the mouth sets, a number of
    // many digits: shown to 1/100, rounded to the side that can be built.
    const bool reached = problem.field == InputField::ShapeVolume ||
                         problem.field == InputField::ShapeHeight ||
                         problem.field == InputField::ShapeDiameter;
    switch (problem.bound) {
        case core::RangeBound::Minimum: {
            // A minimum of exactly zero is worded as "not negative" rather than "mindestens 0".
            if (problem.limit == 0) return Words::tr("darf nicht negativ sein");
            // Rounding up keeps the shown minimum inside the range. A limit of 1.23456 becomes
            // ceil(123.456)/100 = 1.24, a value that is accepted, whereas 1.23 would still be
            // refused.
            const double limit = reached ? std::ceil(problem.limit * 100) / 100 : problem.limit;
            return Words::tr("mindestens %1").arg(WithUnit(limit, row.unit, locale));
        }
        case core::RangeBound::Maximum: {
            // In the same way the maximum rounds down, so 7.899 becomes floor(789.9)/100 = 7.89,
            // the largest shown value that is still accepted.
            const double limit = reached ? std::floor(problem.limit * 100) / 100 : problem.limit;
            return Words::tr("höchstens %1").arg(WithUnit(limit, row.unit, locale));
        }
        // A range error with neither a minimum nor a maximum skips the switch and is worded below
        // as a piece that does not fit.
        case core::RangeBound::None:
        case core::RangeBound::Whole:
            break;
    }
    // For the selvedge, the refused value is the one that is too wide, since it leaves too little
    // cloth between the two edges.
    if (problem.field == InputField::Selvedge) {
        return Words::tr(
            "zu breit: zwischen den Webkanten passt kein Stück mit Zugaben und "
            "Überlappung");
    }
    // Every other range error without a bound is read as a width too small to hold one piece.
    return Words::tr("zu klein für ein Stück mit Zugaben und Überlappung");
}

// The text the user typed comes first. Without one, an out-of-range error shows its number in the
// locale, and every other kind shows nothing.
QString ProblemValue(const core::CalcError& problem, const core::Locale& locale) {
    if (!problem.text.empty()) return QString::fromStdString(problem.text);
    if (problem.kind == core::ErrorKind::OutOfRange) return Shown(problem.value, locale);
    return {};
}

// The caption keeps its bracketed unit here. Where ProblemValue is empty, the space before the
// colon remains, for example "„Schritte“ : keine Zahl."
QString SettingMessage(const core::CalcError& problem, const core::Locale& locale) {
    return Words::tr("„%1“ %2: %3.")
        .arg(SettingCaption(problem.field), ProblemValue(problem, locale),
             ProblemReason(problem, locale));
}

// Only the upper bound carries the unit, so a millimetre row from 5 to 60 reads "5 bis 60 mm".
// Whole-number rows show no unit at all.
QString BoundsText(const SettingRow& row, const core::Locale& locale) {
    if (row.whole) {
        return Words::tr("ganze Zahl von %1 bis %2")
            .arg(Shown(row.lower, locale), Shown(row.upper, locale));
    }
    //: A range: lower bound to upper bound with its unit.
    return Words::tr("%1 bis %2")
        .arg(Shown(row.lower, locale), WithUnit(row.upper, row.unit, locale));
}

// A choice row keeps its default as a number. Cast to int, that number selects the choice whose
// table name is shown untranslated. Every other row shows the number itself in the locale.
QString DefaultText(const SettingRow& row, const core::Locale& locale) {
    if (row.kind == ValueKind::Choice) {
        const std::string_view name =
            core::pattern::ChoiceName(row, static_cast<int>(row.fallback));
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return Shown(row.fallback, locale);
}

// The help line is built from Name, which has no unit, followed by either the list of choices or
// the bounds, and ends with the default.
QString OptionHelp(const SettingRow& row, const core::Locale& locale) {
    if (row.kind == ValueKind::Choice) {
        QStringList names;
        // The choice names are listed untranslated, in the table's order and joined by ", ". So
        // two choices a and b with default a read "Name: a, b (Vorgabe a)."
        for (const auto& choice : row.choices) {
            names << QString::fromUtf8(choice.name.data(),
                                       static_cast<qsizetype>(choice.name.size()));
        }
        return Words::tr("%1: %2 (Vorgabe %3).")
            .arg(Name(row.id), names.join(QStringLiteral(", ")), DefaultText(row, locale));
    }
    // For example, a millimetre row with bounds 0 and 500 and default 20 reads "Zugabe links, 0
    // bis 500 mm (Vorgabe 20)."
    return Words::tr("%1, %2 (Vorgabe %3).")
        .arg(Name(row.id), BoundsText(row, locale), DefaultText(row, locale));
}

}  // namespace texts
