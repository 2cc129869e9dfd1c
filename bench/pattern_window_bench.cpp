// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window: one setting changed (the pattern rebuilt, summary and preview redrawn)
// and the shape switched at 999 steps, and opening the window, with the default design; a
// keystroke while the layout runs, with the default design and with a slow layout.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "core/envelope.h"
#include "core/pattern/shape_settings.h"
#include "tests/core/test_locales.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/pattern/pattern_window.h"
#include "ui/pattern/side_view_preview.h"

class PatternWindowBench : public QObject {
    Q_OBJECT

    core::Locale locale_ = testing_locales::GermanComma();
    core::OrvoPara state_;
    const core::EnvelopeInputs design_{"44", "623", "2300", "378", "12"};

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(core::ComputeEnvelope(design_, state_, locale_).ok());
    }

    void settingChangeAt999Steps() {
        ui::PatternWindow window(state_, design_, locale_, nullptr, 999);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* allowance = window.findChild<QLineEdit*>("TXT_ZugabeLinks");
        auto* preview = window.findChild<ui::PatternPreview*>("PIC_Muster");
        QVERIFY(allowance && preview);
        QCOMPARE(window.pattern()->stations.size(), std::size_t(999));
        bool wide = false;
        QBENCHMARK {
            wide = !wide;
            allowance->setText(wide ? "11" : "10");
            preview->repaint();  // paints now, not at the next event loop turn
        }
        QVERIFY(window.settingsUsable());
    }

    // Sphere and natural shape in turn: the pattern, the side view and the table of widths
    // rebuilt, the preview and the side view painted.
    void shapeSwitchAt999Steps() {
        ui::PatternWindow window(state_, design_, locale_, nullptr, 999);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* shape = window.findChild<QComboBox*>("CBO_Form");
        auto* mouth = window.findChild<QLineEdit*>("TXT_Oeffnungsradius");
        auto* preview = window.findChild<ui::PatternPreview*>("PIC_Muster");
        auto* side = window.findChild<ui::SideViewPreview*>("PIC_Ballon");
        QVERIFY(shape && mouth && preview && side);
        mouth->setText("0");
        const int sphere = shape->findData(static_cast<int>(core::pattern::ShapeKind::Sphere));
        const int natural = shape->findData(static_cast<int>(core::pattern::ShapeKind::Natural));
        bool round = false;
        QBENCHMARK {
            round = !round;
            shape->setCurrentIndex(round ? sphere : natural);
            preview->repaint();  // paints now, not at the next event loop turn
            side->repaint();
        }
        QVERIFY(window.settingsUsable());
        QCOMPARE(window.pattern()->stations.size(), std::size_t(999));
    }

    // A keystroke in a field while the material layout runs: the running job is stopped and
    // the next one handed to the worker, the field's echo and the summary painted. The
    // default design's pattern (one piece a gore) is built on the window's thread first; the
    // narrow roll's (937 pieces a gore) is built in the worker, and its layout takes seconds.
    void keystrokeWhileALayoutRuns_data() {
        QTest::addColumn<bool>("narrowRoll");
        QTest::newRow("Vorgabe, Rolle 1500 mm") << false;
        QTest::newRow("42/575/2013/460/12, Rolle 300 mm, Zugaben 200 mm") << true;
    }

    void keystrokeWhileALayoutRuns() {
        QFETCH(bool, narrowRoll);
        const core::EnvelopeInputs design =
            narrowRoll ? core::EnvelopeInputs{"42", "575", "2013", "460", "12"} : design_;
        core::OrvoPara state;
        QVERIFY(core::ComputeEnvelope(design, state, locale_).ok());
        ui::PatternWindow window(state, design, locale_, nullptr, narrowRoll ? 30 : 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        core::PatternFormValues values = window.settings();
        values.pattern.material.kind = core::pattern::MaterialKind::Roll;
        values.pattern.material.rollWidth = narrowRoll ? 300 : 1500;
        values.pattern.material.massPerSquareMetre = 60;
        if (narrowRoll) {
            values.pattern.allowances.left = 200;
            values.pattern.allowances.right = 200;
            values.pattern.allowances.bottom = 200;
        }
        window.setSettings(values);
        auto* inside = window.findChild<QLineEdit*>("TXT_Innen");
        auto* summary = window.findChild<QLabel*>("LBL_Zusammenfassung");
        QVERIFY(inside && summary);
        inside->setFocus();
        inside->selectAll();
        QTest::keyClick(inside, Qt::Key_9);
        QVERIFY(window.layoutRunning());
        bool five = false;
        QBENCHMARK {
            five = !five;  // 95 °C and 9 °C in turn
            QTest::keyClick(inside, five ? Qt::Key_5 : Qt::Key_Backspace);
            inside->repaint();
            summary->repaint();
        }
        QVERIFY(window.layoutRunning());
    }

    void openWindow() {
        QBENCHMARK {
            ui::PatternWindow window(state_, design_, locale_, nullptr);
            window.show();
            window.repaint();
        }
    }
};

QTEST_MAIN(PatternWindowBench)
#include "pattern_window_bench.moc"
