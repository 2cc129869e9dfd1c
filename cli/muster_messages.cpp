// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/muster_messages.h"

#include <QStringList>

#include "files/design_file.h"
#include "files/json_scan.h"

namespace cli {

QString OptionOf(core::InputField field) {
    using core::InputField;
    switch (field) {  // every case listed, so a new input cannot be forgotten
        case InputField::Alpha:
            return QStringLiteral("--alpha");
        case InputField::OpeningRadius:
            return QStringLiteral("--opening-radius");
        case InputField::SphereRadius:
            return QStringLiteral("--sphere-radius");
        case InputField::TopRadius:
            return QStringLiteral("--top-radius");
        case InputField::GoreCount:
            return QStringLiteral("--gores");
        case InputField::Steps:
            return QStringLiteral("--steps");
        case InputField::AllowanceLeft:
            return QStringLiteral("--seam-left");
        case InputField::AllowanceRight:
            return QStringLiteral("--seam-right");
        case InputField::AllowanceBottom:
            return QStringLiteral("--seam-bottom");
        case InputField::AllowanceTop:
            return QStringLiteral("--seam-top");
        case InputField::SheetWidth:
        case InputField::SheetHeight:
            return QStringLiteral("--sheet");
        case InputField::RollWidth:
            return QStringLiteral("--roll");
        case InputField::Overlap:
            return QStringLiteral("--overlap");
        case InputField::MassPerSquareMetre:
            return QStringLiteral("--mass-per-m2");
        case InputField::ShapeVolume:
            return QStringLiteral("--volume");
        case InputField::ShapeHeight:
            return QStringLiteral("--height");
        case InputField::ShapeDiameter:
            return QStringLiteral("--diameter");
        case InputField::Profile:
            return QStringLiteral("--profile");
        case InputField::Altitude:
            return QStringLiteral("--altitude");
        case InputField::Humidity:
            return QStringLiteral("--humidity");
        case InputField::None:
        case InputField::OutsideTemperature:
        case InputField::InsideTemperature:
            return {};
    }
    return {};
}

QString InputSources::NameOf(const QString& option, bool given, const QString& key) const {
    if (given || designFile.isEmpty()) return option;
    return files::DesignSource(designFile, key);
}

QString InputSources::NameOf(core::InputField field) const {
    using core::InputField;
    if (field != InputField::None) {
        return NameOf(OptionOf(field), fromOptions.count(field) > 0, files::DesignKey(field));
    }
    // Without a single input to blame, the whole design is the cause.
    const InputField design[] = {InputField::Alpha, InputField::OpeningRadius,
                                 InputField::SphereRadius, InputField::TopRadius,
                                 InputField::GoreCount};
    QStringList names;
    bool fromFile = false;
    for (const InputField input : design) {
        if (fromOptions.count(input) > 0 || designFile.isEmpty()) {
            names << OptionOf(input);
        } else {
            fromFile = true;
        }
    }
    if (fromFile) names.prepend(QStringLiteral("Entwurf „%1“").arg(designFile));
    return names.join(QStringLiteral(", "));
}

QString CalcFailureMessage(const core::CalcError& error, const InputSources& sources) {
    // Long texts (a value of 400 digits) and control characters are shown in a form to read.
    const QString text = files::VisibleText(QString::fromStdString(error.text).trimmed());
    const QString option = sources.NameOf(error.field);
    if (text.isEmpty() && error.kind != core::ErrorKind::Conversion) {
        switch (error.kind) {
            case core::ErrorKind::Overflow:
                return QStringLiteral(
                           "%1: Mit diesen Maßen wird ein Ergebnis zu groß "
                           "(Überlauf).")
                    .arg(option);
            case core::ErrorKind::DivisionByZero:
                return QStringLiteral(
                           "%1: Mit diesen Maßen käme es zu einer Division durch "
                           "Null.")
                    .arg(option);
            default:
                return QStringLiteral("%1: Mit diesen Maßen lässt sich keine Bahn bauen.")
                    .arg(option);
        }
    }
    switch (error.kind) {
        case core::ErrorKind::Conversion:
            return QStringLiteral("%1: „%2“ ist keine Zahl (mit Dezimalpunkt schreiben).")
                .arg(option, text);
        case core::ErrorKind::Overflow:
            return QStringLiteral(
                       "%1: Mit „%2“ wird ein Ergebnis zu groß (Überlauf). Bitte "
                       "kleinere Werte wählen.")
                .arg(option, text);
        case core::ErrorKind::DivisionByZero:
            return QStringLiteral(
                       "%1: Mit „%2“ käme es zu einer Division durch Null. Bitte "
                       "einen anderen Wert wählen.")
                .arg(option, text);
        case core::ErrorKind::OutOfRange:
            break;
    }
    if (error.field == core::InputField::SheetWidth ||
        error.field == core::InputField::SheetHeight ||
        error.field == core::InputField::RollWidth) {
        return QStringLiteral(
                   "%1: Das Material „%2“ mm ist zu klein für ein Stück mit Zugaben "
                   "und Überlappung.")
            .arg(option, text);
    }
    return QStringLiteral("%1: Der Wert „%2“ liegt außerhalb dessen, was sich bauen lässt.")
        .arg(option, text);
}

}  // namespace cli
