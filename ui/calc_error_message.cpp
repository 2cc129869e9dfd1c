// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calc_error_message.h"

#include <QMessageBox>

#include "ui/widgets/caption_text.h"

namespace ui {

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
    }
    return {};
}

QString CalcErrorMessage(const core::CalcError& error) {
    const QString caption = FieldCaption(error.field);
    const QString text = CaptionText(error.text);
    QString cause;
    switch (error.kind) {
        case core::ErrorKind::Conversion:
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
            cause = error.field == core::InputField::Steps
                        ? QStringLiteral("Die Schrittzahl „%1“ im Feld „%2“ ist zu groß.")
                              .arg(text, caption)
                        : QStringLiteral(
                              "Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.");
            break;
    }
    return cause + QStringLiteral(
                       "\n\nDie Berechnung wurde abgebrochen; die angezeigten "
                       "Werte bleiben unverändert.");
}

void ShowCalcError(QWidget* parent, const core::CalcError& error) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Berechnung nicht möglich"),
                    CalcErrorMessage(error), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("CalcErrorBox"));
    box.exec();
}

}  // namespace ui
