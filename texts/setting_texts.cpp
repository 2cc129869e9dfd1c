// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/setting_texts.h"

#include <QStringList>

#include "core/number_format.h"
#include "texts/detail/words.h"

namespace texts {
namespace {

using core::InputField;
using core::pattern::SettingRow;
using core::pattern::Unit;
using core::pattern::ValueKind;

constexpr detail::Words Tr{"Einstellungen"};
using detail::Shown;

// "500 mm", "20 g/m²", "999".
QString WithUnit(double value, Unit unit, const core::Locale& locale) {
    const QString u = UnitText(unit);
    return u.isEmpty() ? Shown(value, locale) : Shown(value, locale) + QLatin1Char(' ') + u;
}

// The caption without its unit in brackets: "Zugabe links".
QString Name(InputField id) {
    QString caption = SettingCaption(id);
    const qsizetype bracket = caption.indexOf(QStringLiteral(" ["));
    if (bracket >= 0) caption.truncate(bracket);
    return caption;
}

}  // namespace

QString SettingCaption(InputField id) {
    switch (id) {
        case InputField::Steps:
            return Tr("Schritte");
        case InputField::AllowanceLeft:
            return Tr("Zugabe links [mm]");
        case InputField::AllowanceRight:
            return Tr("Zugabe rechts [mm]");
        case InputField::AllowanceBottom:
            return Tr("Zugabe unten [mm]");
        case InputField::AllowanceTop:
            return Tr("Zugabe oben [mm]");
        case InputField::WithTip:
            return Tr("mit Spitze");
        case InputField::HalfGore:
            return Tr("halbe Bahn (Stoffbruch)");
        case InputField::MaterialKind:
            return Tr("Material");
        case InputField::SheetWidth:
            return Tr("Bogenbreite [mm]");
        case InputField::SheetHeight:
            return Tr("Bogenhöhe [mm]");
        case InputField::RollWidth:
            return Tr("Rollenbreite [mm]");
        case InputField::Overlap:
            return Tr("Überlappung [mm]");
        case InputField::MassPerSquareMetre:
            return Tr("Flächengewicht [g/m²]");
        case InputField::PaperKind:
            return Tr("Papier");
        case InputField::PaperRollWidth:
            return Tr("Papierrolle Breite [mm]");
        case InputField::Margin:
            return Tr("Rand [mm]");
        case InputField::TileOverlap:
            return Tr("Überlappung der Seiten [mm]");
        case InputField::CornerStyle:
            return Tr("Ecken");
        case InputField::DxfUnit:
            return Tr("DXF-Einheit");
        case InputField::OutsideTemperature:
            return Tr("Außen [°C]");
        case InputField::InsideTemperature:
            return Tr("Innen [°C]");
        case InputField::ShapeVolume:
            return Tr("Volumen [m³]");
        case InputField::ShapeHeight:
            return Tr("Höhe [mm]");
        case InputField::ShapeDiameter:
            return Tr("Größter Durchmesser [mm]");
        case InputField::Profile:
            return Tr("Eigenes Profil");
        case InputField::Altitude:
            return Tr("Starthöhe [m]");
        case InputField::Humidity:
            return Tr("Luftfeuchte [%]");
        case InputField::LayoutGap:
            return Tr("Abstand zwischen Stücken [mm]");
        case InputField::Selvedge:
            return Tr("Webkante [mm]");
        case InputField::LayoutTurn:
            return Tr("Drehen");
        case InputField::ShapeKind:
            return Tr("Form");
        case InputField::ShapeSizeKind:
            return Tr("Größe nach");
        case InputField::ShapeSphereRadius:
            return Tr("Kugelradius R [mm]");
        case InputField::ShapeOpeningRadius:
            return Tr("Öffnungsradius r [mm]");
        case InputField::ShapeTopRadius:
            return Tr("Topradius E [mm]");
        case InputField::ShapeGores:
            return Tr("Bahnen");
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
    return {};
}

QString ChoiceCaption(InputField id, int value) {
    using core::pattern::MaterialKind;
    using core::pattern::PaperKind;
    if (id == InputField::MaterialKind) {
        switch (static_cast<MaterialKind>(value)) {
            case MaterialKind::None:
                return Tr("keins");
            case MaterialKind::Sheet:
                return Tr("Bogen");
            case MaterialKind::Roll:
                return Tr("Rolle");
        }
    }
    if (id == InputField::CornerStyle) {
        switch (static_cast<core::pattern::CornerStyle>(value)) {
            case core::pattern::CornerStyle::Miter:
                return Tr("Gehrung");
            case core::pattern::CornerStyle::Square:
                return Tr("abgeschrägt");
            case core::pattern::CornerStyle::Round:
                return Tr("rund");
        }
    }
    if (id == InputField::DxfUnit &&
        static_cast<core::pattern::DxfUnit>(value) == core::pattern::DxfUnit::Inch) {
        return Tr("Zoll");
    }
    if (id == InputField::LayoutTurn) {
        switch (static_cast<core::pattern::TurnMode>(value)) {
            case core::pattern::TurnMode::Material:
                return Tr("nach Material");
            case core::pattern::TurnMode::Only180:
                return Tr("nur 180°");
            case core::pattern::TurnMode::Also90:
                return Tr("auch 90°");
        }
    }
    if (id == InputField::ShapeKind) {
        switch (static_cast<core::pattern::ShapeKind>(value)) {
            case core::pattern::ShapeKind::Design:
                return Tr("Entwurf (Kegel und Kugel)");
            case core::pattern::ShapeKind::Sphere:
                return Tr("Kugel");
            case core::pattern::ShapeKind::Natural:
                return Tr("Natürliche Form");
            case core::pattern::ShapeKind::Profile:
                return Tr("Eigenes Profil");
        }
    }
    if (id == InputField::ShapeSizeKind) {
        switch (static_cast<core::pattern::NaturalSize>(value)) {
            case core::pattern::NaturalSize::Volume:
                return Tr("Volumen");
            case core::pattern::NaturalSize::Height:
                return Tr("Höhe");
            case core::pattern::NaturalSize::Diameter:
                return Tr("Durchmesser");
        }
    }
    if (id == InputField::PaperKind) {
        if (static_cast<PaperKind>(value) == PaperKind::Roll) return Tr("Rolle");
        if (static_cast<PaperKind>(value) == PaperKind::Letter) return QStringLiteral("Letter");
    }
    const SettingRow& row = core::pattern::RowOf(id);
    const std::string_view name = core::pattern::ChoiceName(row, value);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString ProblemReason(const core::CalcError& problem, const core::Locale& locale) {
    if (problem.kind == core::ErrorKind::Conversion) return Tr("keine Zahl");
    if (problem.kind != core::ErrorKind::OutOfRange) return Tr("nicht verwendbar");
    const SettingRow& row = core::pattern::RowOf(problem.field);
    if (row.kind == ValueKind::Choice) return Tr("keine der möglichen Angaben");
    if (row.whole) {
        return Tr("ganze Zahl von %1 bis %2")
            .arg(Shown(row.lower, locale), Shown(row.upper, locale));
    }
    switch (problem.bound) {
        case core::RangeBound::Minimum:
            if (problem.limit == 0) return Tr("darf nicht negativ sein");
            return Tr("mindestens %1").arg(WithUnit(problem.limit, row.unit, locale));
        case core::RangeBound::Maximum:
            return Tr("höchstens %1").arg(WithUnit(problem.limit, row.unit, locale));
        case core::RangeBound::None:
        case core::RangeBound::Whole:
            break;
    }
    if (problem.field == InputField::Selvedge) {
        return Tr(
            "zu breit: zwischen den Webkanten passt kein Stück mit Zugaben und "
            "Überlappung");
    }
    return Tr("zu klein für ein Stück mit Zugaben und Überlappung");
}

QString ProblemValue(const core::CalcError& problem, const core::Locale& locale) {
    if (!problem.text.empty()) return QString::fromStdString(problem.text);
    if (problem.kind == core::ErrorKind::OutOfRange) return Shown(problem.value, locale);
    return {};
}

QString SettingMessage(const core::CalcError& problem, const core::Locale& locale) {
    return Tr("„%1“ %2: %3.")
        .arg(SettingCaption(problem.field), ProblemValue(problem, locale),
             ProblemReason(problem, locale));
}

QString BoundsText(const SettingRow& row, const core::Locale& locale) {
    if (row.whole) {
        return Tr("ganze Zahl von %1 bis %2")
            .arg(Shown(row.lower, locale), Shown(row.upper, locale));
    }
    return Tr("%1 bis %2").arg(Shown(row.lower, locale), WithUnit(row.upper, row.unit, locale));
}

QString DefaultText(const SettingRow& row, const core::Locale& locale) {
    if (row.kind == ValueKind::Choice) {
        const std::string_view name =
            core::pattern::ChoiceName(row, static_cast<int>(row.fallback));
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return Shown(row.fallback, locale);
}

QString OptionHelp(const SettingRow& row, const core::Locale& locale) {
    if (row.kind == ValueKind::Choice) {
        QStringList names;
        for (const auto& choice : row.choices) {
            names << QString::fromUtf8(choice.name.data(),
                                       static_cast<qsizetype>(choice.name.size()));
        }
        return Tr("%1: %2 (Vorgabe %3).")
            .arg(Name(row.id), names.join(QStringLiteral(", ")), DefaultText(row, locale));
    }
    return Tr("%1, %2 (Vorgabe %3).")
        .arg(Name(row.id), BoundsText(row, locale), DefaultText(row, locale));
}

}  // namespace texts
