// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/muster_messages.h"

namespace cli {

QString OptionOf(core::InputField field) {
    using core::InputField;
    switch (field) {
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
        default:
            return {};
    }
}

QString CalcFailureMessage(const core::CalcError& error) {
    const QString text = QString::fromStdString(error.text).trimmed();
    QString option = OptionOf(error.field);
    if (option.isEmpty()) {
        // Without a single input to blame, the whole design is the cause.
        option = QStringLiteral("--alpha, --opening-radius, --sphere-radius, --top-radius, "
                                "--gores");
    }
    switch (error.kind) {
        case core::ErrorKind::Conversion:
            return QStringLiteral("%1: „%2“ ist keine Zahl (mit Dezimalpunkt schreiben).")
                .arg(option, text);
        case core::ErrorKind::Overflow:
            return QStringLiteral("%1: Mit „%2“ wird ein Ergebnis zu groß (Überlauf). Bitte "
                                  "kleinere Werte wählen.")
                .arg(option, text);
        case core::ErrorKind::DivisionByZero:
            return QStringLiteral("%1: Mit „%2“ käme es zu einer Division durch Null. Bitte "
                                  "einen anderen Wert wählen.")
                .arg(option, text);
        default:
            return QStringLiteral("%1: Der Wert „%2“ liegt außerhalb dessen, was sich bauen "
                                  "lässt.")
                .arg(option, text);
    }
}

}  // namespace cli
