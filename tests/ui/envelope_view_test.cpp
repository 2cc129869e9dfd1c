// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window's "3D" tab: it shows the pattern's envelope, a click names the panel
// under the pointer, dragging turns and tilts it, the wheel zooms and the button brings back
// the first view.
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <set>

#include "tests/ui/pattern_window_fixture.h"
#include "ui/pattern/envelope_view.h"

class EnvelopeViewTest : public PatternWindowTestBase {
    Q_OBJECT

  private slots:
    void cleanup() { window_.reset(); }

    void showsEveryGoreOfThePatternAndNamesThePanelClicked() {
        open();
        ui::EnvelopeView* view = showEnvelopeTab();
        const core::pattern::EnvelopeImage& image = view->image();
        QCOMPARE(image.width, view->width());
        std::set<std::int32_t> panels;
        for (const std::int32_t panel : image.panels) {
            if (panel >= 0) panels.insert(panel);
        }
        // One piece per gore without material; from a little above, more than half the gores
        // of the default design's twelve show.
        QVERIFY2(panels.size() >= 7 && *panels.rbegin() < 12,
                 qPrintable(QString::number(panels.size())));

        // The panel under the middle of the picture, clicked.
        const QPoint middle(image.width / 2, image.height / 2);
        const std::int32_t under =
            image.panels[static_cast<std::size_t>(middle.y()) * image.width + middle.x()];
        QVERIFY(under >= 0);
        QSignalSpy clicked(view, &ui::EnvelopeView::panelClicked);
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, middle);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), under + 1);
        QCOMPARE(clicked.at(0).at(1).value<std::size_t>(), std::size_t{0});
        QCOMPARE(clicked.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    }

    void dragTurnsWheelZoomsAndTheButtonResets() {
        open();
        ui::EnvelopeView* view = showEnvelopeTab();
        const core::pattern::EnvelopeView first = view->view();
        QSignalSpy clicked(view, &ui::EnvelopeView::panelClicked);
        const QPoint from(view->width() / 2, view->height() / 2);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(10 * step, 6 * step),
                             view->mapToGlobal(from + QPoint(10 * step, 6 * step)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(40, 24));
        QCOMPARE(clicked.count(), 0);  // a drag is no click
        QCOMPARE(view->view().azimuth, first.azimuth - 40 * 0.5);
        QCOMPARE(view->view().elevation, first.elevation + 24 * 0.5);

        QWheelEvent wheel(QPointF(from), view->mapToGlobal(QPointF(from)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        QVERIFY(view->view().zoom > first.zoom);

        view->findChild<QPushButton*>("CMD_AnsichtZuruecksetzen")->click();
        QCOMPARE(view->view().azimuth, first.azimuth);
        QCOMPARE(view->view().elevation, first.elevation);
        QCOMPARE(view->view().zoom, first.zoom);
    }
};

QTEST_MAIN(EnvelopeViewTest)
#include "envelope_view_test.moc"
