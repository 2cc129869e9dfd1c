// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window: one setting changed (the pattern rebuilt, summary and preview redrawn)
// and the shape switched at 999 steps, and opening the window, with the default design.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "core/envelope.h"
#include "core/pattern/shape_settings.h"
#include "tests/core/test_locales.h"
#include "ui/pattern/SchnittMuster.h"
#include "ui/pattern/pattern_preview.h"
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
        SchnittMuster window(state_, design_, locale_, nullptr, 999);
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
        SchnittMuster window(state_, design_, locale_, nullptr, 999);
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

    void openWindow() {
        QBENCHMARK {
            SchnittMuster window(state_, design_, locale_, nullptr);
            window.show();
            window.repaint();
        }
    }
};

QTEST_MAIN(PatternWindowBench)
#include "pattern_window_bench.moc"
