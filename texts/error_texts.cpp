// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/error_texts.h"

#include <QList>
#include <algorithm>
#include <cmath>

#include "texts/detail/words.h"
#include "texts/setting_texts.h"

namespace texts {
namespace {

// Most code points a quoted text keeps in ElideMiddle. A longer text is cut to 39 code points plus
// one ellipsis, so the result is exactly 40 code points long.
constexpr qsizetype kLongestQuote = 40;

// Exists only to give tr() a context. Every message in this file is looked up under the same
// translation context, whatever function builds it.
struct Words {
    // Declares a static tr() that translates with the context given here, so the struct needs no
    // QObject base.
    Q_DECLARE_TR_FUNCTIONS(Fehlermeldungen)
};

// The core's texts are UTF-8 and may join lines with carriage return + line feed.
QString FromCore(const std::string& utf8) {
    // The byte count is taken from the std::string itself rather than from a terminator, so every
    // byte the core handed over is decoded.
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Only complete CR LF pairs are folded to one line feed, so a quoted text breaks once per
    // line. A lone carriage return stays as it is.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Appended after each geometry sentence that reports a value the hull cannot be built with. Alpha,
// sphere radius, top radius, gore count and opening radius share this wording.
QString CannotBeBuilt() { return Words::tr("Eine solche Hülle lässt sich nicht bauen."); }

// A limit as the message names it: rounded down to whole units.
QString LimitText(double limit) { return QString::number(std::floor(limit), 'f', 0); }

// The value as the message names it: cut to whole units where it still lies beyond the limit
// so named, otherwise as typed, so that the sentence stays true right at the limit. A count
// that is not whole, and a number too long for its digits to survive, show as typed too.
QString ValueText(const core::CalcError& error) {
    // Below this magnitude a double holds every whole number exactly, so printing with zero
    // decimals shows the true digits. Larger values fall back to the typed text.
    constexpr double kExactDigits = 1e15;
    // trunc cuts toward zero: 12.7 becomes 12 and -3.5 becomes -3.
    const double whole = std::trunc(error.value);
    // Rounded down exactly as LimitText rounds it, so the comparison below uses the very number
    // the message will print.
    const double shownLimit = std::floor(error.limit);
    bool stillBeyond = false;
    // For a Whole or None bound, neither branch sets the flag, so such values always show as
    // typed. Example for a minimum of 10: a value of 9.7 truncates to 9, which is still below 10,
    // so "9" is shown.
    if (error.bound == core::RangeBound::Minimum) stillBeyond = whole < shownLimit;
    // Example: a maximum of 300.4 is printed as 300. A value of 301.9 becomes 301, still above it,
    // so "301" is shown. A value of 300.2 becomes 300, which is not above 300, so the typed
    // "300.2" is used instead.
    if (error.bound == core::RangeBound::Maximum) stillBeyond = whole > shownLimit;
    // Both conditions must hold before the cut number replaces the typed text.
    if (stillBeyond && std::fabs(whole) < kExactDigits) {
        return ElideMiddle(QString::number(whole, 'f', 0));
    }
    // Fallback path: the core's text with line endings folded, surrounding blanks trimmed, and
    // long input shortened around an ellipsis.
    return ElideMiddle(FromCore(error.text).trimmed());
}

// Shared by two cases: ConflictCause uses it when the angle set the limit, and OutOfRangeCause
// uses it for any maximum of the designed opening radius.
QString MouthAboveTangent(const QString& value, const QString& limit) {
    return Words::tr(
               "Der Öffnungs-Radius %1 mm ist größer als der Radius %2 mm, an dem der Kegel in "
               "die Kugel übergeht. ")
               .arg(value, limit) +
           CannotBeBuilt();
}

// Only a Maximum bound counts, and only the first entry of limitFrom is examined. A minimum bound
// never counts as set by other inputs, whatever limitFrom holds.
bool LimitFromOthers(const core::CalcError& error) {
    return error.bound == core::RangeBound::Maximum && error.limitFrom[0] != core::InputField::None;
}

// A bound that other inputs set: a mouth or top wider than the shape of its size, a top edge
// that would not lie above the mouth, more humidity than air at that temperature holds. The
// window names its fields; the command line names the options before the sentence.
QString ConflictCause(const core::CalcError& error, bool window) {
    using core::InputField;
    // The value and the limit are formatted once up front, because every branch below quotes them.
    const QString value = ValueText(error);
    const QString limit = LimitText(error.limit);
    // The first entry of limitFrom decides which sentence applies. LimitFromOthers has already
    // checked that this entry is not None.
    const InputField from = error.limitFrom[0];
    // Own caption of the offending field. The window variants name it in quotes so the user can
    // find the box.
    const QString own = FieldCaption(error.field);
    // Any field not handled here yields an empty string. OutOfRangeCause and
    // CommandLineErrorMessage then fall back to their own wording.
    switch (error.field) {
        // The designed opening radius takes the tangent sentence only when the angle set its
        // limit. Any other source falls through to the shared shape wording.
        case InputField::OpeningRadius:
            // The designed cone: alpha, R and E set where it meets the sphere.
            if (from == InputField::Alpha) return MouthAboveTangent(value, limit);
            // Deliberate fall-through: the designed opening radius is worded like the shape's
            // mouth and top when its limit comes from another radius or the shape.
            [[fallthrough]];
        case InputField::ShapeOpeningRadius:
        case InputField::TopRadius:
        case InputField::ShapeTopRadius: {
            // The limit came from an opening radius, so the top edge would not lie above the
            // mouth. The command-line variant quotes only the value, because the options are
            // already named before the sentence.
            if (from == InputField::ShapeOpeningRadius || from == InputField::OpeningRadius) {
                return window ? Words::tr(
                                    "Mit %1 mm im Feld „%2“ läge der Toprand nicht über der "
                                    "Öffnung (Feld „%3“); dazwischen lässt sich die Form nicht "
                                    "schneiden. Bitte einen kleineren Top- oder Öffnungsradius "
                                    "wählen.")
                                    .arg(value, own, FieldCaption(from))
                              : Words::tr(
                                    "Mit dem Topradius %1 mm läge der Toprand nicht über der "
                                    "Öffnung; dazwischen lässt sich die Form nicht schneiden. "
                                    "Bitte einen kleineren Top- oder Öffnungsradius wählen.")
                                    .arg(value);
            }
            // True for both opening-radius fields, which are worded as the mouth. Both top-radius
            // fields are worded as the top edge.
            const bool mouth = error.field == InputField::ShapeOpeningRadius ||
                               error.field == InputField::OpeningRadius;
            //: Fills %1 of "… ist mit 300 mm Radius weiter als die Form …".
            const QString what = mouth ? Words::tr("Die Öffnung") : Words::tr("Der Toprand");
            // The limit comes from the user's own profile rather than from a shape size, so no
            // other field is named.
            if (from == InputField::Profile) {
                return window ? Words::tr(
                                    "%1 ist mit %2 mm Radius (Feld „%3“) weiter als das "
                                    "eigene Profil, das höchstens %4 mm Radius hat. Bitte "
                                    "einen kleineren Wert im Feld „%3“ wählen.")
                                    .arg(what, value, own, limit)
                              : Words::tr(
                                    "%1 ist mit %2 mm Radius weiter als das eigene Profil, "
                                    "das höchstens %3 mm Radius hat.")
                                    .arg(what, value, limit);
            }
            // Any remaining source is named by its caption in the window, for example the shape
            // size that caps the radius. The command-line variant leaves the source unnamed.
            return window ? Words::tr(
                                "%1 ist mit %2 mm Radius (Feld „%3“) weiter als die Form, "
                                "die mit dem Wert im Feld „%4“ höchstens %5 mm Radius hat. "
                                "Bitte eine größere Form oder einen kleineren Wert im Feld "
                                "„%3“ wählen.")
                                .arg(what, value, own, FieldCaption(from), limit)
                          : Words::tr(
                                "%1 ist mit %2 mm Radius weiter als die Form, die so "
                                "höchstens %3 mm Radius hat. Bitte eine größere Form oder "
                                "einen kleineren Radius wählen.")
                                .arg(what, value, limit);
        }
        // The window text names the temperature and altitude boxes through SettingCaption. The
        // arguments run limit before value to match the placeholders %3 and %4 in the sentence.
        case InputField::Humidity:
            return window ? Words::tr(
                                "Bei der Außentemperatur im Feld „%1“ siedet Wasser schon unter "
                                "dem Luftdruck der Starthöhe (Feld „%2“): Die Luft kann dort "
                                "höchstens %3 % Feuchte haben, bei mehr wäre ihr Dampfdruck so "
                                "hoch wie der ganze Luftdruck. %4 % im Feld „%5“ sind daher "
                                "nicht möglich; bitte eine kleinere Luftfeuchte oder eine "
                                "niedrigere Außentemperatur wählen.")
                                .arg(SettingCaption(InputField::OutsideTemperature),
                                     SettingCaption(InputField::Altitude), limit, value, own)
                          : Words::tr(
                                "Bei dieser Außentemperatur siedet Wasser schon unter dem "
                                "Luftdruck der Starthöhe: Die Luft kann dort höchstens %1 % "
                                "Feuchte haben, bei mehr wäre ihr Dampfdruck so hoch wie der "
                                "ganze Luftdruck. %2 % Luftfeuchte sind daher nicht möglich; "
                                "bitte eine kleinere Luftfeuchte oder eine niedrigere "
                                "Außentemperatur wählen.")
                                .arg(limit, value);
        // Fields without a conflict wording leave the switch, so the function returns an empty
        // string.
        default:
            break;
    }
    return {};
}

// Tries three levels in turn: a conflict with other inputs, a sentence specific to the field, then
// a generic sentence built from the field's caption.
QString OutOfRangeCause(const core::CalcError& error) {
    using core::InputField;
    using core::RangeBound;
    // The conflict wording wins only when it produced text. Otherwise the same error continues to
    // the sentences below.
    if (LimitFromOthers(error)) {
        const QString cause = ConflictCause(error, true);
        if (!cause.isEmpty()) return cause;
    }
    const QString value = ValueText(error);
    const QString limit = LimitText(error.limit);
    // True only for Minimum. Every other bound, including Whole and None, makes "compared" read
    // "größer".
    const bool below = error.bound == RangeBound::Minimum;
    //: Fills %2 of the sentences "… ist %2 als %3 …": smaller or greater.
    const QString compared = below ? Words::tr("kleiner") : Words::tr("größer");
    switch (error.field) {
        case InputField::Alpha:
            return Words::tr("Der Winkel Alpha %1 Grad ist %2 als %3 Grad. ")
                       .arg(value, compared, limit) +
                   CannotBeBuilt();
        case InputField::OpeningRadius:
            // Every maximum of the designed opening radius uses the tangent sentence, even when
            // limitFrom names no field.
            if (!below) return MouthAboveTangent(value, limit);
            return Words::tr("Der Öffnungs-Radius %1 mm ist kleiner als %2 mm. ")
                       .arg(value, limit) +
                   CannotBeBuilt();
        case InputField::SphereRadius:
            return Words::tr("Der Radius der Kugel %1 mm ist %2 als %3 mm. ")
                       .arg(value, compared, limit) +
                   CannotBeBuilt();
        case InputField::TopRadius:
            return Words::tr("Der Top Radius %1 mm ist %2 als %3 mm. ")
                       .arg(value, compared, limit) +
                   CannotBeBuilt();
        case InputField::GoreCount:
            // A Whole bound means the count is not an integer. ValueText then shows it as typed,
            // so a fractional count is quoted exactly.
            if (error.bound == RangeBound::Whole) {
                return Words::tr(
                           "Die Bahnenzahl %1 ist keine ganze Zahl. Eine Hülle lässt sich nur "
                           "aus ganzen Bahnen nähen.")
                    .arg(value);
            }
            return Words::tr("Die Bahnenzahl %1 ist %2 als %3. ").arg(value, compared, limit) +
                   CannotBeBuilt();
        case InputField::SheetWidth:
        case InputField::SheetHeight:
        case InputField::RollWidth:
            // A None bound on material fields means no piece fits at all. Other bounds break out
            // to the generic captioned sentences.
            if (error.bound == RangeBound::None) {
                return Words::tr(
                           "Das Material ist zu klein: Mit %1 mm im Feld „%2“ passt kein Stück "
                           "der Bahn samt Zugaben und Überlappung darauf.")
                    .arg(value, FieldCaption(error.field));
            }
            // Leaves the switch so that a minimum or maximum on these fields gets the generic
            // captioned sentence.
            break;
        case InputField::Selvedge:
            // Like the material sizes: a None bound means the selvedges leave no room for any
            // piece.
            if (error.bound == RangeBound::None) {
                return Words::tr(
                           "Die Webkante ist zu breit: Mit %1 mm im Feld „%2“ passt kein Stück "
                           "der Bahn samt Zugaben und Überlappung zwischen die Webkanten.")
                    .arg(value, FieldCaption(error.field));
            }
            break;
        default:
            break;
    }
    // An empty caption, as for None, selects the sentences below that name no field.
    const QString caption = FieldCaption(error.field);
    // Compares the raw value and limit, not the printed ones. A value of 0 with a limit of 0 gives
    // "muss größer als 0 sein", because the bound excludes its own value. A value of -2 with a
    // limit of 0 gives "ist kleiner als 0".
    if (!caption.isEmpty() && error.bound == RangeBound::Minimum) {
        return error.value >= error.limit
                   ? Words::tr("Der Wert %1 im Feld „%2“ muss größer als %3 sein.")
                         .arg(value, caption, limit)
                   : Words::tr("Der Wert %1 im Feld „%2“ ist kleiner als %3.")
                         .arg(value, caption, limit);
    }
    if (!caption.isEmpty() && error.bound == RangeBound::Maximum) {
        return Words::tr("Der Wert %1 im Feld „%2“ ist größer als %3.").arg(value, caption, limit);
    }
    // Reached for None and Whole bounds, or when no caption exists. It says only that the value is
    // out of range.
    return caption.isEmpty()
               ? Words::tr("Der Wert %1 liegt außerhalb des möglichen Bereichs.").arg(value)
               : Words::tr("Der Wert %1 im Feld „%2“ liegt außerhalb des möglichen Bereichs.")
                     .arg(value, caption);
}

// A layout of more pieces than are laid out: the gores, the pieces and the material.
QString TooManyPiecesCause(const core::CalcError& error) {
    // Clamped to at least 1, so a gore count of zero or below does not divide by zero.
    const double gores = std::max(1, error.gores);
    // error.value holds the total number of pieces. For 600 pieces and 48 gores this gives 12.5,
    // rounded half away from zero to "13". The product of the printed numbers may therefore differ
    // from the total.
    const QString perGore = QString::number(std::round(error.value / gores), 'f', 0);
    const QString inAll = QString::number(error.value, 'f', 0);
    const QString most = QString::number(error.limit, 'f', 0);
    // The material sizes come from the core as text, already in their printed form. They are only
    // decoded and shortened here.
    const QString width = ElideMiddle(FromCore(error.materialWidth));
    const QString count = QString::number(error.gores);
    // No height means the material is a roll of the given width. Otherwise it is sheets of width
    // by height.
    if (error.materialHeight.empty()) {
        return Words::tr(
                   "%1 Bahnen zu je %2 Stücken ergeben %3 Stücke auf der Rolle von %4 mm "
                   "Breite; gelegt werden höchstens %5 Stücke. Bitte weniger Bahnen, breiteres "
                   "Material oder schmalere Zugaben wählen.")
            .arg(count, perGore, inAll, width, most);
    }
    return Words::tr(
               "%1 Bahnen zu je %2 Stücken ergeben %3 Stücke auf Bogen von %4 × %5 mm; gelegt "
               "werden höchstens %6 Stücke. Bitte weniger Bahnen, größere Bogen oder "
               "schmalere Zugaben wählen.")
        .arg(count, perGore, inAll, width, ElideMiddle(FromCore(error.materialHeight)), most);
}

// What is wrong with the fabrics or a painted grid; the same words in every surface.
QString ColourPlanCause(const core::CalcError& error) {
    // The core's text is the colour or fabric name, quoted by the first two kinds only.
    const QString text = ElideMiddle(FromCore(error.text));
    switch (error.kind) {
        case core::ErrorKind::UnknownColour:
            return Words::tr(
                       "„%1“ ist keine Farbe. Bitte die Farbe als #RRGGBB schreiben, zum "
                       "Beispiel #C00000 für Rot.")
                .arg(text);
        case core::ErrorKind::DuplicateFabric:
            return Words::tr(
                       "Zwei Stoffe heißen „%1“. Bitte jedem Stoff einen eigenen Namen geben.")
                .arg(text);
        case core::ErrorKind::TooManyFabrics:
            return Words::tr("%1 Stoffe sind zu viele; ein Farbplan hat höchstens %2 Stoffe.")
                .arg(QString::number(error.value, 'f', 0), QString::number(error.limit, 'f', 0));
        // value is the number of painted cells, limit the number the current gores and pieces
        // need, and gores the gore count.
        case core::ErrorKind::GridMismatch:
            return Words::tr(
                       "Der gemalte Farbplan hat %1 Felder, %2 Bahnen brauchen aber %3. Er passt "
                       "nicht mehr zu den Bahnen und Stücken.")
                .arg(QString::number(error.value, 'f', 0), QString::number(error.gores),
                     QString::number(error.limit, 'f', 0));
        // Kinds outside the colour plan give an empty string. CommandLineErrorMessage relies on
        // that to pass them on.
        default:
            break;
    }
    // Also reached for any kind value outside the listed enumerators.
    return {};
}

// The reason alone, without what follows from it.
QString Cause(const core::CalcError& error) {
    // Caption and quoted text are prepared once because most kinds word their sentence with or
    // without a field.
    const QString caption = FieldCaption(error.field);
    const QString text = ElideMiddle(FromCore(error.text));
    // Every kind has its own case and there is no default. A value outside the enumerators falls
    // to the empty return at the end.
    switch (error.kind) {
        case core::ErrorKind::Conversion:
            // A text of blanks only counts as an empty field rather than a non-number.
            if (text.trimmed().isEmpty()) {
                return caption.isEmpty()
                           ? Words::tr("Ein leeres Feld enthält keine Zahl.")
                           : Words::tr("Das Feld „%1“ ist leer und enthält keine Zahl.")
                                 .arg(caption);
            }
            return caption.isEmpty()
                       ? Words::tr("Der Text „%1“ ist keine Zahl.").arg(text)
                       : Words::tr("Der Text „%1“ im Feld „%2“ ist keine Zahl.").arg(text, caption);
        case core::ErrorKind::DivisionByZero:
            // The step count gets its own wording, since zero steps means no step to divide into.
            if (error.field == core::InputField::Steps) {
                return Words::tr(
                           "Division durch Null: Die Schrittzahl „%1“ im Feld „%2“ ergibt "
                           "keinen Schritt. Bitte eine Zahl größer als 0 eingeben.")
                    .arg(text, caption);
            }
            // With a caption the offending value and box are named. Without one the sentence
            // blames the inputs as a whole.
            if (!caption.isEmpty()) {
                return Words::tr(
                           "Division durch Null: Mit dem Wert „%1“ im Feld „%2“ lässt sich "
                           "die Berechnung nicht ausführen.")
                    .arg(text, caption);
            }
            return Words::tr(
                "Division durch Null: Mit diesen Werten lässt sich die Berechnung nicht "
                "ausführen.");
        case core::ErrorKind::Overflow:
            // Same split as for division by zero: the step count first, then any captioned field,
            // then a result with no field.
            if (error.field == core::InputField::Steps) {
                return Words::tr("Die Schrittzahl „%1“ im Feld „%2“ ist zu groß.")
                    .arg(text, caption);
            }
            if (!caption.isEmpty()) {
                return Words::tr("Die Zahl „%1“ im Feld „%2“ ist zu groß, um mit ihr zu rechnen.")
                    .arg(text, caption);
            }
            return Words::tr("Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.");
        case core::ErrorKind::OutOfRange:
            // The only kind whose wording depends on field and bound. OutOfRangeCause handles
            // that.
            return OutOfRangeCause(error);
        case core::ErrorKind::Cancelled:
            return Words::tr("Der Zuschnitt wurde abgebrochen.");
        case core::ErrorKind::TooManyPieces:
            // Prefixes the layout arithmetic shared with the command line.
            return Words::tr("Zu viele Stücke für den Zuschnitt: %1")
                .arg(TooManyPiecesCause(error));
        case core::ErrorKind::UnknownColour:
        case core::ErrorKind::DuplicateFabric:
        case core::ErrorKind::TooManyFabrics:
        case core::ErrorKind::GridMismatch:
            // All four colour-plan kinds use the same words on every surface.
            return ColourPlanCause(error);
    }
    return {};
}

}  // namespace

// Captions of the core's own fields are spelled here with the designed window's inner blanks kept.
// All pattern settings are delegated to SettingCaption. None gives an empty string, which callers
// use to choose sentences without a field.
QString FieldCaption(core::InputField field) {
    using core::InputField;
    switch (field) {
        // The empty caption is what makes Cause and OutOfRangeCause pick their sentences that name
        // no field.
        case InputField::None:
            return {};
        case InputField::Alpha:
            //: The designed window's caption of this field, with its blanks.
            return Words::tr("Winkel  Alpha Grad");
        case InputField::OpeningRadius:
            return Words::tr("Öffnungs-Radius [ mm]");
        case InputField::SphereRadius:
            return Words::tr("Radius der Kugel [mm]");
        case InputField::TopRadius:
            return Words::tr("Top Radius [mm]");
        case InputField::GoreCount:
            return Words::tr("Bahnen   [Stück]");
        case InputField::Steps:
            //: The designed window's caption of this field, with its blanks.
            return Words::tr("Berechnungs      Schritte");
        // These two captions are short labels of the temperature boxes. The humidity wording
        // therefore asks SettingCaption for the temperature instead.
        case InputField::OutsideTemperature:
            return Words::tr("Außen");
        case InputField::InsideTemperature:
            return Words::tr("Innen");
        case InputField::AllowanceLeft:
        case InputField::AllowanceRight:
        case InputField::AllowanceBottom:
        case InputField::AllowanceTop:
        case InputField::WithTip:
        case InputField::HalfGore:
        case InputField::MaterialKind:
        case InputField::SheetWidth:
        case InputField::SheetHeight:
        case InputField::RollWidth:
        case InputField::Overlap:
        case InputField::MassPerSquareMetre:
        case InputField::PaperKind:
        case InputField::PaperRollWidth:
        case InputField::Margin:
        case InputField::TileOverlap:
        case InputField::CornerStyle:
        case InputField::DxfUnit:
        case InputField::LayoutGap:
        case InputField::Selvedge:
        case InputField::LayoutTurn:
        case InputField::ShapeVolume:
        case InputField::ShapeHeight:
        case InputField::ShapeDiameter:
        case InputField::Profile:
        case InputField::Altitude:
        case InputField::Humidity:
        case InputField::ShapeKind:
        case InputField::ShapeSizeKind:
        case InputField::ShapeSphereRadius:
        case InputField::ShapeOpeningRadius:
        case InputField::ShapeTopRadius:
        case InputField::ShapeGores:
        case InputField::ColourPlan:
        case InputField::Fabrics:
        case InputField::ColourGrid:
            // Every listed setting is captioned as the pattern window captions it.
            return SettingCaption(field);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// Counts in code points from toUcs4, so a character outside the basic plane is never split in
// half. A string of 40 or fewer code points is returned unchanged.
QString ElideMiddle(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() <= kLongestQuote) return text;
    // For the limit of 40 this gives 19 code points at the head and 20 at the tail, which with the
    // ellipsis makes exactly 40.
    const qsizetype head = (kLongestQuote - 1) / 2;
    const qsizetype tail = kLongestQuote - 1 - head;
    // The start, one horizontal ellipsis and the end are joined in that order.
    const QList<uint> kept = codePoints.first(head) + QList<uint>{0x2026} + codePoints.last(tail);
    // The list's uint code points are handed to fromUcs4 as char32_t together with their count.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

// The cause, a blank line, then a note that nothing shown has changed.
QString CalcErrorMessage(const core::CalcError& error) {
    return Cause(error) + Words::tr(
                              "\n\nDie Berechnung wurde abgebrochen; die angezeigten "
                              "Werte bleiben unverändert.");
}

// Same cause from Cause, but the closing sentence says the report was neither printed nor saved.
QString ReportErrorMessage(const core::CalcError& error) {
    return Cause(error) + Words::tr(
                              "\n\nDer Bericht wurde weder gedruckt noch gespeichert; die "
                              "angezeigten Werte bleiben unverändert.");
}

QString CalcErrorTitle() { return Words::tr("Berechnung nicht möglich"); }

QString ReportErrorTitle() { return Words::tr("Drucken nicht möglich"); }

// Does not go through Cause. It tells only an empty box from a non-number, whatever the error's
// kind. Unlike Cause, the quoted text is not shortened here.
QString DesignNotSavedMessage(const core::CalcError& error) {
    const QString text = FromCore(error.text);
    // A text of blanks only counts as an empty box, as in Cause.
    const QString cause = text.trimmed().isEmpty()
                              ? Words::tr("Das Feld „%1“ ist leer.").arg(FieldCaption(error.field))
                              : Words::tr("Der Text „%1“ im Feld „%2“ ist keine Zahl.")
                                    .arg(text, FieldCaption(error.field));
    return Words::tr(
               "Der Entwurf wurde nicht gespeichert: %1 Bitte eine Zahl "
               "eingeben und erneut speichern.")
        .arg(cause);
}

QString CommandLineErrorMessage(const core::CalcError& error, const QString& source,
                                const QString& shownText) {
    // Checked first: the layout arithmetic does not depend on the shown text.
    if (error.kind == core::ErrorKind::TooManyPieces) {
        //: The option or design key of the gore count, then why nothing is laid out.
        return Words::tr("%1: %2").arg(source, TooManyPiecesCause(error));
    }
    // Built for every kind. It is empty unless the kind is one of the colour plan's, so its
    // emptiness decides whether to use it.
    const QString colourPlan = ColourPlanCause(error);
    //: The option or design key of the fabrics, then what is wrong with them.
    if (!colourPlan.isEmpty()) return Words::tr("%1: %2").arg(source, colourPlan);
    // With no shown text and no failed conversion, the error comes from the dimensions together
    // rather than from one quotable value. A Conversion still falls through and quotes an empty
    // text.
    if (shownText.isEmpty() && error.kind != core::ErrorKind::Conversion) {
        switch (error.kind) {
            case core::ErrorKind::Overflow:
                return Words::tr("%1: Mit diesen Maßen wird ein Ergebnis zu groß (Überlauf).")
                    .arg(source);
            case core::ErrorKind::DivisionByZero:
                return Words::tr("%1: Mit diesen Maßen käme es zu einer Division durch Null.")
                    .arg(source);
            default:
                return Words::tr("%1: Mit diesen Maßen lässt sich keine Bahn bauen.").arg(source);
        }
    }
    // Only these three kinds have a sentence that quotes the shown text. All others continue to
    // the field-based checks below.
    switch (error.kind) {
        case core::ErrorKind::Conversion:
            return Words::tr("%1: „%2“ ist keine Zahl (mit Dezimalpunkt schreiben).")
                .arg(source, shownText);
        case core::ErrorKind::Overflow:
            return Words::tr(
                       "%1: Mit „%2“ wird ein Ergebnis zu groß (Überlauf). Bitte "
                       "kleinere Werte wählen.")
                .arg(source, shownText);
        case core::ErrorKind::DivisionByZero:
            return Words::tr(
                       "%1: Mit „%2“ käme es zu einer Division durch Null. Bitte "
                       "einen anderen Wert wählen.")
                .arg(source, shownText);
        case core::ErrorKind::TooManyPieces:
        case core::ErrorKind::OutOfRange:
        case core::ErrorKind::Cancelled:
        case core::ErrorKind::UnknownColour:
        case core::ErrorKind::DuplicateFabric:
        case core::ErrorKind::TooManyFabrics:
        case core::ErrorKind::GridMismatch:
            break;
    }
    // Uses the command-line wording, which leaves out field captions because the source already
    // names the options.
    if (error.kind == core::ErrorKind::OutOfRange && LimitFromOthers(error)) {
        const QString cause = ConflictCause(error, false);
        //: The options or design keys the values came from, then why they do not fit.
        if (!cause.isEmpty()) return Words::tr("%1: %2").arg(source, cause);
    }
    // Any bound on these fields gets the same sentence, including minimum and maximum.
    if (error.field == core::InputField::SheetWidth ||
        error.field == core::InputField::SheetHeight ||
        error.field == core::InputField::RollWidth) {
        return Words::tr(
                   "%1: Das Material „%2“ mm ist zu klein für ein Stück mit Zugaben "
                   "und Überlappung.")
            .arg(source, shownText);
    }
    if (error.field == core::InputField::Selvedge) {
        return Words::tr(
                   "%1: Mit der Webkante „%2“ mm passt kein Stück mit Zugaben und "
                   "Überlappung zwischen die Webkanten.")
            .arg(source, shownText);
    }
    // The limit goes in as %3 and the shown text as %2, so the sentence reads from limit to value.
    // QString::number prints a limit of 48 as "48".
    if (error.field == core::InputField::GoreCount && error.bound == core::RangeBound::Maximum) {
        return Words::tr("%1: Ein Schnittmuster hat höchstens %3 Bahnen, nicht „%2“.")
            .arg(source, shownText, QString::number(error.limit));
    }
    // Only Minimum and Maximum bounds on the shape's sizes reach this. ProblemReason is given a
    // default-constructed core::Locale.
    if ((error.field == core::InputField::ShapeVolume ||
         error.field == core::InputField::ShapeHeight ||
         error.field == core::InputField::ShapeDiameter) &&
        (error.bound == core::RangeBound::Minimum || error.bound == core::RangeBound::Maximum)) {
        //: A size of the natural shape beyond what it reaches above its mouth; the last
        //: part is "höchstens 18087,35 mm" or "mindestens 6,54 mm".
        return Words::tr("%1: Die natürliche Form erreicht „%2“ über ihrer Öffnung nicht: %3.")
            .arg(source, shownText, ProblemReason(error, core::Locale{}));
    }
    // Fallback for every other out-of-range or cancelled error: the shown text quoted with its
    // source.
    return Words::tr("%1: Der Wert „%2“ liegt außerhalb dessen, was sich bauen lässt.")
        .arg(source, shownText);
}

}  // namespace texts
