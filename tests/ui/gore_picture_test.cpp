// SPDX-License-Identifier: GPL-3.0-or-later
// The gore window's picture after "&Berechnen" of the default design. At a device pixel ratio
// of 1 it must stay the image it has always been (a PNG kept beside the tests); at a higher
// ratio it holds as many device pixels as the screen shows, with lines one device pixel wide.
// ctest runs this program twice: as it is and with QT_SCALE_FACTOR=2.
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "ui/SchnittBahn.h"
#include "ui/widgets/gore_picture.h"

namespace {

const QString kFixture = QStringLiteral(BALLON_UI_FIXTURES "/picbahn_default_ratio1.png");

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

}  // namespace

class GorePictureTest : public QObject {
    Q_OBJECT

  private:
    // The default design calculated once with 20 steps; the picture's image comes back.
    QImage drawDefaultDesign() {
        const core::Locale locale = testing_locales::GermanComma();
        core::OrvoPara state;
        if (!gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state)) return {};
        SchnittBahn window(state, locale, nullptr);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return {};
        QTest::mouseClick(FindControl<QPushButton>(&window, "Cmd_Liste"), Qt::LeftButton);
        return FindControl<ui::GorePicture>(&window, "picbahn")->image();
    }

  private slots:
    void ratioOneKeepsTheFixture() {
        if (qApp->devicePixelRatio() != 1.0) QSKIP("runs at device pixel ratio 1 only");
        const QImage drawn = drawDefaultDesign();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.devicePixelRatio(), 1.0);
        const QImage fixture(kFixture);
        const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
        if (fixture.isNull() || actual != fixture.convertToFormat(QImage::Format_RGB32)) {
            const QString saved = QDir::temp().filePath("picbahn_actual_ratio1.png");
            actual.save(saved);
            QFAIL(qPrintable("the picture differs from " + kFixture + "; it is in " + saved));
        }
    }

    // Twice the pixels each way, and the axis, a vertical line, one device pixel wide.
    void highRatioHasDevicePixels() {
        const qreal ratio = qApp->devicePixelRatio();
        if (ratio == 1.0) QSKIP("runs with QT_SCALE_FACTOR=2");
        const QImage drawn = drawDefaultDesign();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        const QImage fixture(kFixture);
        QVERIFY(!fixture.isNull());
        QCOMPARE(drawn.size(), fixture.size() * ratio);
        // A third of the way down, clear of the captions and between the outline halves: only
        // the axis is dark near the centre, and it is one device pixel wide.
        const int y = drawn.height() / 3;
        const int centre = drawn.width() / 2;
        int dark = 0;
        for (int x = centre - 8; x <= centre + 8; ++x) dark += IsDark(drawn.pixel(x, y)) ? 1 : 0;
        QCOMPARE(dark, 1);
        // The outline halves are there too, further out.
        int outline = 0;
        for (int x = 0; x < drawn.width(); ++x) outline += IsDark(drawn.pixel(x, y)) ? 1 : 0;
        QVERIFY2(outline >= 3, qPrintable(QString::number(outline)));
    }
};

QTEST_MAIN(GorePictureTest)
#include "gore_picture_test.moc"
