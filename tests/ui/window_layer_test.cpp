// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers every window uses: placement, error messages, locale, fonts.
#include <QFontInfo>
#include <QTest>

#include "core/errors.h"
#include "ui/calc_error_message.h"
#include "ui/widgets/fonts.h"
#include "ui/start_window_placement.h"
#include "ui/system_locale.h"

Q_DECLARE_METATYPE(core::ErrorKind)
Q_DECLARE_METATYPE(core::InputField)

class WindowLayerTest : public QObject {
    Q_OBJECT

  private slots:
    void placement_data() {
        QTest::addColumn<float>("screenWidth");
        QTest::addColumn<float>("screenHeight");
        QTest::addColumn<float>("windowWidth");
        QTest::addColumn<float>("windowHeight");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("design screen")
            << 15360.f << 11520.f << 8565.f << 5310.f << 3397.5f << 776.25f;
        QTest::newRow("exact fit") << 8565.f << 5310.f << 8565.f << 5310.f << 0.f << 0.f;
        QTest::newRow("larger than screen, no clamping")
            << 4000.f << 3000.f << 8565.f << 5310.f << -2282.5f << -288.75f;
    }

    void placement() {
        QFETCH(float, screenWidth);
        QFETCH(float, screenHeight);
        QFETCH(float, windowWidth);
        QFETCH(float, windowHeight);
        const ui::Placement place =
            ui::StartWindowPlacement(screenWidth, screenHeight, windowWidth, windowHeight);
        QTEST(place.left, "left");
        QTEST(place.top, "top");
    }

    void errorMessage_data() {
        QTest::addColumn<core::ErrorKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<core::InputField>("field");
        QTest::addColumn<QString>("cause");
        using core::ErrorKind;
        using core::InputField;
        QTest::newRow("text in alpha")
            << ErrorKind::Conversion << "abc" << InputField::Alpha
            << "Der Text „abc“ im Feld „Winkel  Alpha Grad“ ist keine Zahl.";
        QTest::newRow("empty opening radius")
            << ErrorKind::Conversion << "" << InputField::OpeningRadius
            << "Das Feld „Öffnungs-Radius [ mm]“ ist leer und enthält keine Zahl.";
        QTest::newRow("gore count")
            << ErrorKind::Conversion << "zwölf" << InputField::GoreCount
            << "Der Text „zwölf“ im Feld „Bahnen   [Stück]“ ist keine Zahl.";
        QTest::newRow("steps")
            << ErrorKind::Conversion << "x" << InputField::Steps
            << "Der Text „x“ im Feld „Berechnungs      Schritte“ ist keine Zahl.";
        QTest::newRow("outside temperature")
            << ErrorKind::Conversion << "2o" << InputField::OutsideTemperature
            << "Der Text „2o“ im Feld „Außen“ ist keine Zahl.";
        QTest::newRow("inside temperature")
            << ErrorKind::Conversion << "-" << InputField::InsideTemperature
            << "Der Text „-“ im Feld „Innen“ ist keine Zahl.";
        QTest::newRow("no field") << ErrorKind::Conversion << "1,5,5" << InputField::None
                                  << "Der Text „1,5,5“ ist keine Zahl.";
        QTest::newRow("division") << ErrorKind::DivisionByZero << "" << InputField::None
                                  << "Division durch Null";
        QTest::newRow("division by the step count")
            << ErrorKind::DivisionByZero << "abc" << InputField::Steps
            << "Division durch Null: Die Schrittzahl „abc“ im Feld „Berechnungs      Schritte“ "
               "ergibt keinen Schritt.";
        QTest::newRow("division by the gore count")
            << ErrorKind::DivisionByZero << "0" << InputField::GoreCount
            << "Division durch Null: Mit dem Wert „0“ im Feld „Bahnen   [Stück]“";
        QTest::newRow("step count too large")
            << ErrorKind::Overflow << "99999" << InputField::Steps
            << "Die Schrittzahl „99999“ im Feld „Berechnungs      Schritte“ ist zu groß.";
        QTest::newRow("overflow") << ErrorKind::Overflow << "" << InputField::None
                                  << "Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.";
    }

    void errorMessage() {
        QFETCH(core::ErrorKind, kind);
        QFETCH(QString, text);
        QFETCH(core::InputField, field);
        QFETCH(QString, cause);
        const QString message = ui::CalcErrorMessage({kind, text.toStdString(), field});
        QVERIFY2(message.startsWith(cause), qPrintable(message));
        QVERIFY(message.contains("abgebrochen"));
    }

    void locale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("march");
        QTest::addColumn<QString>("december");
        QTest::newRow("German") << "de_DE"
                                << ","
                                << "Mo"
                                << "Mär"
                                << "Dez";
        QTest::newRow("English") << "en_US"
                                 << "."
                                 << "Mon"
                                 << "Mar"
                                 << "Dec";
    }

    void locale() {
        QFETCH(QString, name);
        const core::Locale locale = ui::LocaleFrom(QLocale(name));
        QTEST(QString(QChar(locale.decimalSeparator)), "separator");
        QTEST(QString::fromStdString(locale.weekdayNames[0]), "monday");
        QTEST(QString::fromStdString(locale.monthNames[2]), "march");
        QTEST(QString::fromStdString(locale.monthNames[11]), "december");
    }

    void fonts_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<double>("shownPoints");
        QTest::newRow("MS Sans Serif")
            << "MS Sans Serif" << 12.0 << "Liberation Sans" << false << 12.0;
        QTest::newRow("Arial") << "Arial" << 9.0 << "Liberation Sans" << false << 9.0;
        QTest::newRow("Courier New") << "Courier New" << 12.0 << "Liberation Mono" << true << 12.0;
        QTest::newRow("Fixedsys, one size only")
            << "Fixedsys" << 12.0 << "DejaVu Sans Mono" << true << 9.0;
    }

    void fonts() {
        QFETCH(QString, design);
        QFETCH(double, points);
        const QFontInfo shown(ui::DesignFont(design, points, true));
        QTEST(shown.family(), "family");
        QTEST(shown.fixedPitch(), "fixedPitch");
        QTEST(shown.pointSizeF(), "shownPoints");
        QVERIFY(shown.bold());
    }
};

QTEST_MAIN(WindowLayerTest)
#include "window_layer_test.moc"
