// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry window: defaults, calculation, the gating of the follow-on buttons, failed
// calculations, keys that must do nothing, and the follow-on windows.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <array>

#include "core/design_state.h"
#include "core/locale.h"
#include "tests/ui/find_control.h"
#include "tests/ui/modal_driver.h"
#include "ui/SCHNITT.h"
#include "ui/widgets/twips.h"

namespace {

// The five input boxes in the order the tests index them, matching the defaults 44, 623, 2300, 378
// and 12 and the typed values by position; the failure messages name TXT_Alpha as the alpha angle,
// TXT_KR as the opening radius, TXT_GR as the sphere radius and TXT_E as the top radius, and TXT_N
// reaches state_.GoreCount.
const char* const kBoxes[] = {"TXT_Alpha", "TXT_KR", "TXT_GR", "TXT_E", "TXT_N"};
// The five result controls; index 0 shows the volume, the only figure with a decimal separator,
// and before any calculation they read "0" and four empty texts.
const char* const kResults[] = {"LBL_Volumen", "LBL_RADIUSB", "LBL_HOEHE", "LBL_SEIL",
                                "LBL_MAXLAENGE"};

}  // namespace

// Each test function and each data row opens its own window through open(), and cleanup() destroys
// it, so nothing typed or calculated carries over from one case to the next.
class SchnittTest : public QObject {
    Q_OBJECT

  private:
    // The design is reset and the separator set before the window is built, so every window starts
    // from the default design in the chosen number format; the tests read state_ after calculating
    // to see what the window stored.
    void open(char separator) {
        state_ = core::OrvoPara{};
        locale_.decimalSeparator = separator;
        window_ = std::make_unique<SCHNITT>(state_, locale_, nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    template <class T>
    T* control(const char* name) {
        return FindControl<T>(window_.get(), name);
    }

    // Takes exactly five names; a control that is neither a line edit nor a label adds nothing, so
    // the list comes out shorter and the comparison against five texts fails.
    QStringList texts(const char* const (&names)[5]) {
        QStringList result;
        for (const char* name : names) {
            QWidget* widget = control<QWidget>(name);
            if (auto* box = qobject_cast<QLineEdit*>(widget)) result << box->text();
            if (auto* label = qobject_cast<QLabel*>(widget)) result << label->text();
        }
        return result;
    }

    // Enabled state of "Bahnen berechnen" and "Auftrieb"; they always move together.
    bool followOnEnabled() {
        // qFatal ends the whole run instead of failing one case, so every check made through this
        // helper also proves that the two buttons agree.
        const bool gores = control<QPushButton>("CMD_SCHNITT")->isEnabled();
        const bool lift = control<QPushButton>("CMDAuftrieb")->isEnabled();
        if (gores != lift) qFatal("follow-on buttons disagree");
        return gores;
    }

    void calculate() { QTest::mouseClick(control<QPushButton>("CMD_berchnen"), Qt::LeftButton); }

    // Each Tab goes to whichever widget holds the focus at that moment, so focus follows the
    // window's own tab chain.
    void pressTab(int times) {
        for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    core::OrvoPara state_;
    core::Locale locale_;
    std::unique_ptr<SCHNITT> window_;

  private slots:
    void cleanup() { window_.reset(); }

    void opensWithDefaults() {
        open(',');
        QCOMPARE(window_->windowTitle(), QString("Schnitt - Berechnung"));
        // The designed client area lies below the menu bar, which adds its height only.
        QWidget* client = control<QWidget>("Client");
        // The client area is designed in twips; 8640 by 4290 twips are converted to pixels for the
        // screen in use.
        QCOMPARE(client->size(), ui::TwipsSize(8640, 4290));
        QCOMPARE(client->pos(), QPoint(0, control<QWidget>("MenuBar")->height()));
        // Only the menu bar's height is added to the window; its width stays that of the client
        // area.
        QCOMPARE(window_->size(), client->size() + QSize(0, client->y()));
        QVERIFY(window_->isModal());
        QCOMPARE(window_->frameGeometry().center(), window_->screen()->geometry().center());
        // Without close, system menu, minimize or maximize hints, the window can be left only
        // through its own controls, such as CMD_ENDE or Alt+Z.
        QVERIFY(!(window_->windowFlags() &
                  (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(texts(kBoxes), QStringList({"44", "623", "2300", "378", "12"}));
        QCOMPARE(texts(kResults), QStringList({"0", "", "", "", ""}));
        QVERIFY(!followOnEnabled());
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("TXT_Alpha"));
    }

    void calculatesDefaults_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("volume");
        QTest::newRow("decimal comma") << ',' << "76,2";
        QTest::newRow("decimal point") << '.' << "76.2";
    }

    void calculatesDefaults() {
        QFETCH(char, separator);
        QFETCH(QString, volume);
        open(separator);
        calculate();
        // The default design gives these figures whatever the separator; only the volume's text
        // changes, for example "76,2" against "76.2".
        QCOMPARE(texts(kResults), QStringList({volume, "2678", "6002", "897", "7786"}));
        QVERIFY(followOnEnabled());
        QCOMPARE(state_.Volume, 76.2);
        QCOMPARE(state_.GoreCount, std::string("12"));
    }

    // A design typed with the decimal point in English gives the same envelope, to the last
    // bit, as the same design typed with the decimal comma in German; the figures differ in
    // their separator only.
    void typedDecimalsGiveTheSameDesignInEitherNumberFormat() {
        struct Outcome {
            QStringList results;
            std::array<double, 8> figures;
        };
        // Runs one design in one number format and returns the shown results and eight stored
        // figures; resetting the window at the end lets the second run open a fresh one.
        const auto run = [&](char separator) {
            open(separator);
            const QString sep(QChar::fromLatin1(separator));
            const QStringList typed{"44" + sep + "5", "623" + sep + "25", "2300" + sep + "5",
                                    "378" + sep + "75", "12"};
            for (int i = 0; i < 5; ++i) {
                auto* box = control<QLineEdit>(kBoxes[i]);
                // Selecting all first makes the typed text replace the default instead of being
                // appended to it.
                box->selectAll();
                QTest::keyClicks(box, typed[i]);
            }
            calculate();
            Outcome outcome{
                texts(kResults).replaceInStrings(sep, "#"),
                {state_.Alpha, state_.TanAlpha, state_.CenterHeight, state_.RopeLength,
                 state_.TangentHeight, state_.MeridianLength, state_.MaxGoreLength, state_.Volume}};
            window_.reset();
            return outcome;
        };
        const Outcome german = run(',');
        const Outcome english = run('.');
        QCOMPARE(english.results, german.results);
        QVERIFY(german.results[0].contains('#'));
        // The typed fractions must change the volume, or the test would pass on two runs of the
        // default design.
        QVERIFY(german.results[0] != "76#2");  // the typed design, not the default one
        for (std::size_t i = 0; i < german.figures.size(); ++i) {
            QCOMPARE(english.figures[i], german.figures[i]);
        }
    }

    void accessKeys() {
        open(',');
        // Alt+B calculates and Alt+Z closes; QTRY_ waits because the shortcut's effect may need
        // further event processing.
        QTest::keyClick(window_.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(control<QLabel>("LBL_HOEHE")->text(), QString("6002"));
        QTest::keyClick(window_.get(), Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(!window_->isVisible());
    }

    // Every click into a box disables both buttons, also into the box that has the focus.
    void clickIntoBoxDisables_data() {
        QTest::addColumn<QString>("box");
        // One row per box, named after its object name.
        for (const char* box : kBoxes) QTest::newRow(box) << box;
    }

    void clickIntoBoxDisables() {
        QFETCH(QString, box);
        open(',');
        auto* target = control<QLineEdit>(qPrintable(box));
        // Two rounds show that a fresh calculation enables the buttons again after a click has
        // disabled them, with the box already holding the focus from the first click in the second
        // round.
        for (int round = 0; round < 2; ++round) {
            calculate();
            QVERIFY(followOnEnabled());
            QTest::mouseClick(target, Qt::LeftButton);
            QVERIFY(target->hasFocus());
            QVERIFY(!followOnEnabled());
            // The disabled state hides nothing: the last calculated results stay on display.
            QCOMPARE(texts(kResults), QStringList({"76,2", "2678", "6002", "897", "7786"}));
        }
        // Focus in the box already: the click still disables.
        calculate();
        // Giving focus without a click keeps the buttons enabled; only the following click
        // disables them.
        target->setFocus();
        QVERIFY(followOnEnabled());
        QTest::mouseClick(target, Qt::LeftButton);
        QVERIFY(!followOnEnabled());
    }

    // Tab alone leaves the calculated design in place; typing into a box leaves it behind
    // exactly as a click does, so that nothing (the pattern menu entry included) leads on
    // from a design the boxes no longer hold.
    void tabKeepsButtonsAndTypingDisablesThem() {
        open(',');
        calculate();
        // From "&Berechnen" on: the two follow-on buttons, "&Zurück", then round to the boxes.
        QStringList visited;
        // Clicking "&Berechnen" leaves the focus there, so nine Tabs make one full round of the
        // ring: two follow-on buttons, CMD_ENDE, five boxes and back.
        for (int i = 0; i < 9; ++i) {
            pressTab(1);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"CMD_SCHNITT", "CMDAuftrieb", "CMD_ENDE", "TXT_Alpha",
                                       "TXT_KR", "TXT_GR", "TXT_E", "TXT_N", "CMD_berchnen"}));
        // Four Tabs lead from "&Berechnen" past both follow-on buttons and CMD_ENDE to TXT_Alpha,
        // whose text Tab selects.
        pressTab(4);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("TXT_Alpha"));
        QVERIFY(followOnEnabled());
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QVERIFY(!followOnEnabled());
        QVERIFY(!FindControl<QAction>(window_.get(), "ACT_Schnittmuster")->isEnabled());
        QCOMPARE(control<QLineEdit>("TXT_Alpha")->text(), QString("5"));  // Tab selects all
        // Typing leaves the stored design untouched; the volume from the last calculation remains.
        QCOMPARE(state_.Volume, 76.2);
        control<QLineEdit>("TXT_Alpha")->setText("44");
        calculate();
        QVERIFY(followOnEnabled());
        QVERIFY(FindControl<QAction>(window_.get(), "ACT_Schnittmuster")->isEnabled());
    }

    void disabledButtonsAreSkippedByTab() {
        open(',');
        QStringList visited;
        // Before any calculation the disabled follow-on buttons drop out of the ring, so CMD_ENDE
        // follows "&Berechnen" directly.
        for (int i = 0; i < 6; ++i) {
            pressTab(1);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 QStringList({"TXT_KR", "TXT_GR", "TXT_E", "TXT_N", "CMD_berchnen", "CMD_ENDE"}));
    }

    // A calculation that cannot complete: a message naming the cause, and nothing else changes.
    void failedCalculation_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // Whether the default design was calculated before the bad input; the buttons must keep
        // that state after the failure.
        QTest::addColumn<bool>("calculatedBefore");
        // A part of the text that the one message must contain.
        QTest::addColumn<QString>("cause");
        QTest::newRow("text in alpha")
            << "TXT_Alpha"
            << "abc" << true << "Der Text „abc“ im Feld „Winkel  Alpha Grad“ ist keine Zahl.";
        QTest::newRow("alpha 0") << "TXT_Alpha"
                                 << "0" << true << "Division durch Null";
        // An angle of 1 degree makes the height leave the range -32768 to 32767, the range of a
        // 16-bit integer.
        QTest::newRow("alpha 1, height overflows") << "TXT_Alpha"
                                                   << "1" << true << "-32768 bis 32767";
        QTest::newRow("empty sphere radius, not calculated before")
            << "TXT_GR"
            << "" << false << "„Radius der Kugel [mm]“ ist leer";
        // With the decimal comma in use, "378.5" is rejected and the message names the field.
        QTest::newRow("point where a comma belongs") << "TXT_E"
                                                     << "378.5" << false << "„Top Radius [mm]“";
        // Designs that cannot be built.
        const QString mouthAboveTangentCircle =
            "Der Öffnungs-Radius 5000 mm ist größer als der Radius 2032 mm, an dem der Kegel in "
            "die Kugel übergeht. Eine solche Hülle lässt sich nicht bauen.";
        QTest::newRow("opening radius 5000") << "TXT_KR"
                                             << "5000" << false << mouthAboveTangentCircle;
        QTest::newRow("opening radius 5000, calculated before")
            << "TXT_KR"
            << "5000" << true << mouthAboveTangentCircle;
        QTest::newRow("sphere radius 1")
            << "TXT_GR"
            << "1" << true << "Der Öffnungs-Radius 623 mm ist größer als der Radius 378 mm";
        QTest::newRow("alpha 100") << "TXT_Alpha"
                                   << "100" << false
                                   << "Der Winkel Alpha 100 Grad ist größer als 90 Grad. Eine "
                                      "solche Hülle lässt sich nicht bauen.";
        QTest::newRow("negative opening radius")
            << "TXT_KR"
            << "-623" << true << "Der Öffnungs-Radius -623 mm ist kleiner als 0 mm.";
        QTest::newRow("negative top radius, fraction")
            << "TXT_E"
            << "-0,5" << true << "Der Top Radius -0,5 mm ist kleiner als 0 mm.";
        // A "1" followed by 400 zeros, a number too large for the field.
        QTest::newRow("1 and 400 zeros")
            << "TXT_GR"
            << "1" + QString(400, '0') << true << "im Feld „Radius der Kugel [mm]“ ist zu groß";
    }

    void failedCalculation() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, calculatedBefore);
        QFETCH(QString, cause);
        open(',');
        // The snapshot below holds either the calculated default results or the uncalculated ones,
        // depending on the row.
        if (calculatedBefore) calculate();
        const QStringList resultsBefore = texts(kResults);
        const double volumeBefore = state_.Volume;
        const double alphaBefore = state_.Alpha;
        const std::string sphereBefore = state_.SphereRadius;

        control<QLineEdit>(qPrintable(box))->setText(text);
        // Created after the bad text is set, so only messages from this calculation are counted.
        MessageCatcher messages;
        calculate();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().front().contains(cause), qPrintable(messages.texts().front()));
        QCOMPARE(texts(kResults), resultsBefore);
        QCOMPARE(followOnEnabled(), calculatedBefore);
        QCOMPARE(state_.Volume, volumeBefore);
        QCOMPARE(state_.Alpha, alphaBefore);
        QCOMPARE(state_.SphereRadius, sphereBefore);

        // The window goes on working.
        const char* defaults[] = {"44", "623", "2300", "378", "12"};
        // Restoring all five defaults and calculating again must succeed without a second message,
        // so the count stays at one.
        for (int i = 0; i < 5; ++i) control<QLineEdit>(kBoxes[i])->setText(defaults[i]);
        calculate();
        QCOMPARE(texts(kResults), QStringList({"76,2", "2678", "6002", "897", "7786"}));
        QCOMPARE(messages.texts().size(), 1);
    }

    // A very long text is quoted shortened in the middle, and the message stays on the screen.
    void longTextIsShortenedInTheMessage() {
        open(',');
        // 10000 characters: 'x', 9998 sevens, 'y'.
        const QString longText = "x" + QString(9998, '7') + "y";
        control<QLineEdit>("TXT_KR")->setText(longText);
        QString message;
        QRect dialog;
        ModalDriver driver("CalcErrorBox", [&](QWidget* box) {
            message = static_cast<QMessageBox*>(box)->text();
            dialog = box->frameGeometry();
            static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
        });
        calculate();
        QCOMPARE(driver.seen(), 1);
        const qsizetype open = message.indexOf("„");
        const qsizetype close = message.indexOf("“", open);
        QVERIFY2(open >= 0 && close > open, qPrintable(message));
        // The quoted input lies between the German quotation marks „ and “.
        const QString quoted = message.mid(open + 1, close - open - 1);
        // The quote is cut to 40 characters with an ellipsis in the middle, keeping both ends, so
        // it still starts "x777" and ends "777y".
        QCOMPARE(quoted.size(), 40);
        QVERIFY(quoted.startsWith("x777") && quoted.endsWith("777y"));
        QVERIFY(quoted.contains("…"));
        // The shortened quote keeps the message box no wider than the screen.
        QVERIFY2(dialog.width() <= window_->screen()->geometry().width(),
                 qPrintable(QString::number(dialog.width())));
    }

    void escapeAndEnterDoNothing_data() {
        QTest::addColumn<int>("key");
        // Escape must not close the window and neither Enter key may trigger a calculation.
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void escapeAndEnterDoNothing() {
        QFETCH(int, key);
        open(',');
        for (const char* box : kBoxes) {
            QTest::keyClick(control<QWidget>(box), Qt::Key(key));
            QVERIFY(window_->isVisible());
            QCOMPARE(texts(kResults), QStringList({"0", "", "", "", ""}));
        }
        // After a calculation the key must not disable the follow-on buttons either.
        calculate();
        QTest::keyClick(control<QWidget>("TXT_N"), Qt::Key(key));
        QVERIFY(window_->isVisible());
        QVERIFY(followOnEnabled());
    }

    void followOnWindowsOpenModallyAndReturn_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        // Each row pairs a button with the object name of the window it opens, which the driver
        // waits for.
        QTest::newRow("Bahnen berechnen") << "CMD_SCHNITT"
                                          << "SchnittBahn";
        QTest::newRow("Auftrieb") << "CMDAuftrieb"
                                  << "Auftrieb";
    }

    void followOnWindowsOpenModallyAndReturn() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        open(',');
        calculate();
        ModalDriver driver(window, [&](QWidget* opened) {
            // The follow-on window must be a modal child of this window; clicking its "cmdzurueck"
            // closes it and returns control here.
            QCOMPARE(opened->parentWidget(), window_.get());
            QVERIFY(opened->isModal());
            QTest::mouseClick(opened->findChild<QPushButton*>("cmdzurueck"), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);
        // Exactly one follow-on window was handled, and the geometry window stays open behind it.
        QCOMPARE(driver.seen(), 1);
        QVERIFY(window_->isVisible());
    }

    void backCloses() {
        open(',');
        // "&Zurück" hides the window rather than leaving it open.
        QTest::mouseClick(control<QPushButton>("CMD_ENDE"), Qt::LeftButton);
        QVERIFY(!window_->isVisible());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SchnittTest)
#include "schnitt_test.moc"
