// SPDX-License-Identifier: GPL-3.0-or-later
// The lift window: what it shows on opening and after "Neu   Berechnen", a temperature that
// is no number and keys that must do nothing (captions_fit_test checks that its texts fit).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/design_state.h"
#include "core/locale.h"
#include "tests/ui/find_control.h"
#include "tests/ui/modal_driver.h"
#include "ui/Auftrieb.h"

namespace {

// The list for 76.2 m³ at 20 °C outside and 80 °C inside: a heading, then eleven rows from 5 kg
// below to 5 kg above the volume's load of 15.2 kg, in 1 kg steps; the sixth row, 15.2 kg, has the
// volume itself.
const QStringList kDefaultList = {
    " Gewicht   Volumen",     "  10,2 kg      51,1 m³", "  11,2 kg      56,1 m³",
    "  12,2 kg      61,1 m³", "  13,2 kg      66,1 m³", "  14,2 kg      71,2 m³",
    "  15,2 kg      76,2 m³", "  16,2 kg      81,2 m³", "  17,2 kg      86,3 m³",
    "  18,2 kg      91,3 m³", "  19,2 kg      96,3 m³", "  20,2 kg     101,3 m³",
};
// Three lines joined by '\n'; recomputeReadsTheBoxes checks only the middle one.
const QString kDefaultLabel =
    "Das Volumen von 76,2 m³\nhält ein Gewicht von 15,2 kg\n        in der Schwebe";

// Every ',' becomes '.'; the default texts hold no comma other than decimal ones, so this gives
// the decimal-point texts.
QStringList WithPoint(QStringList lines) {
    for (QString& line : lines) line.replace(',', '.');
    return lines;
}

}  // namespace

class AuftriebTest : public QObject {
    Q_OBJECT

  private:
    // The state as the geometry window leaves it after a calculation.
    void open(double volume, char separator = ',') {
        // The window from the previous test function is dropped first; there is no cleanup slot,
        // so without this two windows would be open.
        window_.reset();
        state_ = core::OrvoPara{};
        // Only the line break and the volume are set, as the geometry window leaves them; all else
        // stays at its default.
        state_.LineBreak = "\r\n";
        state_.Volume = volume;
        locale_.decimalSeparator = separator;
        window_ = std::make_unique<Auftrieb>(state_, locale_, nullptr);
        window_->show();
        // The window must be active, or the focus checks and key clicks would miss it.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    template <class T>
    T* control(const char* name) {
        return FindControl<T>(window_.get(), name);
    }

    // The three-line load text under the list.
    QString label() { return control<QLabel>("Label4")->text(); }

    // All rows from the top, the heading row included.
    QStringList list() {
        QStringList lines;
        const auto* box = control<QListWidget>("LST_auftrieb");
        for (int i = 0; i < box->count(); ++i) lines << box->item(i)->text();
        return lines;
    }

    // The button reads both boxes when clicked, so their texts are set first.
    void recompute(const QString& outside, const QString& inside) {
        control<QLineEdit>("TEMPAU")->setText(outside);
        control<QLineEdit>("TEMPIN")->setText(inside);
        QTest::mouseClick(control<QPushButton>("CMD_RECHNEN"), Qt::LeftButton);
    }

    core::OrvoPara state_;
    core::Locale locale_;
    std::unique_ptr<Auftrieb> window_;

  private slots:
    void opensWithDefaults_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("list");
        // The decimal-point row comes from the same defaults through WithPoint, so both rows check
        // the same figures.
        QTest::newRow("decimal comma") << ',' << kDefaultLabel << kDefaultList;
        QTest::newRow("decimal point")
            << '.' << WithPoint({kDefaultLabel}).front() << WithPoint(kDefaultList);
    }

    // Focus starts in the outside box and Tab moves it to the inside box; a length of 3 still
    // takes texts such as "-10" or "100".
    void opensWithDefaults() {
        QFETCH(char, separator);
        open(76.2, separator);
        auto* outside = control<QLineEdit>("TEMPAU");
        auto* inside = control<QLineEdit>("TEMPIN");
        QCOMPARE(outside->text(), QString("20"));
        QCOMPARE(inside->text(), QString("80"));
        QCOMPARE(outside->maxLength(), 3);
        QCOMPARE(inside->maxLength(), 3);
        QCOMPARE(QApplication::focusWidget(), outside);
        QTest::keyClick(outside, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), inside);
        QTEST(label(), "label");
        QTEST(list(), "list");
    }

    void recomputeReadsTheBoxes_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("lastRow");
        QTest::newRow("unchanged") << 76.2 << "20"
                                   << "80"
                                   << "hält ein Gewicht von 15,2 kg"
                                   << "  10,2 kg      51,1 m³"
                                   << "  20,2 kg     101,3 m³";
        // Equal temperatures give a load of -0.5 kg, so the rows run from -5.5 to 4.5 kg, with the
        // leading zero kept after the sign and volumes of either sign.
        QTest::newRow("equal temperatures") << 76.2 << "20"
                                            << "20"
                                            << "hält ein Gewicht von -00,5 kg"
                                            << " -05,5 kg     772,6 m³"
                                            << "  04,5 kg     -620,2 m³";
        // A load of 6.6 kg for 19.4 m³ gives rows from 1.6 to 11.6 kg, again 5 kg either side.
        QTest::newRow("0 and 99 degrees") << 19.4 << "0"
                                          << "99"
                                          << "hält ein Gewicht von 06,6 kg"
                                          << "  01,6 kg      04,6 m³"
                                          // 11.567 kg / 0.338508 kg/m³, worked out by hand
                                          << "  11,6 kg      34,2 m³";
    }

    // Pressing twice computes twice from the boxes; the list is emptied first each time.
    void recomputeReadsTheBoxes() {
        QFETCH(double, volume);
        QFETCH(QString, outside);
        QFETCH(QString, inside);
        open(volume);
        // The second press must give the same rows; if the list were not emptied it would hold 24
        // rows, not 12.
        for (int press = 0; press < 2; ++press) {
            recompute(outside, inside);
            const QStringList lines = label().split('\n');
            QCOMPARE(lines.size(), 3);
            QTEST(lines[1], "load");
            QCOMPARE(list().size(), 12);
            QCOMPARE(list().front(), QString(" Gewicht   Volumen"));
            QTEST(list()[1], "firstRow");
            QTEST(list().back(), "lastRow");
        }
    }

    void temperatureNotANumber_data() {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QStringList>("message");  // parts the message must contain
        // Each row makes just one box fail, and the message must name that box.
        QTest::newRow("letters outside") << "abc"
                                         << "80" << QStringList{"„abc“", "„Außen“"};
        QTest::newRow("empty inside") << "20"
                                      << "" << QStringList{"leer", "„Innen“"};
        // Under the comma locale "2.5" is not a number, so the box's text is shown back as typed.
        QTest::newRow("point with a comma locale") << "2.5"
                                                   << "80" << QStringList{"„2.5“", "„Außen“"};
    }

    // The message names the text and the box; label and list keep the last good table.
    void temperatureNotANumber() {
        QFETCH(QString, outside);
        QFETCH(QString, inside);
        QFETCH(QStringList, message);
        open(76.2);
        MessageCatcher messages;
        recompute(outside, inside);
        // QTRY_COMPARE waits until exactly one message has been caught.
        QTRY_COMPARE(messages.texts().size(), 1);
        for (const QString& part : message) {
            QVERIFY2(messages.texts().front().contains(part), qPrintable(messages.texts().front()));
        }
        // The failed press leaves the opening values in place, so the defaults still match.
        QCOMPARE(label(), kDefaultLabel);
        QCOMPARE(list(), kDefaultList);
        QVERIFY(window_->isVisible());
    }

    void keysDoNothing_data() {
        QTest::addColumn<int>("key");
        // Escape would close a dialog with a cancel button; the window must stay open.
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    // With a box that is no number, a key that pressed "Neu   Berechnen" would show a message.
    void keysDoNothing() {
        // The inside box gets "x" so that any recompute at all would show a message.
        QFETCH(int, key);
        open(76.2);
        MessageCatcher messages;
        control<QLineEdit>("TEMPIN")->setText("x");
        // A message would be shown and caught inside the key's handler, before keyClick
        // returns; no wait can make it come later.
        for (const char* name : {"TEMPAU", "TEMPIN", "LST_auftrieb"}) {
            // Each of the three controls gets the key in turn, as each could hold the focus.
            QTest::keyClick(control<QWidget>(name), Qt::Key(key));
        }
        QVERIFY(window_->isVisible());
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(list(), kDefaultList);
        // The catcher does see the message the button gives for the same box.
        QTest::mouseClick(control<QPushButton>("CMD_RECHNEN"), Qt::LeftButton);
        // Without this check an empty catcher would prove nothing about the keys.
        QCOMPARE(messages.texts().size(), 1);
    }

    void zurueckCloses() {
        open(76.2);
        QTest::mouseClick(control<QPushButton>("cmdzurueck"), Qt::LeftButton);
        // "cmdzurueck" hides the window; it is not destroyed, since window_ still holds it.
        QVERIFY(!window_->isVisible());
    }
};

// QTEST_MAIN builds the application and runs each private slot, feeding each test from its "_data"
// slot of the same name.
QTEST_MAIN(AuftriebTest)
#include "auftrieb_test.moc"
