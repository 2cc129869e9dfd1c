// SPDX-License-Identifier: GPL-3.0-or-later
// The start window: opening state, the two panels, the tab order, and "OK" opening the
// geometry window modally and afresh.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "core/design_state.h"
#include "core/locale.h"
#include "tests/ui/find_control.h"
#include "tests/ui/modal_driver.h"
#include "ui/Ballon.h"
#include "ui/widgets/twips.h"

namespace {

// A blank line of the info panel: every line there is 59 characters wide.
const QString kBlank59(59, ' ');

// The parameter panel's text split at '\n': an empty line, a title, a rule, the column heads, an
// empty line and six rows; the last row's alpha of 44 is what the geometry window shows on
// opening.
const QStringList kParameterPanel = {
    "",
    "               Empfohlene Ballonparameter   (nach Telm)       ",
    "   -----------------------------------------------------------",
    "     Vol.   Höhe   Seile  Bahnen  alpha    r      R   TopRadius ",
    "",
    "     19,4   4266    872     12      35    500   1425    250    ",
    "     29,6   4908   1002     16      35    575   1639    288    ",
    "     39,4   5398   1104     16      35    633   1803    316    ",
    "     39,6   4810    747     20      42    500   1750    400    ",
    "     58,8   5532    859     20      42    575   2013    460    ",
    "     76,2   6002    897     24      44    623   2300    378    ",
};

}  // namespace

class BallonTest : public QObject {
    Q_OBJECT

  private:
    template <class T>
    T* control(const char* name) {
        return FindControl<T>(window_.get(), name);
    }

    core::OrvoPara state_;
    core::Locale locale_;
    std::unique_ptr<Ballon> window_;

  private slots:
    // Runs before each test, so each starts from a new state, the comma locale and a fresh window.
    void init() {
        state_ = core::OrvoPara{};
        locale_.decimalSeparator = ',';
        window_ = std::make_unique<Ballon>(state_, locale_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Destroys the window after each test.
    void cleanup() { window_.reset(); }

    void opensAsDesigned() {
        QCOMPARE(window_->windowTitle(), QString("      Modell Ballone nach Telm (1985)"));
        // 8475 × 4875 twips turned into pixels; with minimum equal to maximum the size is fixed.
        QCOMPARE(window_->size(), ui::TwipsSize(8475, 4875));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!window_->windowIcon().isNull());
        // Centred across the screen, one eighth of the free height below its top.
        const QRect screen = window_->screen()->geometry();
        const QRect frame = window_->frameGeometry();
        // With the screen's left edge at 0, the gap on the left matches the gap on the right to
        // within one pixel.
        QVERIFY(qAbs(frame.left() - screen.right() + frame.right()) <= 1);
        // Eight times the top equals the free height within 8, i.e. the top within one pixel of an
        // eighth; a 1080 screen and a 360 frame give a top of 90.
        QVERIFY(qAbs(8 * frame.top() - (screen.height() - frame.height())) <= 8);

        QVERIFY(!control<QLabel>("Label1")->isVisible());
        QVERIFY(control<QLabel>("Label2")->isVisible());
        QCOMPARE(control<QPushButton>("CMD_PARAMETER")->text(), QString("Anzeigen"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>("CMD_PARAMETER"));
        // ParametersShown stays unset until the button is first clicked.
        QVERIFY(!state_.ParametersShown.has_value());
        QCOMPARE(state_.LineBreak, std::string("\r\n"));
    }

    void infoPanelShowsEightLinesOf59() {
        const QStringList lines = control<QLabel>("Label2")->text().split('\n');
        QCOMPARE(lines.size(), 8);
        for (const QString& line : lines) QCOMPARE(line.size(), 59);
        for (int blank : {0, 1, 5, 7}) QCOMPARE(lines[blank], kBlank59);
        QCOMPARE(lines[2], QString("       Programm zur Berechnung der Hüllenfläche            "));
        QCOMPARE(lines[3], QString("              nach den Formeln von Telm                    "));
        QCOMPARE(lines[4], QString("       Umsetzung: Projekt Ballonschnitt, Lizenz GPL-3.0+   "));
        QVERIFY(!lines[6].trimmed().isEmpty());
    }

    void parameterPanelToggles() {
        auto* button = control<QPushButton>("CMD_PARAMETER");
        auto* panel = control<QLabel>("Label1");
        struct Step {
            const char* caption;
            bool shown;
            // The value the state holds after the click: 1 when shown, 0 when hidden.
            std::int16_t stored;
        };
        // Shown, hidden, shown again, so the toggle works both ways and more than once; the
        // panel's text never changes.
        for (const Step& step : {Step{"Ausblenden", true, 1}, Step{"Anzeigen", false, 0},
                                 Step{"Ausblenden", true, 1}}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(button->text(), QString(step.caption));
            QCOMPARE(panel->isVisible(), step.shown);
            QCOMPARE(state_.ParametersShown, std::optional<std::int16_t>(step.stored));
            QCOMPARE(panel->text().split('\n'), kParameterPanel);
        }
        // Shown, the panel covers the info panel completely.
        QVERIFY(panel->geometry().contains(control<QLabel>("Label2")->geometry()));
    }

    void tabOrder() {
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            // Starts from the parameter button, which has the focus on opening; three Tabs must
            // come back to it, so the cycle has three stops.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"CMD_BERECHNUNG", "CMD_ENDE", "CMD_PARAMETER"}));
    }

    // "OK" shows the geometry window modally over the start window and returns when it closes;
    // every opening starts from the defaults, and the start window stays as it was. The new
    // design is not saved: "&Zurück" asks, and "Verwerfen" drops it.
    void okOpensGeometryWindowAfresh() {
        // The panel is shown first so that the end can check it is still shown after the geometry
        // window closes.
        QTest::mouseClick(control<QPushButton>("CMD_PARAMETER"), Qt::LeftButton);
        ModalDriver question("SaveChangesBox", [](QWidget* box) {
            for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons()) {
                // The '&' of a mnemonic is removed before the caption is compared.
                if (QString(b->text()).remove('&') == "Verwerfen") b->click();
            }
        });
        QStringList seen;
        // On each opening: record alpha, volume and radius as shown, set alpha to 35, compute,
        // record the new radius, then leave through "CMD_ENDE", which raises the save question.
        ModalDriver driver("SCHNITT", [&](QWidget* geometry) {
            QCOMPARE(geometry->parentWidget(), window_.get());
            QVERIFY(geometry->isModal());
            auto* alpha = geometry->findChild<QLineEdit*>("TXT_Alpha");
            auto* radius = geometry->findChild<QLabel*>("LBL_RADIUSB");
            seen << alpha->text() + "|" + geometry->findChild<QLabel*>("LBL_Volumen")->text() +
                        "|" + radius->text();
            alpha->setText("35");
            QTest::mouseClick(geometry->findChild<QPushButton*>("CMD_berchnen"), Qt::LeftButton);
            seen << radius->text();
            QTest::mouseClick(geometry->findChild<QPushButton*>("CMD_ENDE"), Qt::LeftButton);
        });
        // Each click returns only after the modal geometry window has closed.
        for (int opening = 0; opening < 2; ++opening) {
            QTest::mouseClick(control<QPushButton>("CMD_BERECHNUNG"), Qt::LeftButton);
        }
        QCOMPARE(driver.seen(), 2);
        // The second opening shows 44 again, not the 35 of the first, so each opening starts from
        // the defaults.
        QCOMPARE(seen, QStringList({"44|0|", "2678", "44|0|", "2678"}));
        QCOMPARE(question.seen(), 2);
        // The design state keeps the last calculation.
        QCOMPARE(state_.Alpha, 35 * 3.14159 / 180);
        QVERIFY(control<QLabel>("Label1")->isVisible());
        QCOMPARE(control<QPushButton>("CMD_PARAMETER")->text(), QString("Ausblenden"));
    }

    // Closing the start window through its title bar ends the program: the event loop returns
    // 0, not the 1 of the time limit.
    void closingEndsTheProgram() {
        // The close is posted so it runs once exec has started the event loop.
        QTimer::singleShot(0, window_.get(), [this] { window_->close(); });
        // The time limit: if closing did not end the loop, exec returns 1 after 5 s.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

// Runs each private slot between init and cleanup.
QTEST_MAIN(BallonTest)
#include "ballon_test.moc"
