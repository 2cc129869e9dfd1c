// SPDX-License-Identifier: GPL-3.0-or-later
// The gore window: what it shows when opened, the table, drawing and area of "&Berechnen",
// "&Löschen", calculations it refuses, keys, and its opening from the geometry window.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "core/gore_table.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "ui/SCHNITT.h"
#include "ui/SchnittBahn.h"
#include "ui/widgets/gore_picture.h"
#include "ui/widgets/twips.h"

using gore_window::DesignInputs;
using gore_window::kDefaultDesign;

namespace {

core::Locale LocaleWith(char separator) {
    return separator == ',' ? testing_locales::GermanComma() : testing_locales::GermanPoint();
}

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// Columns [left, right] of row y that hold a dark pixel.
int DarkInRow(const QImage& image, int y, int left, int right) {
    int dark = 0;
    for (int x = left; x <= right; ++x) dark += IsDark(image.pixel(x, y)) ? 1 : 0;
    return dark;
}

}  // namespace

class SchnittBahnTest : public QObject {
    Q_OBJECT

  private:
    void open(char separator = ',', const DesignInputs& design = kDefaultDesign) {
        window_.reset();
        locale_ = LocaleWith(separator);
        QVERIFY(gore_window::ComputeDesign(design, locale_, state_));
        window_ = std::make_unique<SchnittBahn>(state_, locale_, nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    template <class T>
    T* control(const char* name) {
        return FindControl<T>(window_.get(), name);
    }

    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    void setSteps(const QString& text) { control<QLineEdit>("TXTschritte")->setText(text); }

    QStringList list() {
        QStringList lines;
        const auto* box = control<QListWidget>("Liste");
        for (int row = 0; row < box->count(); ++row) lines << box->item(row)->text();
        return lines;
    }
    QString areaBox() { return control<QPlainTextEdit>("txt_m2")->toPlainText(); }
    bool areaCaptionShown() { return !control<QLabel>("Label3")->isHidden(); }
    // The picture as the screen shows it, border included.
    QImage picture() { return control<ui::GorePicture>("picbahn")->grab().toImage(); }

    QStringList expectedTable(const QString& steps) {
        const auto table = core::BuildGoreTable(state_, steps.toStdString(), locale_);
        if (!table) qFatal("table of the test design failed");
        QStringList lines;
        for (const std::string& line : table.value().lines) lines << QString::fromStdString(line);
        return lines;
    }

    // Everything a calculation shows or keeps, to see that a refused one changes nothing.
    struct Shown {
        QStringList list;
        QImage picture;
        QString areaBox;
        bool areaCaption;
        std::optional<double> surfaceArea;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() { return {list(), picture(), areaBox(), areaCaptionShown(), state_.SurfaceArea}; }

    core::OrvoPara state_;
    core::Locale locale_;
    std::unique_ptr<SchnittBahn> window_;

  private slots:
    void cleanup() { window_.reset(); }

    void opensFresh() {
        open();
        QCOMPARE(window_->windowTitle(), QString("BahnenSchnitt"));
        QCOMPARE(window_->size(), ui::TwipsSize(9420, 6900));
        QVERIFY(window_->isModal());
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // no task-bar entry
        QVERIFY(!(window_->windowFlags() &
                  (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QRect screen = window_->screen()->geometry();
        // Centred as far as the frame, which is known only once shown, allows.
        const QRect frame = window_->frameGeometry();
        const int slack =
            qMax(frame.width() - window_->width(), frame.height() - window_->height());
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= slack);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= slack);

        auto* steps = control<QLineEdit>("TXTschritte");
        QCOMPARE(steps->text(), QString("20"));
        QCOMPARE(steps->maxLength(), 3);
        QCOMPARE(QApplication::focusWidget(), steps);
        QCOMPARE(areaBox(), QString("m²\n"));
        QVERIFY(list().isEmpty());
        QVERIFY(!areaCaptionShown());
        QCOMPARE(control<QLabel>("Label1")->text(), QString("Berechnungs      Schritte"));
        QCOMPARE(control<QLabel>("Label2")->text(), QString("       m2 Oberfläche"));
        QCOMPARE(control<QLabel>("Label3")->text(),
                 QString("        Fläche [m²] ohne Top und ohne Naht."));
        QCOMPARE(control<QPushButton>("CmdDRUCK")->text(), QString("   Liste   &DRUCKEN"));

        // 2775 × 6615 less a 2-pixel border at 96 dpi.
        QCOMPARE(control<ui::GorePicture>("picbahn")->innerSizeTwips(), QSizeF(2715, 6555));
        const QImage inner = control<ui::GorePicture>("picbahn")->image();
        QVERIFY(!inner.isNull());
        for (int y = 0; y < inner.height(); y += 7) QCOMPARE(DarkInRow(inner, y, 0, 180), 0);
    }

    void keyboardOrder() {
        open();
        QStringList visited;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"Cmd_Liste", "Cmdloesch", "CmdDRUCK", "cmdzurueck", "Liste",
                                       "txt_m2", "picbahn", "TXTschritte"}));
    }

    void calculatesDefaults_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("area");
        QTest::newRow("decimal comma") << ',' << "86,03";
        QTest::newRow("decimal point") << '.' << "86.03";
    }

    void calculatesDefaults() {
        QFETCH(char, separator);
        QFETCH(QString, area);
        open(separator);
        click("Cmd_Liste");
        QCOMPARE(list(), expectedTable("20"));
        QCOMPARE(list().size(), 35);
        QCOMPARE(list().at(29), separator == ','
                                    ? QString("        7,408 m  X  1,401 m benötigt.")
                                    : QString("        7.408 m  X  1.401 m benötigt."));
        QCOMPARE(areaBox(), area);
        QVERIFY(areaCaptionShown());
        QVERIFY(qAbs(state_.SurfaceArea.value() - 86.0306) < 5e-5);

        // The area shows on one line of its box.
        auto* box = control<QPlainTextEdit>("txt_m2");
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance(area) +
                    2 * box->document()->documentMargin() <=
                box->viewport()->width());
    }

    // The gore is drawn where the drawing puts it: the axis at CenterX from TopY to BottomY,
    // the lower end across at BottomY, and the seam note below it; covering the window and
    // showing it again keeps the drawing.
    void drawsTheGore() {
        open();
        const QImage blank = picture();
        click("Cmd_Liste");
        window_->hide();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QImage drawn = picture();
        QVERIFY(drawn != blank);
        constexpr int kBorder = 2;
        // Inner size 2715 × 6555 twips = 181 × 437 px: CenterX 90.5, TopY 24.3, BottomY 412.7.
        for (int y = 26; y <= 410; ++y) {
            QVERIFY2(DarkInRow(drawn, kBorder + y, kBorder + 89, kBorder + 92) > 0,
                     qPrintable(QString("no axis at y %1").arg(y)));
        }
        // The lower end, 326 mm wide, from x 82 to 99.
        const int lowerEnd = std::max(DarkInRow(drawn, kBorder + 412, kBorder, kBorder + 180),
                                      DarkInRow(drawn, kBorder + 413, kBorder, kBorder + 180));
        QVERIFY2(lowerEnd >= 15, qPrintable(QString::number(lowerEnd)));
        // Nothing outside the gore's width at mid height but the caption's band.
        QCOMPARE(DarkInRow(drawn, kBorder + 100, kBorder, kBorder + 40), 0);
        // The seam note's top left at (0, 6226.67 twips = 415.1 px): its text lies below that,
        // between it and the lower end nothing.
        QCOMPARE(DarkInRow(drawn, kBorder + 414, kBorder, kBorder + 180), 0);
        int seamNote = 0;
        for (int y = 415; y < 432; ++y) seamNote += DarkInRow(drawn, kBorder + y, kBorder, 180);
        QVERIFY(seamNote > 20);
    }

    void calculatingAgainAppends() {
        open();
        click("Cmd_Liste");
        click("Cmd_Liste");
        QCOMPARE(list(), expectedTable("20") + expectedTable("20"));
        const QImage twice = picture();
        setSteps("3");
        click("Cmd_Liste");
        QCOMPARE(list(), expectedTable("20") + expectedTable("20") + expectedTable("3"));
        QVERIFY(picture() != twice);  // a second outline over the first
    }

    void clearEmptiesEverything_data() {
        QTest::addColumn<bool>("calculatedBefore");
        QTest::newRow("after a calculation") << true;
        QTest::newRow("right after opening") << false;
    }

    void clearEmptiesEverything() {
        QFETCH(bool, calculatedBefore);
        open();
        const QImage blank = picture();
        setSteps("40");
        if (calculatedBefore) click("Cmd_Liste");
        click("Cmdloesch");
        QVERIFY(list().isEmpty());
        QCOMPARE(picture(), blank);
        QCOMPARE(areaBox(), QString("  "));
        QCOMPARE(state_.SurfaceArea, std::optional<double>(0.0));
        QVERIFY(!areaCaptionShown());
        QCOMPARE(control<QLineEdit>("TXTschritte")->text(), QString("40"));
        QCOMPARE(control<ui::GorePicture>("picbahn")->writingPosition(), QPointF(0, 0));

        click("Cmd_Liste");
        QCOMPARE(list(), expectedTable("40"));
        QVERIFY(areaCaptionShown());
    }

    // A calculation that cannot complete shows a message and leaves everything as it was.
    void refusedCalculation_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("goreCount");
        QTest::addColumn<bool>("calculatedBefore");
        QTest::addColumn<QString>("cause");
        QTest::newRow("steps 0") << "0"
                                 << "12" << true << "Division durch Null";
        QTest::newRow("steps 0, fresh window") << "0"
                                               << "12" << false << "Division durch Null";
        QTest::newRow("steps abc") << "abc"
                                   << "12" << true << "Division durch Null";
        QTest::newRow("steps empty") << ""
                                     << "12" << true << "Division durch Null";
        QTest::newRow("gore count abc") << "20"
                                        << "abc" << true << "„abc“";
        QTest::newRow("gore count empty") << "20"
                                          << "" << false << "leer";
        QTest::newRow("gore count 0") << "20"
                                      << "0" << true << "Division durch Null";
        QTest::newRow("gore count 0,5: no whole number")
            << "20"
            << "0,5" << true << "Die Bahnenzahl 0,5 ist keine ganze Zahl.";
        QTest::newRow("gore count -12") << "20"
                                        << "-12" << true
                                        << "Die Bahnenzahl -12 ist kleiner als 0. Eine solche "
                                           "Hülle lässt sich nicht bauen.";
        QTest::newRow("gore count -12, steps 0: the steps are read first")
            << "0"
            << "-12" << true << "Division durch Null";
    }

    void refusedCalculation() {
        QFETCH(QString, steps);
        QFETCH(QString, goreCount);
        QFETCH(bool, calculatedBefore);
        QFETCH(QString, cause);
        open();
        if (calculatedBefore) click("Cmd_Liste");
        const Shown before = shown();

        setSteps(steps);
        state_.GoreCount = goreCount.toStdString();
        MessageCatcher messages;
        click("Cmd_Liste");
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().front().contains(cause), qPrintable(messages.texts().front()));
        QVERIFY(shown() == before);
    }

    // Areas of 100 m² and more show whole on one line of the area box, in the design's font
    // where it fits and in a smaller one where it does not.
    void areaShowsWhole_data() {
        QTest::addColumn<QStringList>("design");  // alpha, r, R, E, N
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("designFont");
        QTest::newRow("default") << QStringList{"44", "623", "2300", "378", "12"} << "86,03"
                                 << true;
        QTest::newRow("186 m²") << QStringList{"44", "623", "3500", "378", "12"} << "186,04"
                                << false;
        QTest::newRow("1018 m²") << QStringList{"40", "1000", "8000", "1000", "24"} << "1018,11"
                                 << false;
    }

    void areaShowsWhole() {
        QFETCH(QStringList, design);
        QFETCH(QString, area);
        QFETCH(bool, designFont);
        DesignInputs inputs;
        for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = design[int(i)].toStdString();
        open(',', inputs);
        click("Cmd_Liste");
        QCOMPARE(areaBox(), area);
        auto* box = control<QPlainTextEdit>("txt_m2");
        QCOMPARE(box->font().pointSizeF() == 18.0, designFont);
        QCOMPARE(box->document()->firstBlock().layout()->lineCount(), 1);

        // What is painted: the columns of the viewport that differ from its background lie
        // inside it and are as wide as the text in the box's font.
        const QImage painted = box->viewport()->grab().toImage();
        const QRgb background = painted.pixel(painted.width() - 1, painted.height() - 1);
        int left = painted.width();
        int right = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (painted.pixel(x, y) == background) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        QVERIFY(right >= 0);
        const QRect ink = QFontMetrics(box->font()).boundingRect(area);
        const int paintedWidth = right - left + 1;
        QVERIFY2(qAbs(paintedWidth - ink.width()) <= 2,
                 qPrintable(QString("%1 painted, %2 expected").arg(paintedWidth).arg(ink.width())));
        QVERIFY2(right < painted.width() - 1,
                 qPrintable(QString("%1 of %2").arg(right).arg(painted.width())));
    }

    // The table fits the list in a fixed-pitch font: no line needs sideways scrolling.
    void tableFitsTheList() {
        open();
        setSteps("999");
        click("Cmd_Liste");
        auto* box = control<QListWidget>("Liste");
        QVERIFY(QFontInfo(box->font()).fixedPitch());
        QCOMPARE(box->count(), 15 + 999);
        QTRY_VERIFY(box->verticalScrollBar()->maximum() > 0);
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(box->font());
        for (const int row : {0, 1, 2, 3, 1014 - 5, 1014 - 1}) {
            const QString text = box->item(row)->text();
            const QRect rect = box->visualItemRect(box->item(row));
            QVERIFY2(metrics.horizontalAdvance(text) <= rect.width(), qPrintable(text));
            QVERIFY2(rect.left() >= 0 && rect.right() < box->viewport()->width(), qPrintable(text));
        }
    }

    void accessKeysAndKeysThatDoNothing() {
        open();
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QTest::keyClick(control<QWidget>("TXTschritte"), Qt::Key_Return);
        QTest::keyClick(control<QWidget>("TXTschritte"), Qt::Key_Enter);
        QVERIFY(window_->isVisible());
        QVERIFY(list().isEmpty());
        QTest::keyClick(window_.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(list().size(), 35);
        QTest::keyClick(window_.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(list().isEmpty());
        QTest::keyClick(window_.get(), Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(!window_->isVisible());
    }

    // A design from a published table nobody here wrote: a 4 m sphere on a 40° cone with a
    // 0.60 m mouth in 6 gores has 52.32 m² of surface.
    void publishedDesign() {
        open(',', {"40", "300", "2000", "0", "6"});
        QCOMPARE(state_.Volume, 35.1);
        click("Cmd_Liste");
        QCOMPARE(areaBox(), QString("52,32"));
    }

    // Opened from the geometry window: each opening starts fresh, and "&Zurück" returns with
    // the area of the last calculation kept in the design state.
    void reopensFresh() {
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        SCHNITT geometry(state, locale, nullptr);
        geometry.show();
        QVERIFY(QTest::qWaitForWindowActive(&geometry));
        QTest::mouseClick(geometry.findChild<QPushButton*>("CMD_berchnen"), Qt::LeftButton);

        QList<QPair<QString, int>> openedWith;
        QList<int> listedWith40;
        ModalDriver driver("SchnittBahn", [&](QWidget* opened) {
            auto* steps = opened->findChild<QLineEdit*>("TXTschritte");
            auto* list = opened->findChild<QListWidget*>("Liste");
            openedWith << qMakePair(steps->text(), list->count());
            steps->setText("40");
            QTest::mouseClick(opened->findChild<QPushButton*>("Cmd_Liste"), Qt::LeftButton);
            listedWith40 << list->count();
            QTest::mouseClick(opened->findChild<QPushButton*>("cmdzurueck"), Qt::LeftButton);
        });
        auto* gores = geometry.findChild<QPushButton*>("CMD_SCHNITT");
        QTest::mouseClick(gores, Qt::LeftButton);
        QTest::mouseClick(gores, Qt::LeftButton);
        QCOMPARE(driver.seen(), 2);
        QCOMPARE(openedWith, (QList<QPair<QString, int>>{{"20", 0}, {"20", 0}}));
        QVERIFY(qAbs(state.SurfaceArea.value() - 86.0306) < 5e-5);
        QCOMPARE(listedWith40, (QList<int>{15 + 40, 15 + 40}));  // 15 lines and one per step
    }
};

QTEST_MAIN(SchnittBahnTest)
#include "schnittbahn_test.moc"
