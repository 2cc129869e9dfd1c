// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calc_error_message.h"

#include <QMessageBox>
#include <cmath>

#include "texts/setting_texts.h"
#include "ui/widgets/caption_text.h"

namespace ui {
namespace {

// Longest text a message quotes, counted in Unicode code points; longer texts are shortened in the
// middle by ElideMiddle.
constexpr qsizetype kLongestQuote = 40;

// Closing sentence for out-of-range messages about the envelope's shape fields and the gore count;
// the other fields' messages end without it.
const QString kCannotBeBuilt = QStringLiteral("Eine solche Hülle lässt sich nicht bauen.");

// A limit as the message names it: rounded down to whole units.
QString LimitText(double limit) { return QString::number(std::floor(limit), 'f', 0); }

// The value as the message names it: cut to whole units where it still lies beyond the limit
// so named, otherwise as typed, so that the sentence stays true right at the limit. A count
// that is not whole, and a number too long for its digits to survive, show as typed too.
QString ValueText(const core::CalcError& error) {
    // Below 1e15 a double holds every whole number exactly, so printing the truncated value with
    // no decimals shows its true digits; a larger value is shown as typed instead.
    constexpr double kExactDigits = 1e15;
    // Example with minimum limit 3.7: typed 2.9 gives whole 2 and shownLimit 3, and 2 < 3, so "2"
    // is shown and "2 is less than 3" is true. Typed 3.2 gives whole 3, which is not below 3, so
    // the typed "3.2" is shown, because "3 is less than 3" would be false.
    const double whole = std::trunc(error.value);
    const double shownLimit = std::floor(error.limit);
    bool stillBeyond = false;
    // Only Minimum and Maximum can set stillBeyond; for Whole or None it stays false, so a gore
    // count that is not whole is quoted as typed.
    if (error.bound == core::RangeBound::Minimum) stillBeyond = whole < shownLimit;
    if (error.bound == core::RangeBound::Maximum) stillBeyond = whole > shownLimit;
    if (stillBeyond && std::fabs(whole) < kExactDigits) {
        return ElideMiddle(QString::number(whole, 'f', 0));
    }
    return ElideMiddle(CaptionText(error.text).trimmed());
}

// Worded per field: shape fields and the gore count get their own sentences ending in
// kCannotBeBuilt, and sheet and roll sizes with bound None say no piece fits. Every other case
// falls through to generic sentences built from FieldCaption.
QString OutOfRangeCause(const core::CalcError& error) {
    using core::InputField;
    using core::RangeBound;
    const QString value = ValueText(error);
    const QString limit = LimitText(error.limit);
    // Any bound other than Minimum reads as "greater"; the gore count's Whole case returns before
    // the word is used.
    const bool below = error.bound == RangeBound::Minimum;
    const QString compared = below ? QStringLiteral("kleiner") : QStringLiteral("größer");
    switch (error.field) {
        case InputField::Alpha:
            return QStringLiteral("Der Winkel Alpha %1 Grad ist %2 als %3 Grad. ")
                       .arg(value, compared, limit) +
                   kCannotBeBuilt;
        case InputField::OpeningRadius:
            // Above its maximum, the opening radius is compared with the radius where the cone
            // meets the sphere, so the limit is named as that radius.
            if (!below) {
                return QStringLiteral(
                           "Der Öffnungs-Radius %1 mm ist größer als der Radius %2 mm, an dem "
                           "der Kegel in die Kugel übergeht. ")
                           .arg(value, limit) +
                       kCannotBeBuilt;
            }
            return QStringLiteral("Der Öffnungs-Radius %1 mm ist kleiner als %2 mm. ")
                       .arg(value, limit) +
                   kCannotBeBuilt;
        case InputField::SphereRadius:
            return QStringLiteral("Der Radius der Kugel %1 mm ist %2 als %3 mm. ")
                       .arg(value, compared, limit) +
                   kCannotBeBuilt;
        case InputField::TopRadius:
            return QStringLiteral("Der Top Radius %1 mm ist %2 als %3 mm. ")
                       .arg(value, compared, limit) +
                   kCannotBeBuilt;
        case InputField::GoreCount:
            // Bound Whole marks a gore count that is not a whole number; it has no limit, so only
            // the value is named.
            if (error.bound == RangeBound::Whole) {
                return QStringLiteral(
                           "Die Bahnenzahl %1 ist keine ganze Zahl. Eine Hülle lässt sich nur "
                           "aus ganzen Bahnen nähen.")
                    .arg(value);
            }
            return QStringLiteral("Die Bahnenzahl %1 ist %2 als %3. ").arg(value, compared, limit) +
                   kCannotBeBuilt;
        case InputField::SheetWidth:
        case InputField::SheetHeight:
        case InputField::RollWidth:
            // For sheet and roll sizes, bound None means no piece of the gore with its allowances
            // and overlap fits; other bounds break out to the generic sentences below.
            if (error.bound == RangeBound::None) {
                return QStringLiteral(
                           "Das Material ist zu klein: Mit %1 mm im Feld „%2“ passt kein Stück "
                           "der Bahn samt Zugaben und Überlappung darauf.")
                    .arg(value, FieldCaption(error.field));
            }
            break;
        default:
            break;
    }
    const QString caption = FieldCaption(error.field);
    // A value at or above a minimum can still fail when the limit itself is excluded; then the
    // sentence says it must be greater. Example: limit 0, typed 0 gives "must be greater than 0"
    // instead of the false "is less than 0".
    if (!caption.isEmpty() && error.bound == RangeBound::Minimum) {
        return error.value >= error.limit
                   ? QStringLiteral("Der Wert %1 im Feld „%2“ muss größer als %3 sein.")
                         .arg(value, caption, limit)
                   : QStringLiteral("Der Wert %1 im Feld „%2“ ist kleiner als %3.")
                         .arg(value, caption, limit);
    }
    if (!caption.isEmpty() && error.bound == RangeBound::Maximum) {
        return QStringLiteral("Der Wert %1 im Feld „%2“ ist größer als %3.")
            .arg(value, caption, limit);
    }
    // Reached for bounds Whole or None outside the cases above, or for a field with no caption;
    // the value is then only said to lie outside the possible range.
    return caption.isEmpty()
               ? QStringLiteral("Der Wert %1 liegt außerhalb des möglichen Bereichs.").arg(value)
               : QStringLiteral("Der Wert %1 im Feld „%2“ liegt außerhalb des möglichen Bereichs.")
                     .arg(value, caption);
}

// The reason alone, without what follows from it.
QString Cause(const core::CalcError& error);

}  // namespace

// Cuts by code points rather than UTF-16 units, so a character outside the Basic Multilingual
// Plane is never split. Example: 50 code points keep the first 19, one ellipsis character and the
// last 20, which makes exactly 40.
QString ElideMiddle(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() <= kLongestQuote) return text;
    const qsizetype head = (kLongestQuote - 1) / 2;
    const qsizetype tail = kLongestQuote - 1 - head;
    const QList<uint> kept = codePoints.first(head) + QList<uint>{0x2026} + codePoints.last(tail);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

// The caption quoted for each field; None yields an empty caption, which makes callers fall back
// to sentences without a field name.
QString FieldCaption(core::InputField field) {
    using core::InputField;
    switch (field) {
        case InputField::None:
            return {};
        case InputField::Alpha:
            return QStringLiteral("Winkel  Alpha Grad");
        case InputField::OpeningRadius:
            return QStringLiteral("Öffnungs-Radius [ mm]");
        case InputField::SphereRadius:
            return QStringLiteral("Radius der Kugel [mm]");
        case InputField::TopRadius:
            return QStringLiteral("Top Radius [mm]");
        case InputField::GoreCount:
            return QStringLiteral("Bahnen   [Stück]");
        case InputField::Steps:
            return QStringLiteral("Berechnungs      Schritte");
        case InputField::OutsideTemperature:
            return QStringLiteral("Außen");
        case InputField::InsideTemperature:
            return QStringLiteral("Innen");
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
            // The pattern's settings are named as the pattern window captions them.
            return texts::SettingCaption(field);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer;
    // it yields an empty caption as None does.
    return {};
}

namespace {

// Conversion, division and overflow quote the typed text, shortened by ElideMiddle, while
// OutOfRange is worded by OutOfRangeCause. The Steps field gets its own sentences naming the step
// count.
QString Cause(const core::CalcError& error) {
    const QString caption = FieldCaption(error.field);
    const QString text = ElideMiddle(CaptionText(error.text));
    QString cause;
    switch (error.kind) {
        case core::ErrorKind::Conversion:
            // Text made only of blanks counts as an empty field.
            if (text.trimmed().isEmpty()) {
                cause = caption.isEmpty()
                            ? QStringLiteral("Ein leeres Feld enthält keine Zahl.")
                            : QStringLiteral("Das Feld „%1“ ist leer und enthält keine Zahl.")
                                  .arg(caption);
            } else {
                cause = caption.isEmpty()
                            ? QStringLiteral("Der Text „%1“ ist keine Zahl.").arg(text)
                            : QStringLiteral("Der Text „%1“ im Feld „%2“ ist keine Zahl.")
                                  .arg(text, caption);
            }
            break;
        case core::ErrorKind::DivisionByZero:
            // FieldCaption gives Steps a caption, so this sentence always names a field.
            if (error.field == core::InputField::Steps) {
                cause = QStringLiteral(
                            "Division durch Null: Die Schrittzahl „%1“ im Feld „%2“ ergibt "
                            "keinen Schritt. Bitte eine Zahl größer als 0 eingeben.")
                            .arg(text, caption);
            } else if (!caption.isEmpty()) {
                cause = QStringLiteral(
                            "Division durch Null: Mit dem Wert „%1“ im Feld „%2“ lässt sich "
                            "die Berechnung nicht ausführen.")
                            .arg(text, caption);
            } else {
                cause = QStringLiteral(
                    "Division durch Null: Mit diesen Werten lässt sich die Berechnung nicht "
                    "ausführen.");
            }
            break;
        case core::ErrorKind::Overflow:
            if (error.field == core::InputField::Steps) {
                cause = QStringLiteral("Die Schrittzahl „%1“ im Feld „%2“ ist zu groß.")
                            .arg(text, caption);
            } else if (!caption.isEmpty()) {
                cause =
                    QStringLiteral("Die Zahl „%1“ im Feld „%2“ ist zu groß, um mit ihr zu rechnen.")
                        .arg(text, caption);
            } else {
                // Without a field, the message names the range of a 16-bit signed integer as the
                // one exceeded.
                cause =
                    QStringLiteral("Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.");
            }
            break;
        case core::ErrorKind::OutOfRange:
            cause = OutOfRangeCause(error);
            break;
    }
    // An ErrorKind that the switch does not handle leaves cause empty.
    return cause;
}

// Modal box with only OK; exec blocks until it is closed. The fixed object name lets it be found
// among the parent's children.
void ShowErrorBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("CalcErrorBox"));
    box.exec();
}

}  // namespace

// The cause, a blank line, then the note that the calculation was cancelled and the shown values
// stay as they were.
QString CalcErrorMessage(const core::CalcError& error) {
    return Cause(error) + QStringLiteral(
                              "\n\nDie Berechnung wurde abgebrochen; die angezeigten "
                              "Werte bleiben unverändert.");
}

// The same cause, ending instead in the note that the report was neither printed nor saved.
QString ReportErrorMessage(const core::CalcError& error) {
    return Cause(error) + QStringLiteral(
                              "\n\nDer Bericht wurde weder gedruckt noch gespeichert; die "
                              "angezeigten Werte bleiben unverändert.");
}

void ShowCalcError(QWidget* parent, const core::CalcError& error) {
    ShowErrorBox(parent, QStringLiteral("Berechnung nicht möglich"), CalcErrorMessage(error));
}

// Same box as ShowCalcError, titled for printing.
void ShowReportError(QWidget* parent, const core::CalcError& error) {
    ShowErrorBox(parent, QStringLiteral("Drucken nicht möglich"), ReportErrorMessage(error));
}

}  // namespace ui
