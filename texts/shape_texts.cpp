// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/shape_texts.h"

#include "core/number_format.h"
#include "texts/detail/words.h"
#include "texts/setting_texts.h"

namespace texts {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Formen)
};

using detail::Fixed;
using detail::Shown;

}  // namespace

QString ShapeLine(const core::pattern::ShapeSettings& s, const core::Locale& locale) {
    using core::pattern::ShapeKind;
    const QString kind = ChoiceCaption(core::InputField::ShapeKind, static_cast<int>(s.kind));
    QString size;
    if (s.kind == ShapeKind::Sphere) {
        size = Words::tr("Radius %1 mm, ").arg(Shown(s.sphereRadius, locale));
    } else if (s.kind == ShapeKind::Natural) {
        switch (s.sizeKind) {
            case core::pattern::NaturalSize::Volume:
                size = Words::tr("Volumen %1 m³, ").arg(Shown(s.volume, locale));
                break;
            case core::pattern::NaturalSize::Height:
                size = Words::tr("Höhe %1 mm, ").arg(Shown(s.height, locale));
                break;
            case core::pattern::NaturalSize::Diameter:
                size = Words::tr("größter Durchmesser %1 mm, ").arg(Shown(s.diameter, locale));
                break;
        }
    }
    return Words::tr("Form: %1, %2Öffnungsradius %3 mm, Topradius %4 mm, %5 Bahnen")
        .arg(kind, size, Shown(s.openingRadius, locale), Shown(s.topRadius, locale),
             Shown(s.goreCount, locale));
}

QString ShapeSizesLine(const core::pattern::Shape& shape, const core::Locale& locale) {
    return Words::tr("Volumen %1 m³, Höhe %2 mm, größter Durchmesser %3 mm, Oberfläche %4 m²")
        .arg(Fixed(shape.Volume(), 2, locale), Fixed(shape.Height(), 0, locale),
             Fixed(2.0 * shape.MaxRadius(), 0, locale), Fixed(shape.Surface(), 2, locale));
}

QString AirLiftLine(const core::LiftConditions& c, const core::AirLift& lift,
                    const core::Locale& locale) {
    return Words::tr(
               "Auftrieb nach Normatmosphäre bei %1 °C außen, %2 °C innen, %3 m Höhe, "
               "%4 % Luftfeuchte: %5 kg")
        .arg(Shown(c.outsideTemperature, locale), Shown(c.insideTemperature, locale),
             Shown(c.altitude, locale), Shown(c.humidity, locale), Fixed(lift.lift, 2, locale));
}

QString ProfileProblem(const core::CalcError& problem, const core::Locale& locale) {
    const QString text = QString::fromStdString(problem.text).trimmed().left(60);
    if (problem.line > 0) {
        const QString line = Words::tr("Zeile %1: ").arg(problem.line);
        if (problem.kind == core::ErrorKind::Conversion) {
            return line + Words::tr("„%1“ ist kein Paar aus Radius und Höhe in mm.").arg(text);
        }
        if (text.isEmpty()) {
            return line + Words::tr("Das Profil hat nur %1 Punkte, es braucht mindestens %2.")
                              .arg(Shown(problem.value, locale), Shown(problem.limit, locale));
        }
        // A radius of 0 is the meridian touching the axis between its ends.
        if (problem.bound == core::RangeBound::Minimum && problem.value == 0) {
            return line + Words::tr(
                              "Bei „%1“ berührt das Profil die Achse; zwischen Öffnung und "
                              "Krone muss der Radius größer als 0 sein.")
                              .arg(text);
        }
        if (problem.bound == core::RangeBound::Minimum) {
            return line + Words::tr("Der Radius in „%1“ ist negativ.").arg(text);
        }
        return line + Words::tr("Der Punkt „%1“ steht zweimal hintereinander.").arg(text);
    }
    switch (problem.bound) {
        case core::RangeBound::Minimum:
            return Words::tr("Der Meridian des Profils ist mit %1 mm kürzer als %2 mm.")
                .arg(Fixed(problem.value, 1, locale), Shown(problem.limit, locale));
        case core::RangeBound::Maximum:
            return Words::tr("Der Meridian des Profils ist mit %1 mm länger als %2 mm.")
                .arg(Fixed(problem.value, 0, locale), Shown(problem.limit, locale));
        default:
            break;
    }
    return Words::tr(
        "Das Profil umschließt nichts: Es verlässt die Achse nicht oder steigt nicht an.");
}

}  // namespace texts
