// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers every window uses: placement, error messages, locale, fonts.
#include <QFontInfo>
#include <QTest>

#include "core/errors.h"
#include "io/core_locale.h"
#include "texts/error_texts.h"
#include "ui/start_window_placement.h"
#include "ui/widgets/fonts.h"

// Registers the three core enums with Qt's meta-type system, which QTest::addColumn and QFETCH
// need before they can carry these types as column values.
Q_DECLARE_METATYPE(core::ErrorKind)
Q_DECLARE_METATYPE(core::InputField)
Q_DECLARE_METATYPE(core::RangeBound)

class WindowLayerTest : public QObject {
    Q_OBJECT

  private slots:
    // The window is centred across the width but sits one eighth of the free height from the top.
    // For the design screen, left = (15360 − 8565) / 2 = 3397.5 and top = (11520 − 5310) / 8 =
    // 776.25. A window larger than the screen gets negative offsets: (4000 − 8565) / 2 = −2282.5
    // and (3000 − 5310) / 8 = −288.75.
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

    // Runs once per row of placement_data; QTEST compares each result with the column of the same
    // name in the current row.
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

    // Each row pairs an error kind, the text as typed and its field with the sentence the message
    // must begin with. The field labels keep their uneven inner spaces verbatim. An empty text
    // gets the "ist leer" wording instead of quoting it. InputField::None drops the "im Feld"
    // part.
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
        // With a field, a division by zero names the value and field that caused it; without one
        // only the bare phrase remains.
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
        // The 401-character number appears as its first 19 and last 20 characters around "…". That
        // is the same 40-code-point cut that elideMiddle checks.
        QTest::newRow("number too large")
            << ErrorKind::Overflow << "1" + QString(400, '0') << InputField::SphereRadius
            << "Die Zahl „1000000000000000000…00000000000000000000“ "
               "im Feld „Radius der Kugel [mm]“ ist zu groß, um mit "
               "ihr zu rechnen.";
        // With no field, an overflow names the signed 16-bit range rather than a value.
        QTest::newRow("overflow") << ErrorKind::Overflow << "" << InputField::None
                                  << "Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.";
    }

    // Only the leading cause is pinned exactly. The rest of the message need only contain
    // "abgebrochen", so text after the cause can vary without breaking the test.
    void errorMessage() {
        QFETCH(core::ErrorKind, kind);
        QFETCH(QString, text);
        QFETCH(core::InputField, field);
        QFETCH(QString, cause);
        const QString message = texts::CalcErrorMessage({kind, text.toStdString(), field});
        QVERIFY2(message.startsWith(cause), qPrintable(message));
        QVERIFY(message.contains("abgebrochen"));
    }

    // Out of range: the box, the value and the limit, both cut to whole units where the
    // sentence stays true; the value as typed where cutting would make it false.
    void outOfRangeMessage_data() {
        QTest::addColumn<core::InputField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<core::RangeBound>("bound");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("cause");
        using core::InputField;
        using core::RangeBound;
        // Appended to every row except the whole-number row, which ends with its own sentence.
        const QString cannot = " Eine solche Hülle lässt sich nicht bauen.";
        // The limit 2032.48… is shown cut to 2032. The whole value 5000 stays as it is.
        QTest::newRow("mouth above the tangent circle")
            << InputField::OpeningRadius << "5000" << 5000.0 << RangeBound::Maximum
            << 2032.4825771443395
            << "Der Öffnungs-Radius 5000 mm ist größer als der Radius 2032 mm, an dem der "
               "Kegel in die Kugel übergeht." +
                   cannot;
        // Cutting 2032.6 to 2032 would claim 2032 is greater than 2032, so the typed "2032,6" is
        // shown instead.
        QTest::newRow("mouth a fraction above")
            << InputField::OpeningRadius << "2032,6" << 2032.6 << RangeBound::Maximum
            << 2032.4825771443395
            << "Der Öffnungs-Radius 2032,6 mm ist größer als der Radius 2032 mm, an dem der "
               "Kegel in die Kugel übergeht." +
                   cannot;
        // Here the cut value 5000 is still above 2032, so it is cut.
        QTest::newRow("mouth with a fraction, well above")
            << InputField::OpeningRadius << "5000,9" << 5000.9 << RangeBound::Maximum
            << 2032.4825771443395
            << "Der Öffnungs-Radius 5000 mm ist größer als der Radius 2032 mm, an dem der "
               "Kegel in die Kugel übergeht." +
                   cannot;
        // The surrounding spaces in the typed text do not reach the message.
        QTest::newRow("negative mouth")
            << InputField::OpeningRadius << " -623 " << -623.0 << RangeBound::Minimum << 0.0
            << "Der Öffnungs-Radius -623 mm ist kleiner als 0 mm." + cannot;
        // Cutting −0.5 toward zero would no longer be below 0, so the typed "-0.5" is kept, dot
        // included.
        QTest::newRow("alpha below 0")
            << InputField::Alpha << "-0.5" << -0.5 << RangeBound::Minimum << 0.0
            << "Der Winkel Alpha -0.5 Grad ist kleiner als 0 Grad." + cannot;
        QTest::newRow("alpha above 90")
            << InputField::Alpha << "100" << 100.0 << RangeBound::Maximum << 90.0
            << "Der Winkel Alpha 100 Grad ist größer als 90 Grad." + cannot;
        QTest::newRow("sphere radius")
            << InputField::SphereRadius << "-1" << -1.0 << RangeBound::Minimum << 0.0
            << "Der Radius der Kugel -1 mm ist kleiner als 0 mm." + cannot;
        // −378.5 is cut toward zero to −378, which is still below 0, so the cut form is used.
        QTest::newRow("top radius")
            << InputField::TopRadius << "-378,5" << -378.5 << RangeBound::Minimum << 0.0
            << "Der Top Radius -378 mm ist kleiner als 0 mm." + cannot;
        QTest::newRow("gore count below 0")
            << InputField::GoreCount << "-12" << -12.0 << RangeBound::Minimum << 0.0
            << "Die Bahnenzahl -12 ist kleiner als 0." + cannot;
        // RangeBound::Whole ignores the limit. The typed "2,5" is shown and the message has its
        // own closing sentence.
        QTest::newRow("gore count not whole")
            << InputField::GoreCount << "2,5" << 2.5 << RangeBound::Whole << 0.0
            << "Die Bahnenzahl 2,5 ist keine ganze Zahl. Eine Hülle lässt sich nur aus ganzen "
               "Bahnen nähen.";
        // A value typed as 60 nines is elided in the middle like any long text. Only the prefix up
        // to "größer" is checked.
        QTest::newRow("long value")
            << InputField::OpeningRadius << QString(60, '9') << 1e60 << RangeBound::Maximum
            << 2032.4825771443395
            << "Der Öffnungs-Radius 9999999999999999999…99999999999999999999 mm ist größer";
    }

    // Builds a full out-of-range error and checks both wordings. The calculation message and the
    // report message must start with the same cause. Each then adds its own consequence: aborted,
    // or neither printed nor saved.
    void outOfRangeMessage() {
        QFETCH(core::InputField, field);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(core::RangeBound, bound);
        QFETCH(double, limit);
        QFETCH(QString, cause);
        const core::CalcError error{
            core::ErrorKind::OutOfRange, text.toStdString(), field, value, bound, limit};
        const QString message = texts::CalcErrorMessage(error);
        QVERIFY2(message.startsWith(cause), qPrintable(message));
        QVERIFY(message.contains("abgebrochen"));
        QVERIFY(texts::ReportErrorMessage(error).startsWith(cause));
        QVERIFY(texts::ReportErrorMessage(error).contains("weder gedruckt noch gespeichert"));
    }

    // Texts up to 40 code points pass unchanged. Longer ones keep 19 leading and 20 trailing code
    // points around "…", for a total of 40.
    void elideMiddle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "abc"
                               << "abc";
        QTest::newRow("40 characters") << QString(40, 'a') << QString(40, 'a');
        // The 41-character row keeps "a" plus 18 b's in front and 19 b's plus "c" behind, so both
        // ends survive the cut.
        QTest::newRow("41 characters") << "a" + QString(39, 'b') + "c"
                                       << "a" + QString(18, 'b') + "…" + QString(19, 'b') + "c";
        // Characters beyond the 16-bit range count once and are never split.
        QTest::newRow("wide characters")
            << QString("🎈").repeated(50)
            << QString("🎈").repeated(19) + "…" + QString("🎈").repeated(20);
    }

    // Besides the exact result, the length is counted with toUcs4. A surrogate pair therefore
    // counts as one character, not two UTF-16 units.
    void elideMiddle() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(texts::ElideMiddle(text), shown);
        QVERIFY(texts::ElideMiddle(text).toUcs4().size() <= 40);
    }

    // Each row gives a locale name and the expected decimal separator and abbreviated names.
    // Monday is weekday index 0, and months are zero-based, so March is index 2 and December index
    // 11.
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

    // CalendarNames::OfLocale takes the weekday and month names from the given QLocale. The
    // single-character separator is wrapped in a QString to compare with the column.
    void locale() {
        QFETCH(QString, name);
        const core::Locale locale = io::CoreLocale(QLocale(name), io::CalendarNames::OfLocale);
        QTEST(QString(QChar(locale.decimalSeparator)), "separator");
        QTEST(QString::fromStdString(locale.weekdayNames[0]), "monday");
        QTEST(QString::fromStdString(locale.monthNames[2]), "march");
        QTEST(QString::fromStdString(locale.monthNames[11]), "december");
    }

    // Each design font name maps to an installed substitute family. Fixedsys exists in one size
    // only, so a request for 12 points resolves to 9.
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

    // QFontInfo reports the font actually resolved, so the results depend on the substitute
    // families being installed. Every row passes true as the third argument and expects a bold
    // result.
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

// QTEST_MAIN creates the application and runs each private slot, feeding it the rows of its _data
// slot. The .moc include supplies the Q_OBJECT code for this class declared in a .cpp file.
QTEST_MAIN(WindowLayerTest)
#include "window_layer_test.moc"
