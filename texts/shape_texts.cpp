// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/shape_texts.h"

#include <utility>

#include "core/number_format.h"
#include "core/pattern/shapes.h"
#include "io/visible_text.h"
#include "texts/detail/words.h"
#include "texts/setting_texts.h"

namespace texts {

namespace {

// Words only carries tr() for the translation context "Formen", so every phrase in this file is
// looked up and translated under that context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Formen)
};

using detail::Fixed;
using detail::Shown;

}  // namespace

// The size part stays empty for any kind other than Sphere and Natural, so %2 then adds nothing
// and the line runs straight from the kind to the opening radius; that is why each size phrase
// ends in ", ".
QString ShapeLine(const core::pattern::ShapeSettings& s, const core::Locale& locale) {
    using core::pattern::ShapeKind;
    // The kind's caption comes from the same choice list as the shape-kind input field, passed the
    // enum's int value, so the title block and the input use the same wording.
    const QString kind = ChoiceCaption(core::InputField::ShapeKind, static_cast<int>(s.kind));
    QString size;
    if (s.kind == ShapeKind::Sphere) {
        size = Words::tr("Radius %1 mm, ").arg(Shown(s.sphereRadius, locale));
    } else if (s.kind == ShapeKind::Natural) {
        // A natural shape names only the one size that was chosen to fix it; the switch has no
        // default, so a NaturalSize value outside these three leaves size empty.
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
    // Example: a Sphere with radius 1500, opening radius 0, top radius 0 and 12 gores gives "Form:
    // <caption>, Radius 1500 mm, Öffnungsradius 0 mm, Topradius 0 mm, 12 Bahnen", each number
    // formatted by Shown for the locale.
    return Words::tr("Form: %1, %2Öffnungsradius %3 mm, Topradius %4 mm, %5 Bahnen")
        .arg(kind, size, Shown(s.openingRadius, locale), Shown(s.topRadius, locale),
             Shown(s.goreCount, locale));
}

// The diameter is twice MaxRadius; volume and surface are passed to Fixed with 2, height and
// diameter with 0, so a change to these digits must be made in both returns below.
QString ShapeSizesLine(const core::pattern::Shape& shape, const core::Locale& locale) {
    // The design's own "Höhe" runs from where the basket ropes meet; the pattern's from the
    // mouth's plane.
    if (dynamic_cast<const core::pattern::DesignShape*>(&shape) != nullptr) {
        // This branch differs from the other only in the height's wording; the numbers come from
        // the same calls on Shape.
        return Words::tr(
                   "Volumen %1 m³, Höhe ohne Korbseile %2 mm, größter Durchmesser %3 mm, "
                   "Oberfläche %4 m²")
            .arg(Fixed(shape.Volume(), 2, locale), Fixed(shape.Height(), 0, locale),
                 Fixed(2.0 * shape.MaxRadius(), 0, locale), Fixed(shape.Surface(), 2, locale));
    }
    return Words::tr("Volumen %1 m³, Höhe %2 mm, größter Durchmesser %3 mm, Oberfläche %4 m²")
        .arg(Fixed(shape.Volume(), 2, locale), Fixed(shape.Height(), 0, locale),
             Fixed(2.0 * shape.MaxRadius(), 0, locale), Fixed(shape.Surface(), 2, locale));
}

QString AirLiftLine(const core::LiftConditions& c, const core::AirLift& lift,
                    const core::Locale& locale) {
    // The lone "%" after %4 has no digit after it, so arg leaves it as a literal percent sign;
    // only the lift itself goes through Fixed with 2, while the four conditions are formatted by
    // Shown.
    return Words::tr(
               "Auftrieb nach Normatmosphäre bei %1 °C außen, %2 °C innen, %3 m Höhe, "
               "%4 % Luftfeuchte: %5 kg")
        .arg(Shown(c.outsideTemperature, locale), Shown(c.insideTemperature, locale),
             Shown(c.altitude, locale), Shown(c.humidity, locale), Fixed(lift.lift, 2, locale));
}

namespace {

// Where in the profile: a line of its file, or a point of a design's list.
QString Place(ProfilePlace place, int number) {
    // Names the same place as PlacePrefix, but without the ": ", for use inside a sentence that
    // names two places.
    return place == ProfilePlace::Line ? Words::tr("Zeile %1").arg(number)
                                       : Words::tr("Punkt %1").arg(number);
}

// "Zeile 3: " before a problem of one line.
QString PlacePrefix(ProfilePlace place, int number) {
    return place == ProfilePlace::Line ? Words::tr("Zeile %1: ").arg(number)
                                       : Words::tr("Punkt %1: ").arg(number);
}

// The problem's sentence, and whether it starts with the place of one line.
std::pair<QString, bool> Problem(const core::CalcError& problem, const core::Locale& locale,
                                 ProfilePlace place) {
    using core::ProfileFault;
    // A line's text or a design's point as the file gave it: control characters shown, long
    // numbers cut.
    const QString text = io::VisibleText(QString::fromStdString(problem.text).trimmed());
    // All three place texts are built before the switch, though each case uses at most two: prefix
    // and first name problem.line, second names problem.otherLine.
    const QString prefix = PlacePrefix(place, problem.line);
    const QString first = Place(place, problem.line);
    const QString second = Place(place, problem.otherLine);
    // The bool tells whether the sentence starts with the place of one line. Cases about one line
    // return true with the prefix; cases naming two places or the whole profile return false, and
    // ProfileMessage picks its separator from it.
    switch (problem.profileFault) {
        case ProfileFault::NotPair:
            return {prefix + Words::tr("„%1“ ist kein Paar aus Radius und Höhe in mm.").arg(text),
                    true};
        case ProfileFault::TooFew: {
            const QString fewest = Shown(problem.limit, locale);
            // value is the number of points found and limit the fewest needed; 0 and 1 get their
            // own wording, for example value 1 and limit 3 give "…nur einen Punkt, es braucht
            // mindestens 3.", and value 2 gives "…nur 2 Punkte…".
            if (problem.value == 0) {
                return {
                    Words::tr("Das Profil hat keinen Punkt, es braucht mindestens %1.").arg(fewest),
                    false};
            }
            if (problem.value == 1) {
                return {Words::tr("Das Profil hat nur einen Punkt, es braucht mindestens %1.")
                            .arg(fewest),
                        false};
            }
            return {Words::tr("Das Profil hat nur %1 Punkte, es braucht mindestens %2.")
                        .arg(Shown(problem.value, locale), fewest),
                    false};
        }
        case ProfileFault::NegativeRadius:
            return {prefix + Words::tr("Der Radius in „%1“ ist negativ.").arg(text), true};
        case ProfileFault::Repeated:
            return {prefix + Words::tr("Der Punkt „%1“ steht zweimal hintereinander.").arg(text),
                    true};
        case ProfileFault::OnAxis:
            return {
                prefix + Words::tr("Bei „%1“ berührt das Profil die Achse; zwischen Öffnung und "
                                   "Krone muss der Radius größer als 0 sein.")
                             .arg(text),
                true};
        // Crosses, Touches, RunsBack and MeetsCrown name two segments by their starting places,
        // problem.line and problem.otherLine, so they carry no prefix and return false.
        case ProfileFault::Crosses:
            return {Words::tr("Die Strecke ab %1 zum nächsten Punkt kreuzt die Strecke ab %2; ein "
                              "Meridian darf sich nicht selbst kreuzen.")
                        .arg(first, second),
                    false};
        case ProfileFault::Touches:
            return {Words::tr("Die Strecke ab %1 zum nächsten Punkt berührt die Strecke ab %2; ein "
                              "Meridian darf sich nicht selbst berühren.")
                        .arg(first, second),
                    false};
        case ProfileFault::RunsBack:
            return {
                Words::tr("Die Strecke ab %1 zum nächsten Punkt liegt auf der Strecke ab %2; ein "
                          "Meridian darf nicht über sich selbst zurücklaufen.")
                    .arg(first, second),
                false};
        case ProfileFault::MeetsCrown:
            return {Words::tr(
                        "Die Strecke ab %1 zum nächsten Punkt trifft die Linie, mit der die Krone "
                        "das Profil ab %2 waagrecht zur Achse schließt.")
                        .arg(first, second),
                    false};
        case ProfileFault::SwingsToAxis:
            return {
                Words::tr("Zwischen %1 und %2 schwingt die geglättete Linie bis an die Achse; ein "
                          "Punkt mehr dazwischen oder ein größerer Radius hält sie davon fern.")
                    .arg(first, second),
                false};
        // The measured length passes through Fixed and then VisibleText: with 1 for a meridian
        // that is too short and 0 for one that is too long. The limit goes through Shown.
        case ProfileFault::TooShort:
            return {Words::tr("Der Meridian des Profils ist mit %1 mm kürzer als %2 mm.")
                        .arg(io::VisibleText(Fixed(problem.value, 1, locale)),
                             Shown(problem.limit, locale)),
                    false};
        case ProfileFault::TooLong:
            return {Words::tr("Der Meridian des Profils ist mit %1 mm länger als %2 mm.")
                        .arg(io::VisibleText(Fixed(problem.value, 0, locale)),
                             Shown(problem.limit, locale)),
                    false};
        case ProfileFault::None:
        case ProfileFault::EnclosesNothing:
            break;
    }
    // Reached for None, EnclosesNothing and any fault value not listed in the switch, so Problem
    // always returns a sentence.
    return {Words::tr(
                "Das Profil umschließt nichts: Es verlässt die Achse nicht oder steigt nicht an."),
            false};
}

}  // namespace

// Drops the bool; a one-line problem still begins with its own "Zeile 3: " prefix.
QString ProfileProblem(const core::CalcError& problem, const core::Locale& locale,
                       ProfilePlace place) {
    return Problem(problem, locale, place).first;
}

QString ProfileMessage(const QString& source, const core::CalcError& problem,
                       const core::Locale& locale, ProfilePlace place) {
    // A placed sentence already starts with its place, so it follows the source after a comma; a
    // problem of the whole profile follows a colon, e.g. "--profile „a.csv“: Das Profil hat nur 2
    // Punkte, …".
    const auto [sentence, placed] = Problem(problem, locale, place);
    //: The profile's source, then the problem of one of its lines: --profile „a.csv“, Zeile 3: …
    if (placed) return Words::tr("%1, %2").arg(source, sentence);
    //: The profile's source, then a problem of the whole profile.
    return Words::tr("%1: %2").arg(source, sentence);
}

}  // namespace texts
