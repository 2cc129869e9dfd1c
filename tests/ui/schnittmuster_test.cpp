// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window: summary and preview follow every change, unusable values are marked
// without a message and without losing the preview, the payload warning, the files of an
// export read back by other programs, the side view to scale, the settings a design file
// keeps, zoom and pointer, the remembered size and the opening from the gore window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>

#include "core/pattern/layout.h"
#include "core/pattern/shape_settings.h"
#include "files/design.h"
#include "files/design_file.h"
#include "job/pattern_outputs.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "tests/ui/pattern_window_fixture.h"
#include "ui/SCHNITT.h"
#include "ui/SchnittBahn.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/pattern/pattern_window.h"
#include "ui/pattern/plan_preview.h"
#include "ui/pattern/side_view_preview.h"
#include "ui/screen_fit.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/gore_picture.h"

using gore_window::DesignInputs;
using gore_window::kDefaultDesign;

namespace {

const DesignInputs kTissueBalloon = {"40", "150", "550", "80", "8"};

// The second number of the summary's area line ("… m² in allen"), read with `separator`.
double AreaInAll(const QString& summary, char separator) {
    for (QString line : summary.split('\n')) {
        if (!line.startsWith(QStringLiteral("Materialfläche"))) continue;
        const QString inAll = line.section(QStringLiteral(", "), 1).section(' ', 0, 0);
        return QString(inAll).replace(separator, '.').toDouble();
    }
    return -1;
}

// The job behind the slow layout builders met: 30 steps, a 300 mm roll at 60 g/m² and
// allowances of 200 mm beside and below, about 1200 pieces a gore.
const DesignInputs kNarrowRollDesign = {"42", "575", "2013", "460", "12"};
core::PatternFormValues NarrowRoll(core::PatternFormValues values) {
    values.pattern.steps = 30;
    values.pattern.material.kind = core::pattern::MaterialKind::Roll;
    values.pattern.material.rollWidth = 300;
    values.pattern.material.massPerSquareMetre = 60;
    values.pattern.allowances.left = 200;
    values.pattern.allowances.right = 200;
    values.pattern.allowances.bottom = 200;
    return values;
}

// Threads of this process, as the kernel counts them.
int ThreadCount() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A DXF's lines without the values of group 340, a handle the DXF library numbers anew in
// every run.
QStringList DxfWithoutHandles(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i].trimmed() == QLatin1String("340")) lines[i + 1].clear();
    }
    return lines;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Python(const QString& script) {
    QProcess process;
    process.start("/usr/bin/python3", {"-c", script});  // where the Debian readers live
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

class SchnittMusterTest : public PatternWindowTestBase {
    Q_OBJECT

  private:
    bool marked(const char* field) {
        return control<QLineEdit>(field)->palette().color(QPalette::Base) != QColor(Qt::white);
    }

    // The narrow roll's window with its layout in place: a pattern of many pieces.
    bool openNarrowRollLaidOut() {
        open(kNarrowRollDesign);
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        window_->setSettings(NarrowRoll(window_->settings()));
        return finished.wait(120000) && window_->outputs().has_value();
    }

    job::PatternJob narrowRollJob(const core::PatternFormValues& values) const {
        return job::PatternJob{{kNarrowRollDesign[0], kNarrowRollDesign[1], kNarrowRollDesign[2],
                                kNarrowRollDesign[3], kNarrowRollDesign[4]},
                               locale_,
                               values,
                               {},
                               {},
                               {}};
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { window_.reset(); }

    void opensWithTheDesignsPattern() {
        open();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Schnittmuster"));
        QVERIFY(window_->minimumSize() != window_->maximumSize());  // resizable
        QVERIFY(window_->settingsUsable());
        QVERIFY(window_->pattern().has_value());
        QCOMPARE(window_->pattern()->stations.size(), std::size_t(20));
        QCOMPARE(control<QLineEdit>("TXT_Schritte")->text(), QStringLiteral("20"));
        QVERIFY(control<QLabel>("LBL_Zusammenfassung")->text().contains("Stücke: 1 je Bahn"));
        QVERIFY(
            control<QLabel>("LBL_Nutzlast")->text().startsWith("Nutzlast nach Normatmosphäre: "));
    }

    // Typing an allowance, in either separator, updates the summary at once.
    void allowanceChangeUpdatesTheSummary_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("Komma") << ',';
        QTest::newRow("Punkt") << '.';
    }
    void allowanceChangeUpdatesTheSummary() {
        QFETCH(char, separator);
        open(kDefaultDesign, separator);
        auto* summary = control<QLabel>("LBL_Zusammenfassung");
        const double before = AreaInAll(summary->text(), separator);
        QVERIFY(before > 80);
        type("TXT_ZugabeLinks", QStringLiteral("35") + separator + "5");
        const double after = AreaInAll(summary->text(), separator);
        // 25.5 mm more on one edge of a 7.8 m gore, twelve times: about 2.4 m² more.
        QVERIFY2(after > before + 2.0 && after < before + 3.0,
                 qPrintable(QString("%1 -> %2").arg(before).arg(after)));
        QCOMPARE(window_->settings().pattern.allowances.left, 35.5);
    }

    // A design's own profile that crosses itself is refused naming the design file, its key
    // and the points, as the command line names them.
    void crossingProfileNamesTheDesignFileAndPoints() {
        open();
        core::PatternFormValues values = window_->settings();
        values.shape.kind = core::pattern::ShapeKind::Profile;
        const QString source = QStringLiteral("Entwurf „x.ballon“, „shape.profile“");
        window_->setProfile({{300, 0},
                             {1200, 1000},
                             {800, 1400},
                             {600, 1000},
                             {1000, 800},
                             {1300, 1500},
                             {0, 2500}},
                            source);
        window_->setSettings(values);
        QVERIFY(!window_->settingsUsable());
        QCOMPARE(control<QLabel>("LBL_Fehler")->text(),
                 source + QStringLiteral(": Die Strecke ab Punkt 2 zum nächsten Punkt kreuzt die "
                                         "Strecke ab Punkt 5; ein Meridian darf sich nicht "
                                         "selbst kreuzen."));
    }

    // A negative allowance marks its field with the reason, keeps preview and summary and
    // opens no message; a good value clears the mark.
    void negativeAllowanceMarksTheFieldAndKeepsThePreview() {
        open();
        const auto before = *window_->pattern();
        const QString summary = control<QLabel>("LBL_Zusammenfassung")->text();
        type("TXT_ZugabeRechts", "-5");
        QVERIFY(marked("TXT_ZugabeRechts"));
        QCOMPARE(control<QLabel>("TXT_ZugabeRechts_Grund")->text(),
                 QStringLiteral("darf nicht negativ sein"));
        QVERIFY(!marked("TXT_ZugabeLinks"));
        QVERIFY(!window_->settingsUsable());
        QCOMPARE(QApplication::activeModalWidget(), window_.get());  // no message over it
        const auto& shown = *control<ui::PatternPreview>("PIC_Muster")->pattern();
        QCOMPARE(shown.cut.size(), before.cut.size());
        QCOMPARE(shown.cut.front().x, before.cut.front().x);
        QCOMPARE(control<QLabel>("LBL_Zusammenfassung")->text(), summary);
        QCOMPARE(window_->settings().pattern.allowances.right, 10.0);

        type("TXT_ZugabeRechts", "0");
        QVERIFY(!marked("TXT_ZugabeRechts"));
        QVERIFY(control<QLabel>("TXT_ZugabeRechts_Grund")->text().isEmpty());
        QVERIFY(window_->settingsUsable());
        QCOMPARE(window_->settings().pattern.allowances.right, 0.0);
    }

    // While a field is red the summary says it is out of date, and export and print are
    // disabled with the reason as their tool tip; a good value enables them again. A
    // material too narrow for its pieces marks its own field the same way.
    void redFieldMarksTheSummaryAndStopsTheOutput_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Schritte") << QByteArray("TXT_Schritte")
                                  << QStringLiteral("ganze Zahl von 1 bis 999");
        QTest::newRow("Rollenbreite")
            << QByteArray("TXT_RollenBreite") << QStringLiteral("passt kein Stück");
    }
    void redFieldMarksTheSummaryAndStopsTheOutput() {
        QFETCH(QByteArray, field);
        QFETCH(QString, reason);
        open();
        auto* exportButton = control<QPushButton>("CMD_Exportieren");
        auto* printButton = control<QPushButton>("CMD_Drucken");
        auto* stale = control<QLabel>("LBL_Veraltet");
        QVERIFY(exportButton->isEnabled() && printButton->isEnabled());
        QVERIFY(!stale->isVisible());
        QString bad = "5000";
        QString good = "20";
        if (field == "TXT_RollenBreite") {
            type("TXT_ZugabeLinks", "500");
            type("TXT_ZugabeRechts", "500");
            control<QComboBox>("CBO_Material")->setCurrentIndex(5);  // own roll
            bad = "300";
            good = "1500";
        }
        const QString summary = control<QLabel>("LBL_Zusammenfassung")->text();
        type(field.constData(), bad);
        QVERIFY(marked(field.constData()));
        QVERIFY(stale->isVisible());
        QVERIFY(stale->text().startsWith("Veraltet"));
        QCOMPARE(control<QLabel>("LBL_Zusammenfassung")->text(), summary);
        for (QPushButton* button : {exportButton, printButton}) {
            QVERIFY(!button->isEnabled());
            QVERIFY2(button->toolTip().contains(reason), qPrintable(button->toolTip()));
        }
        // Nor does the window's own export write the old figures.
        QTemporaryDir dir;
        const QString file = dir.filePath("alt.svg");
        QVERIFY(!window_->exportTo(file).isEmpty());
        QVERIFY(!QFile::exists(file));

        type(field.constData(), good);
        QVERIFY(!marked(field.constData()));
        QVERIFY(!stale->isVisible());
        QVERIFY(exportButton->isEnabled() && printButton->isEnabled());
        QVERIFY(exportButton->toolTip().isEmpty());
        QVERIFY(window_->exportTo(file).isEmpty());
    }

    // A value half typed and still red when the window closes (Esc) stays out of the
    // design: the roll keeps the width the window opened with, not a shorter prefix that
    // parsed on the way.
    void escOnARedFieldKeepsTheOpenedValue() {
        open();
        control<QComboBox>("CBO_Material")->setCurrentIndex(5);  // own roll, 1500 mm
        type("TXT_RollenBreite", "999999");
        QVERIFY(marked("TXT_RollenBreite"));
        QTest::keyClick(control<QLineEdit>("TXT_RollenBreite"), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QCOMPARE(window_->settings().pattern.material.rollWidth, 1500.0);
        QCOMPARE(window_->settings().pattern.material.kind, core::pattern::MaterialKind::Roll);
    }

    // The reason stands under its field, wraps there and is shown in full at a narrow
    // window; a field that does not apply is still readable.
    void reasonWrapsUnderItsField() {
        open();
        window_->resize(600, 700);
        type("TXT_Schritte", "0");
        auto* edit = control<QLineEdit>("TXT_Schritte");
        auto* reason = control<QLabel>("TXT_Schritte_Grund");
        QTRY_VERIFY(reason->isVisible());
        QCOMPARE(reason->text(), QStringLiteral("ganze Zahl von 1 bis 999"));
        QVERIFY(reason->wordWrap());
        QVERIFY(reason->mapTo(window_.get(), QPoint()).y() >=
                edit->mapTo(window_.get(), QPoint(0, edit->height())).y());
        QTRY_VERIFY(reason->height() >= reason->heightForWidth(reason->width()));
        QVERIFY(reason->fontMetrics()
                    .boundingRect(reason->rect(), Qt::TextWordWrap, reason->text())
                    .width() <= reason->width());
        // The form's visible width holds the reason's right edge.
        auto* form = edit->parentWidget()->parentWidget();
        QVERIFY(reason->mapTo(form, QPoint(reason->width(), 0)).x() <= form->width());

        // The top allowance does not apply with the tip: dark text on light grey.
        auto* top = control<QLineEdit>("TXT_ZugabeOben");
        QVERIFY(!top->isEnabled());
        const auto luminance = [](QColor c) {
            auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double text = luminance(top->palette().color(QPalette::Disabled, QPalette::Text));
        const double base = luminance(top->palette().color(QPalette::Disabled, QPalette::Base));
        QVERIFY2((std::max(text, base) + 0.05) / (std::min(text, base) + 0.05) >= 4.5,
                 "disabled field contrast below 4.5:1");
    }

    // Dragging moves the drawing, Strg++ and Strg+- zoom about the centre, Strg+0 fits; the
    // scale bar shows a round length of at most 100 px.
    void previewMovesZoomsByKeysAndHasAScaleBar() {
        open();
        auto* preview = control<ui::PatternPreview>("PIC_Muster");
        const double fitted = preview->pixelsPerMillimetre();
        const QPointF before = preview->millimetresToPixels().map(QPointF(0, 0));
        QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent drag(QEvent::MouseMove, QPointF(140, 70),
                         preview->mapToGlobal(QPointF(140, 70)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(preview, &drag);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(140, 70));
        const QPointF after = preview->millimetresToPixels().map(QPointF(0, 0));
        QCOMPARE(after - before, QPointF(40, -30));
        QCOMPARE(preview->pixelsPerMillimetre(), fitted);

        // The keys act wherever the focus is, here in a field.
        control<QLineEdit>("TXT_Schritte")->setFocus();
        QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(preview->pixelsPerMillimetre(), fitted * 1.25);
        QTest::keyClick(window_.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(window_.get(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(std::abs(preview->pixelsPerMillimetre() - fitted / 1.25) < 1e-12);
        QTest::keyClick(window_.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(preview->pixelsPerMillimetre(), fitted);
        QCOMPARE(preview->millimetresToPixels().map(QPointF(0, 0)), before);

        const double bar = preview->scaleBarMillimetres();
        const double mantissa = bar / std::pow(10.0, std::floor(std::log10(bar)));
        QVERIFY(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9);
        QVERIFY(bar * fitted <= 100.0 && bar * fitted > 40.0);
    }

    // At 999 steps the marks are thinned to a few pixels apart; zoomed in, more of them
    // show; 20 steps all show. The pattern itself keeps every station.
    void stationMarksAreThinnedOnScreenOnly() {
        open();
        auto* preview = control<ui::PatternPreview>("PIC_Muster");
        preview->grab();
        QCOMPARE(preview->stationMarksDrawn(), 20);
        type("TXT_Schritte", "999");
        QCOMPARE(window_->pattern()->stations.size(), std::size_t(999));
        preview->grab();
        const int fitted = preview->stationMarksDrawn();
        const double gorePixels = window_->pattern()->goreLength * preview->pixelsPerMillimetre();
        QVERIFY2(fitted > 10 && fitted <= gorePixels / 4 + 1, qPrintable(QString::number(fitted)));
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
        preview->grab();
        QVERIFY(preview->stationMarksDrawn() < 999);  // off the area's edges still counted
        QVERIFY(preview->stationMarksDrawn() > fitted);
    }

    // The window's buttons have access keys, each its own letter.
    void buttonsHaveAccessKeys() {
        open();
        QSet<QChar> keys;
        for (const char* name :
             {"CMD_Einpassen", "CMD_Drucken", "CMD_Exportieren", "CMD_Schliessen"}) {
            const QString text = control<QPushButton>(name)->text();
            const qsizetype amp = text.indexOf('&');
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), name);
            keys.insert(text.at(amp + 1).toLower());
        }
        QCOMPARE(keys.size(), 4);
    }

    // Corner style and DXF unit have their boxes; the design keeps what they show.
    void cornerAndDxfUnitBoxes() {
        open();
        auto* corners = control<QComboBox>("CBO_Ecken");
        auto* unit = control<QComboBox>("CBO_DxfEinheit");
        QCOMPARE(corners->currentText(), QStringLiteral("Gehrung"));
        QCOMPARE(unit->currentText(), QStringLiteral("mm"));
        const double mitred = window_->pattern()->cut.size();
        corners->setCurrentIndex(2);
        unit->setCurrentIndex(2);
        QCOMPARE(corners->currentText(), QStringLiteral("rund"));
        QCOMPARE(unit->currentText(), QStringLiteral("Zoll"));
        QCOMPARE(window_->settings().pattern.corners, core::pattern::CornerStyle::Round);
        QCOMPARE(window_->settings().paper.dxfUnit, core::pattern::DxfUnit::Inch);
        QVERIFY(window_->pattern()->cut.size() > mitred);  // arcs at the corners
        const core::PatternFormValues kept = window_->settings();
        open();
        window_->setSettings(kept);
        QCOMPARE(control<QComboBox>("CBO_Ecken")->currentText(), QStringLiteral("rund"));
        QCOMPARE(control<QComboBox>("CBO_DxfEinheit")->currentText(), QStringLiteral("Zoll"));
    }

    // The 1.5 m tissue balloon carries a little on tissue paper; in coated nylon its own
    // mass is more than it lifts, and the payload turns red.
    void payloadGoesRedForAHeavyMaterial() {
        open(kTissueBalloon);
        auto* material = control<QComboBox>("CBO_Material");
        auto* payload = control<QLabel>("LBL_Nutzlast");
        material->setCurrentIndex(1);  // tissue paper, 500 × 750, 20 g/m²
        QVERIFY(window_->settingsUsable());
        QVERIFY2(!payload->text().contains('-'), qPrintable(payload->text()));
        QCOMPARE(payload->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(control<QLabel>("LBL_Zusammenfassung")->text().contains("Bögen 500 × 750 mm"));

        material->setCurrentIndex(3);  // coated nylon, 60 g/m²
        QVERIFY(payload->text().startsWith("Nutzlast nach Normatmosphäre: -"));
        QCOMPARE(payload->palette().color(QPalette::WindowText), QColor(0xD00000));
        QCOMPARE(window_->settings().pattern.material.massPerSquareMetre, 60.0);
    }

    // The layout runs beside the window: a roll width typed while it runs starts it again,
    // the older result is dropped, the event loop keeps turning meanwhile, and the
    // "Zuschnitt" tab and the summary end with the newest width's layout.
    void layoutRestartsWhenTheRollWidthChanges() {
        open();
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        control<QComboBox>("CBO_Material")->setCurrentIndex(5);  // own roll
        control<QLineEdit>("TXT_RollenBreite")->setText("1500");
        QVERIFY(window_->layoutRunning());
        const int starts = window_->layoutStarts();
        // Nothing has let the thread's result in yet: it is still running for 1500 mm.
        control<QLineEdit>("TXT_RollenBreite")->setText("1200");
        QVERIFY(window_->layoutRunning());
        QCOMPARE(window_->layoutStarts(), starts + 1);
        QVERIFY(control<QWidget>("BOX_ZuschnittLaeuft")->isVisibleTo(window_.get()));

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(1);
        QVERIFY(finished.wait(30000));
        // The dropped run was joined before the newer one started: whatever it could have
        // posted is queued already, and must not report.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        timer.stop();
        QCOMPARE(finished.count(), 1);
        QVERIFY2(ticks > 0, "the event loop stood still");
        QVERIFY(!window_->layoutRunning());
        QVERIFY(!control<QWidget>("BOX_ZuschnittLaeuft")->isVisibleTo(window_.get()));

        // The tab shows what the core lays out for 1200 mm, and the summary says so.
        core::pattern::PatternSettings settings = window_->settings().pattern;
        QCOMPARE(settings.material.rollWidth, 1200.0);
        auto pattern = core::pattern::BuildPatternForLayout(state_, settings, locale_);
        QVERIFY(pattern.ok());
        const auto expected = core::pattern::LayOutPattern(pattern.value(), settings, locale_);
        QVERIFY(expected.ok());
        const auto& shown = control<ui::PlanPreview>("PIC_Zuschnitt")->layout();
        QCOMPARE(shown.placements.size(), expected.value().placements.size());
        QCOMPARE(shown.rollLength, expected.value().rollLength);
        const QString summary = control<QLabel>("LBL_Zusammenfassung")->text();
        QVERIFY2(summary.contains("Rolle 1200 mm breit") && summary.contains("Ausnutzung") &&
                     summary.contains(QString::fromStdString(
                         core::FixedText(expected.value().rollLength / 1000, 2, locale_))),
                 qPrintable(summary));
        QCOMPARE(window_->pattern()->summary.rollLengthInAll, expected.value().rollLength);
    }

    // "Abbrechen" drops the running layout: the summary no longer promises a page count once
    // the layout stands, no result arrives later, and an export still writes the plan pages.
    void cancelledLayoutSaysSoAndExportStillLaysOut() {
        SKIP_WITHOUT_PDF_READERS();
        open();
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);  // tissue 500 × 750
        QVERIFY(window_->layoutRunning());
        QTest::mouseClick(control<QPushButton>("CMD_ZuschnittAbbrechen"), Qt::LeftButton);
        QVERIFY(!window_->layoutRunning());
        QVERIFY(!control<QWidget>("BOX_ZuschnittLaeuft")->isVisibleTo(window_.get()));
        const auto summary = [this] { return control<QLabel>("LBL_Zusammenfassung")->text(); };
        const QString line =
            "1:1-Druck auf A4: Zuschnitt abgebrochen, die Seiten werden beim "
            "Exportieren gezählt";
        QVERIFY2(summary().split('\n').contains(line), qPrintable(summary()));
        QVERIFY2(summary().contains("Bögen 500 × 750 mm: Zuschnitt abgebrochen") &&
                     !summary().contains("wird gelegt"),
                 qPrintable(summary()));
        // The cancel joined the run's thread: anything it posted is queued and must not report.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QVERIFY2(summary().split('\n').contains(line), qPrintable(summary()));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("abgebrochen.pdf");
        QCOMPARE(window_->exportTo(pdf), QString());
        bool plan = false;
        for (int page = 1; page <= 8 && !plan; ++page) {
            plan = gore_window::PdfPageLines(pdf, page).join('\n').contains("Zuschnittplan: Bogen");
        }
        QVERIFY(plan);
    }

    // PDF, SVG and DXF through the writers, checked with readers that are not ours; the
    // button goes through the same path.
    void exportWritesTheFiles() {
        open();
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("muster.pdf");
        const QString svg = dir.filePath("muster.svg");
        const QString dxf = dir.filePath("muster.dxf");
        QCOMPARE(window_->exportTo(pdf), QString());
        QCOMPARE(window_->exportTo(svg), QString());
        QCOMPARE(window_->exportTo(dxf), QString());
        QVERIFY(gore_window::PdfPageCount(pdf) > 10);
        // The command line lays out the same pattern on the same pages.
        const QString cli = dir.filePath("befehlszeile.pdf");
        QCOMPARE(QProcess::execute(BALLON_MUSTER, {"--sheet", "500x750", "-o", cli}), 0);
        QCOMPARE(gore_window::PdfPageCount(pdf), gore_window::PdfPageCount(cli));
        QCOMPARE(Python(QString("import svgelements as s; d = s.SVG.parse('%1'); "
                                "print(round(d.width, 1) > 1000, "
                                "any(getattr(e, 'id', None) == 'schnittlinie' "
                                "for e in d.elements()))")
                            .arg(svg)),
                 QStringLiteral("True True"));
        QCOMPARE(Python(QString("import ezdxf; d = ezdxf.readfile('%1'); "
                                "print(d.header['$INSUNITS'], 'SCHNITT' in d.layers)")
                            .arg(dxf)),
                 QStringLiteral("4 True"));

        const QString viaButton = dir.filePath("knopf.svg");
        window_->setSavePathLookup([&](const QString&) { return viaButton; });
        control<QPushButton>("CMD_Exportieren")->click();
        QVERIFY(QFile::exists(viaButton));
        QVERIFY(window_->exportTo(dir.filePath("muster.txt")).contains("Endung"));
    }

    // A PDF of more than 1000 pages asks first, with the figure. "Nein" writes nothing;
    // "Ja" shows the progress, whose "Abbrechen" leaves the old file as it was and no other.
    void largeExportAsksAndCancelKeepsTheOldFile_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("Komma") << ',' << QStringLiteral("\\d{1,3}\\.\\d{3} Seiten");
        QTest::newRow("Punkt") << '.' << QStringLiteral("\\d{4,} Seiten");
    }
    void largeExportAsksAndCancelKeepsTheOldFile() {
        QFETCH(char, separator);
        QFETCH(QString, grouped);
        open({"44", "623", "6000", "378", "8"}, separator);  // 1450 pages of A4
        QTemporaryDir dir;
        const QString pdf = dir.filePath("gross.pdf");
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("die alte Datei");
        old.close();
        window_->setSavePathLookup([&](const QString&) { return pdf; });

        QStringList questions;
        QMessageBox::StandardButton answer = QMessageBox::No;
        ModalDriver asks("GrosseAusgabeFrage", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            questions << box->text();
            box->done(answer);
        });
        int cancelled = 0;
        ModalDriver progress("Fortschritt", [&](QWidget* w) {
            ++cancelled;
            static_cast<QProgressDialog*>(w)->cancel();
        });
        control<QPushButton>("CMD_Exportieren")->click();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].contains(QRegularExpression(grouped + ", etwa \\d+ MB")),
                 qPrintable(questions[0]));
        QCOMPARE(cancelled, 0);

        answer = QMessageBox::Yes;
        control<QPushButton>("CMD_Exportieren")->click();
        QCOMPARE(questions.size(), 2);
        QCOMPARE(cancelled, 1);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("die alte Datei"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"gross.pdf"});
    }

    // The "Ballon" tab shows the envelope to scale: its height and greatest radius are the
    // computed ones.
    void balloonTabIsToScale_data() {
        QTest::addColumn<DesignInputs>("design");
        QTest::newRow("Vorgabe") << kDefaultDesign;
        QTest::newRow("1,5 m Seidenpapier") << kTissueBalloon;
    }
    void balloonTabIsToScale() {
        QFETCH(DesignInputs, design);
        open(design);
        control<QTabWidget>("TAB_Vorschau")->setCurrentIndex(1);
        const auto& view = control<ui::SideViewPreview>("PIC_Ballon")->view();
        QVERIFY(view.has_value());
        QCOMPARE(static_cast<int>(std::lround(view->top)), static_cast<int>(state_.Height));
        QCOMPARE(static_cast<int>(std::lround(view->widest)),
                 static_cast<int>(state_.BalloonRadius));
    }

    // What a design file keeps goes out and comes back in, in the user's separator.
    void settingsGoOutAndComeBack() {
        open(kDefaultDesign, ',');
        type("TXT_ZugabeUnten", "12,5");
        control<QCheckBox>("CHK_Spitze")->setChecked(false);
        control<QComboBox>("CBO_Material")->setCurrentIndex(5);  // own roll
        type("TXT_RollenBreite", "1200");
        type("TXT_Innen", "95");
        control<QComboBox>("CBO_Papier")->setCurrentIndex(2);  // A2
        const core::PatternFormValues kept = window_->settings();
        QCOMPARE(kept.pattern.material.kind, core::pattern::MaterialKind::Roll);

        open(kDefaultDesign, ',');
        window_->setSettings(kept);
        QCOMPARE(control<QLineEdit>("TXT_ZugabeUnten")->text(), QStringLiteral("12,5"));
        QCOMPARE(control<QLineEdit>("TXT_RollenBreite")->text(), QStringLiteral("1200"));
        QCOMPARE(control<QComboBox>("CBO_Material")->currentIndex(), 5);
        QCOMPARE(control<QComboBox>("CBO_Papier")->currentIndex(), 2);
        QVERIFY(!control<QCheckBox>("CHK_Spitze")->isChecked());
        QCOMPARE(window_->settings().lift.inside, 95.0);
        QCOMPARE(window_->settings().pattern.allowances.bottom, 12.5);
        QVERIFY(control<QLabel>("LBL_Zusammenfassung")->text().contains("95 °C innen"));
    }

    // Wheel zooms about the pointer, "Einpassen" fits again, the pointer's position in mm
    // stands in the status line.
    void zoomFitAndPointer() {
        open();
        auto* preview = control<ui::PatternPreview>("PIC_Muster");
        const double fitted = preview->pixelsPerMillimetre();
        const QPointF centre(preview->width() / 2.0, preview->height() / 2.0);
        QWheelEvent wheel(centre, preview->mapToGlobal(centre), {}, {0, 240}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview, &wheel);
        QVERIFY(preview->pixelsPerMillimetre() > fitted * 1.5);
        control<QPushButton>("CMD_Einpassen")->click();
        QCOMPARE(preview->pixelsPerMillimetre(), fitted);

        // The gore's lower end on the centre line is (0, 0) mm.
        const QPointF lowerEnd = preview->millimetresToPixels().map(QPointF(0, 0));
        // Sent to the preview: the offscreen platform's cursor reaches a window only where no
        // other one lies under it.
        QMouseEvent move(QEvent::MouseMove, lowerEnd, preview->mapToGlobal(lowerEnd), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &move);
        QTRY_VERIFY(control<QLabel>("LBL_Zeiger")->text().startsWith("Zeiger: x "));
        const QStringList parts = control<QLabel>("LBL_Zeiger")->text().split(' ');
        QVERIFY(std::abs(parts.value(2).toInt()) <= 2 / fitted + 1);
        QVERIFY(std::abs(parts.value(5).toInt()) <= 2 / fitted + 1);
    }

    // Calculated, then other values typed with Tab from box to box: typing leaves the
    // calculated design behind, so Strg+M opens nothing until the boxes are calculated again;
    // then the window, its summary and its files describe the boxes' design.
    void patternDescribesTheCalculatedBoxes_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("Komma") << ',';
        QTest::newRow("Punkt") << '.';
    }

    void patternDescribesTheCalculatedBoxes() {
        SKIP_WITHOUT_PDF_READERS();
        QFETCH(char, separator);
        locale_ = LocaleWith(separator);
        const QString alpha = QString("40") + separator + "5";
        SCHNITT geometry(state_, locale_, nullptr);
        geometry.show();
        QVERIFY(QTest::qWaitForWindowActive(&geometry));
        auto* first = FindControl<QLineEdit>(&geometry, "TXT_Alpha");
        FindControl<QPushButton>(&geometry, "CMD_berchnen")->click();
        first->setFocus(Qt::TabFocusReason);
        for (const QString& text :
             {alpha, QString("150"), QString("550"), QString("80"), QString("8")}) {
            QWidget* box = QApplication::focusWidget();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QCOMPARE(FindControl<QLineEdit>(&geometry, "TXT_N")->text(), QString("8"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("muster.pdf");
        QString design, summary, exported = "nicht exportiert";
        ModalDriver driver("SchnittMuster", [&](QWidget* w) {
            design = FindControl<QLabel>(w, "LBL_Entwurf")->text();
            summary = FindControl<QLabel>(w, "LBL_Zusammenfassung")->text();
            exported = static_cast<ui::PatternWindow*>(w)->exportTo(pdf);
            FindControl<QPushButton>(w, "CMD_Schliessen")->click();
        });
        QTest::keyClick(&geometry, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(driver.seen(), 0);
        FindControl<QPushButton>(&geometry, "CMD_berchnen")->click();
        QTest::keyClick(&geometry, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(driver.seen(), 1);
        const QString calculated = QString(
                                       "Winkel Alpha %1°, Öffnungsradius 150 mm, Kugelradius "
                                       "550 mm, Topradius 80 mm, 8 Bahnen")
                                       .arg(alpha);
        QCOMPARE(design, "Entwurf: " + calculated);
        QVERIFY2(summary.contains(" in allen 8 Bahnen"), qPrintable(summary));
        QCOMPARE(exported, QString());
        // Files write numbers with the desktop's separator; the reader shows "ff" as one glyph.
        const QString inFile =
            QString(calculated)
                .replace(alpha, QString("40") + QLocale::system().decimalPoint() + "5");
        const QString overview = gore_window::PdfPageLines(pdf, 1)
                                     .join('\n')
                                     .replace(QChar(0xFB00), "ff")
                                     .replace(QChar(0xFB02), "fl");
        QVERIFY2(overview.split('\n').contains(inFile), qPrintable(overview));
        QVERIFY(!overview.contains("12 Bahnen"));
    }

    // Another shape than the design: the window, the "Ballon" tab and the exported title
    // block all describe that shape, never the geometry window's design.
    void anotherShapeIsDescribedEverywhere() {
        SKIP_WITHOUT_PDF_READERS();
        open();
        auto* shape = control<QComboBox>("CBO_Form");
        shape->setCurrentIndex(shape->findData(static_cast<int>(core::pattern::ShapeKind::Sphere)));
        type("TXT_Oeffnungsradius", "0");
        QVERIFY(window_->settingsUsable());
        const QString line = control<QLabel>("LBL_Entwurf")->text();
        QVERIFY2(line.startsWith("Form: Kugel") && !line.contains("Winkel Alpha"),
                 qPrintable(line));
        QVERIFY2(control<QLabel>("LBL_Formgroessen")->text().contains("Volumen"),
                 qPrintable(control<QLabel>("LBL_Formgroessen")->text()));
        // The side view stands as high as the sphere: twice its default radius of 1500 mm.
        const auto& view = control<ui::SideViewPreview>("PIC_Ballon")->view();
        QVERIFY(view.has_value());
        QVERIFY2(std::abs(view->top - 3000) < 1, qPrintable(QString::number(view->top)));
        QVERIFY(view->ropes.empty());

        // Its own table of widths: the sphere of 1500 mm in 12 gores is 785 mm wide at its
        // equator; the design's table stays in the gore window.
        auto* table = control<QListWidget>("LST_Tabelle");
        auto* tabs = control<QTabWidget>("TAB_Vorschau");
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(table)));
        QCOMPARE(table->item(0)->text(), QString(" Bahnen                Länge         Breite"));
        QVERIFY(!table->findItems("Breite am TopRand", Qt::MatchStartsWith).isEmpty());
        QVERIFY(!table->findItems(" 785 mm", Qt::MatchEndsWith).isEmpty());

        QTemporaryDir dir;
        const QString pdf = dir.filePath("kugel.pdf");
        QCOMPARE(window_->exportTo(pdf), QString());
        const QString overview = gore_window::PdfPageLines(pdf, 1).join('\n');
        QVERIFY2(overview.contains("Form: Kugel") && !overview.contains("Winkel Alpha"),
                 qPrintable(overview));
        // The table of widths on the page after the overview, counted in the summary's line.
        const int pages = gore_window::PdfPageCount(pdf);
        const QString second = gore_window::PdfPageLines(pdf, 2).join('\n');
        QVERIFY2(second.contains("Tabelle der Breiten einer Bahn") &&
                     second.contains(QString("Seite 2 von %1").arg(pages)) &&
                     second.contains(
                         QRegularExpression(" 785 mm\\s*$", QRegularExpression::MultilineOption)),
                 qPrintable(second));
        const QString count = QString("1:1-Druck: %1 Seiten A4").arg(pages);
        QVERIFY2(
            control<QLabel>("LBL_Zusammenfassung")->text().split('\n').contains(count),
            qPrintable(count + " fehlt in:\n" + control<QLabel>("LBL_Zusammenfassung")->text()));
        // The print's page range counts them as well: page 2 alone is the table.
        const QString printed = dir.filePath("druck.pdf");
        ModalDriver driver("PrintDialog", [&](QWidget* w) {
            QPrinter* printer = static_cast<QPrintDialog*>(w)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printed);
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(2, 2);
            static_cast<QPrintDialog*>(w)->done(QDialog::Accepted);
        });
        control<QPushButton>("CMD_Drucken")->click();
        QCOMPARE(driver.seen(), 1);
        QTRY_COMPARE(gore_window::PdfPageCount(printed), 1);
        QCOMPARE(gore_window::PdfPageLines(printed, 1), gore_window::PdfPageLines(pdf, 2));

        shape->setCurrentIndex(shape->findData(static_cast<int>(core::pattern::ShapeKind::Design)));
        QVERIFY(!tabs->isTabEnabled(tabs->indexOf(table)));
        QCOMPARE(table->count(), 0);
    }

    // A box that does not apply to the shape keeps its background and shows its text in a
    // grey that is still readable on it; enabled, it looks as before.
    void disabledBoxIsReadable() {
        open();
        auto* size = control<QComboBox>("CBO_Groesse");
        QVERIFY(!size->isEnabled());  // the design has no size to choose
        const QPalette palette = size->palette();
        const auto luminance = [](QColor c) {
            auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const QColor text = palette.color(QPalette::Disabled, QPalette::ButtonText);
        const QColor back = palette.color(QPalette::Disabled, QPalette::Button);
        const double a = luminance(text);
        const double b = luminance(back);
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(contrast >= 3.5, qPrintable(QString("Kontrast %1:1").arg(contrast)));
        QCOMPARE(back, palette.color(QPalette::Active, QPalette::Button));
        QVERIFY(text != palette.color(QPalette::Active, QPalette::ButtonText));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(palette.color(group, QPalette::ButtonText), QColor(Qt::black));
            QCOMPARE(palette.color(group, QPalette::Button), QColor(0x8080FF));
        }
        // The box as drawn: its text in that grey, nothing lighter standing in for it.
        const QImage drawn = size->grab().toImage();
        bool found = false;
        for (int y = 0; y < drawn.height() && !found; ++y) {
            for (int x = 0; x < drawn.width() && !found; ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                found = std::abs(pixel.red() - text.red()) <= 8 &&
                        std::abs(pixel.green() - text.green()) <= 8 &&
                        std::abs(pixel.blue() - text.blue()) <= 8;
            }
        }
        QVERIFY2(found, "der Text der gesperrten Box steht nicht im Grau");
        // The designed windows' controls keep the style's disabled look.
        QPushButton designed;
        ui::SetColors(&designed, ui::kButtonColor);
        QCOMPARE(designed.palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));

        auto* shape = control<QComboBox>("CBO_Form");
        shape->setCurrentIndex(
            shape->findData(static_cast<int>(core::pattern::ShapeKind::Natural)));
        QVERIFY(size->isEnabled());
    }

    // The summary counts the pages of the 1:1 print on the window's paper; an export on that
    // paper has as many.
    void summaryCountsThePagesOnThePaper() {
        SKIP_WITHOUT_PDF_READERS();
        open();
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);  // tissue 500 × 750
        // The layout's result arrives through the event loop, which has not turned yet.
        QVERIFY(
            control<QLabel>("LBL_Zusammenfassung")
                ->text()
                .contains("1:1-Druck auf A4: Seiten werden gezählt, sobald der Zuschnitt steht"));
        QTemporaryDir dir;
        for (const char* paper : {"A4", "A3"}) {
            control<QComboBox>("CBO_Papier")->setCurrentText(paper);
            const QString pdf = dir.filePath(QString("muster-%1.pdf").arg(paper));
            QCOMPARE(window_->exportTo(pdf), QString());
            const int pages = gore_window::PdfPageCount(pdf);
            QVERIFY(pages > 10);
            // The plan pages are counted once the layout stands; until then the line says so.
            QTRY_VERIFY(!window_->layoutRunning());
            const QString line = QString("1:1-Druck: %1 Seiten %2").arg(pages).arg(paper);
            QVERIFY2(
                control<QLabel>("LBL_Zusammenfassung")->text().split('\n').contains(line),
                qPrintable(line + " fehlt in:\n" + control<QLabel>("LBL_Zusammenfassung")->text()));
        }
    }

    // "1:1 drucken…": the dialog starts on the window's paper, the paper chosen there wins,
    // and only the chosen page range is printed (here into Qt's PDF output, read back with
    // pdfinfo: overview A3 portrait, tiles on the printed paper).
    void printFollowsTheDialog_data() {
        QTest::addColumn<QString>("chosen");  // empty: the dialog's paper is kept
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("tileSize");  // pdfinfo's "Page size" of a tile page
        QTest::addColumn<QString>("shows");     // what the first printed page says
        QTest::newRow("A3, Seiten 1 bis 3") << "" << 1 << 3 << "842 x 1191 pts (A3)"
                                            << "Übersicht";
        // Tissue sheets on A3: the plan pages follow the overview's one page.
        QTest::newRow("A3, Seiten 5 bis 6") << "" << 5 << 6 << "842 x 1191 pts (A3)"
                                            << "Zuschnittplan: Bogen";
        QTest::newRow("im Dialog A4, Seite 2") << "A4" << 2 << 2 << "595 x 842 pts (A4)"
                                               << "Kachelplan";
    }

    void printFollowsTheDialog() {
        SKIP_WITHOUT_PDF_READERS();
        QFETCH(QString, chosen);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, tileSize);
        QFETCH(QString, shows);
        open();
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);
        control<QComboBox>("CBO_Papier")->setCurrentText("A3");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("druck.pdf");
        QString startedOn;
        ModalDriver driver("PrintDialog", [&](QWidget* w) {
            auto* dialog = static_cast<QPrintDialog*>(w);
            QPrinter* printer = dialog->printer();
            startedOn = printer->pageLayout().pageSize().name();
            // What the user picks in the dialog; done() keeps it as set here.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            if (!chosen.isEmpty()) printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(from, to);
            dialog->done(QDialog::Accepted);
        });
        MessageCatcher warnings("");
        control<QPushButton>("CMD_Drucken")->click();
        QCOMPARE(driver.seen(), 1);
        QCOMPARE(startedOn, QString("A3"));
        QCOMPARE(warnings.texts(), QStringList());
        QTRY_COMPARE(gore_window::PdfPageCount(pdf), to - from + 1);
        const QString last = QString::number(to - from + 1);
        const QString info = gore_window::Run("pdfinfo", {"-f", last, "-l", last, pdf});
        QVERIFY2(info.contains(tileSize), qPrintable(info));
        // Each page keeps its number in the whole print.
        const QString pageText = gore_window::PdfPageLines(pdf, 1).join(' ');
        QVERIFY2(pageText.contains(QString("Seite %1 von ").arg(from)), qPrintable(pageText));
        QVERIFY2(pageText.contains(shows), qPrintable(pageText));
        // The range counts the pages as the file on the same paper has them.
        if (chosen.isEmpty()) {
            const QString file = dir.filePath("datei.pdf");
            QCOMPARE(window_->exportTo(file), QString());
            QCOMPARE(gore_window::PdfPageLines(pdf, 1), gore_window::PdfPageLines(file, from));
        }
    }

    // The geometry window takes up to 32767 gores; a pattern has at most 999, and the
    // pattern window says so where the count comes from, in its design line.
    void moreThan999GoresAreRefusedInTheDesignLine() {
        for (const char* gores : {"999", "1000"}) {
            open({"44", "623", "2300", "378", gores});
            const QString design = control<QLabel>("LBL_Entwurf")->text();
            const bool refused = QString::fromLatin1(gores) == QLatin1String("1000");
            QCOMPARE(window_->settingsUsable(), !refused);
            if (refused) {
                QVERIFY2(design.contains("999") && design.contains("1000"), qPrintable(design));
            } else {
                QVERIFY2(design.startsWith("Entwurf: "), qPrintable(design));
            }
        }
    }

    // A design file with one value out of bounds opens with its own shape, material and
    // paper around the red field; the refused field alone takes the table's default.
    void fileWithARefusedValueShowsItsOwnDesign() {
        open();
        core::PatternFormValues values = window_->settings();
        values.shape.kind = core::pattern::ShapeKind::Natural;
        values.pattern.material.kind = core::pattern::MaterialKind::Roll;
        values.pattern.material.rollWidth = 1500;
        values.paper.kind = core::pattern::PaperKind::A3;
        values.pattern.steps = 5000;
        window_->setSettings(values);
        QVERIFY(marked("TXT_Schritte"));
        QVERIFY(!window_->settingsUsable());

        const QString shown = control<QLabel>("LBL_Entwurf")->text();
        QVERIFY2(!shown.startsWith("Entwurf: "), qPrintable(shown));
        const QString summary = control<QLabel>("LBL_Zusammenfassung")->text();
        QVERIFY2(summary.contains("Rolle 1500 mm") && summary.contains("A3"), qPrintable(summary));
        // The pattern shown is the natural shape's at the default step count.
        values.pattern.steps = core::pattern::RowOf(core::InputField::Steps).fallback;
        const auto expected = job::BuildPatternStage(
            job::PatternJob{{kDefaultDesign[0], kDefaultDesign[1], kDefaultDesign[2],
                             kDefaultDesign[3], kDefaultDesign[4]},
                            locale_,
                            values,
                            {},
                            {},
                            {}});
        QVERIFY(expected.ok());
        QVERIFY(window_->pattern().has_value());
        QCOMPARE(window_->pattern()->pieces.size(), expected.value().pattern.pieces.size());
        QCOMPARE(window_->pattern()->summary.areaInAll, expected.value().pattern.summary.areaInAll);
    }

    // Every edit stops the running layout and waits for its thread before the next starts:
    // keystrokes on a slow layout never leave more than one layout thread alive.
    void oneLayoutThreadAtATime() {
        open(kNarrowRollDesign);
        const int idle = ThreadCount();
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        window_->setSettings(NarrowRoll(window_->settings()));
        QVERIFY(window_->layoutRunning());
        int most = ThreadCount();
        // 9, 90, 9, 95, 9, 91 °C: every keystroke a usable value, so every one restarts.
        auto* inside = control<QLineEdit>("TXT_Innen");
        inside->selectAll();
        for (const Qt::Key key :
             {Qt::Key_9, Qt::Key_0, Qt::Key_Backspace, Qt::Key_5, Qt::Key_Backspace, Qt::Key_1}) {
            const int starts = window_->layoutStarts();
            QTest::keyClick(inside, key);
            QVERIFY(window_->layoutRunning());
            QCOMPARE(window_->layoutStarts(), starts + 1);
            most = std::max(most, ThreadCount());
        }
        QVERIFY2(most <= idle + 1, qPrintable(QString("%1 threads, %2 idle").arg(most).arg(idle)));
        QVERIFY(finished.wait(120000));
        // Only the newest run reports: every older one was joined before the next began, so
        // anything it could have posted is in the queue already.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(window_->settings().lift.inside, 91.0);
    }

    // Cancelled, then exported: the file's figures are those of the layout made for the
    // export, the same as the command line's for the same job. Written as SVG, whose title
    // block holds the same lines as the PDF's overview: the PDF of these 11 000 pieces has
    // over 800 pages and takes minutes under the sanitizers.
    void cancelThenExportHasTheLayoutsOwnFigures() {
        open(kNarrowRollDesign);
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        window_->setSettings(NarrowRoll(window_->settings()));
        QVERIFY(finished.wait(120000));
        QVERIFY(window_->outputs().has_value());
        const double laidOut = window_->outputs()->pattern.summary.rollLengthInAll;
        QVERIFY(laidOut > 0);

        type("TXT_Innen", "95");
        QVERIFY(window_->layoutRunning());
        QTest::mouseClick(control<QPushButton>("CMD_ZuschnittAbbrechen"), Qt::LeftButton);
        QVERIFY(!window_->layoutRunning());
        QVERIFY(!window_->outputs().has_value());

        QTemporaryDir dir;
        const QString svg = dir.filePath("nach_abbruch.svg");
        QCOMPARE(window_->exportTo(svg), QString());
        QVERIFY(window_->outputs().has_value());
        QCOMPARE(window_->outputs()->pattern.summary.rollLengthInAll, laidOut);
        const auto expected = job::BuildOutputs(
            job::PatternJob{{kNarrowRollDesign[0], kNarrowRollDesign[1], kNarrowRollDesign[2],
                             kNarrowRollDesign[3], kNarrowRollDesign[4]},
                            locale_,
                            window_->settings(),
                            {},
                            {},
                            {}});
        QVERIFY(expected.ok());
        QString rollLine;
        for (const QString& line : expected.value().title) {
            if (line.contains("Rollenlänge")) rollLine = line.simplified();
        }
        QVERIFY2(!rollLine.isEmpty(), qPrintable(expected.value().title.join('|')));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList texts;
        for (QXmlStreamReader xml(&file); !xml.atEnd();) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
                texts << xml.readElementText().simplified();
            }
        }
        QVERIFY2(texts.join(' ').contains(rollLine),
                 qPrintable(rollLine + "\n---\n" + texts.join('\n')));
    }

    // A pattern of many pieces is built in the worker. A keystroke greys the figures at once
    // and leaves the old pattern shown; an export waits for the new pattern and its layout,
    // and writes those.
    void patternInTheWorkerGreysTheFiguresAndExportWaits() {
        QVERIFY(openNarrowRollLaidOut());
        auto* summary = control<QLabel>("LBL_Zusammenfassung");
        const double before = window_->pattern()->summary.areaInAll;
        const QString figures = summary->text();
        QCOMPARE(summary->palette().color(QPalette::WindowText), QColor(Qt::black));

        type("TXT_ZugabeLinks", "150");
        // Nothing has let the worker's pattern in yet.
        QCOMPARE(window_->pattern()->summary.areaInAll, before);
        QCOMPARE(summary->text(), figures);
        QCOMPARE(summary->palette().color(QPalette::WindowText), QColor(0x707070));
        QVERIFY(!control<QLabel>("LBL_Veraltet")->isVisible());
        QVERIFY(control<QPushButton>("CMD_Exportieren")->isEnabled());
        QVERIFY(window_->layoutRunning());

        QTemporaryDir dir;
        QCOMPARE(window_->exportTo(dir.filePath("muster.svg")), QString());
        QVERIFY(window_->outputs().has_value());
        QCOMPARE(window_->outputs()->job.settings.pattern.allowances.left, 150.0);
        const auto expected = job::BuildPatternStage(narrowRollJob(window_->settings()));
        QVERIFY(expected.ok());
        QVERIFY(expected.value().pattern.summary.areaInAll != before);
        QCOMPARE(window_->pattern()->summary.areaInAll, expected.value().pattern.summary.areaInAll);
        QCOMPARE(window_->outputs()->pattern.summary.areaInAll,
                 expected.value().pattern.summary.areaInAll);
        QVERIFY(summary->text() != figures);
        QCOMPARE(summary->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Quick edits of a pattern of many pieces: only the newest edit's pattern and layout
    // arrive, and the window shows that pattern.
    void quickEditsShowTheNewestPattern() {
        QVERIFY(openNarrowRollLaidOut());
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        QSignalSpy changed(window_.get(), &ui::PatternWindow::settingsChanged);
        type("TXT_ZugabeRechts", "120");
        type("TXT_ZugabeUnten", "80");
        QVERIFY(finished.wait(120000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(changed.count(), 1);
        const auto expected = job::BuildPatternStage(narrowRollJob(window_->settings()));
        QVERIFY(expected.ok());
        for (const auto& shown :
             {*window_->pattern(), *control<ui::PatternPreview>("PIC_Muster")->pattern()}) {
            QCOMPARE(shown.pieces.size(), expected.value().pattern.pieces.size());
            QCOMPARE(shown.summary.areaInAll, expected.value().pattern.summary.areaInAll);
        }
        QVERIFY(window_->outputs().has_value());
        QCOMPARE(window_->outputs()->job.settings.pattern.allowances.right, 120.0);
        QCOMPARE(window_->outputs()->job.settings.pattern.allowances.bottom, 80.0);
    }

    // A value the geometry refuses in the worker marks its field when the worker's answer
    // comes, and stops the output.
    void refusalFromTheWorkerMarksItsField() {
        QVERIFY(openNarrowRollLaidOut());
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        type("TXT_ZugabeLinks", "250");  // with 200 mm on the right: wider than the roll
        QVERIFY(!marked("TXT_RollenBreite"));
        QVERIFY(window_->settingsUsable());
        QVERIFY(finished.wait(120000));
        QVERIFY(marked("TXT_RollenBreite"));
        QVERIFY(!window_->layoutRunning());
        QVERIFY(!window_->settingsUsable());
        auto* exportButton = control<QPushButton>("CMD_Exportieren");
        QVERIFY(!exportButton->isEnabled());
        QVERIFY2(exportButton->toolTip().contains("passt kein Stück"),
                 qPrintable(exportButton->toolTip()));
        QTemporaryDir dir;
        QVERIFY(!window_->exportTo(dir.filePath("alt.svg")).isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("alt.svg")));
    }

    // Window and command line write the same bytes for the same job: SVG and DXF, the PDF's
    // text, on sheets, on a roll and for another shape.
    void windowAndCommandLineWriteTheSame_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("material");
        using core::pattern::MaterialKind;
        using core::pattern::ShapeKind;
        QTest::newRow("design on sheets")
            << static_cast<int>(ShapeKind::Design) << static_cast<int>(MaterialKind::Sheet);
        QTest::newRow("design on a roll")
            << static_cast<int>(ShapeKind::Design) << static_cast<int>(MaterialKind::Roll);
        QTest::newRow("design without material")
            << static_cast<int>(ShapeKind::Design) << static_cast<int>(MaterialKind::None);
        QTest::newRow("sphere on a roll")
            << static_cast<int>(ShapeKind::Sphere) << static_cast<int>(MaterialKind::Roll);
        QTest::newRow("natural shape on sheets")
            << static_cast<int>(ShapeKind::Natural) << static_cast<int>(MaterialKind::Sheet);
        QTest::newRow("own profile on a roll")
            << static_cast<int>(ShapeKind::Profile) << static_cast<int>(MaterialKind::Roll);
    }

    void windowAndCommandLineWriteTheSame() {
        SKIP_WITHOUT_PDF_READERS();
        QFETCH(int, shape);
        QFETCH(int, material);
        qputenv("SOURCE_DATE_EPOCH", "1700000000");
        open(kDefaultDesign, ',');
        core::PatternFormValues values = window_->settings();
        values.shape.kind = static_cast<core::pattern::ShapeKind>(shape);
        values.pattern.material.kind = static_cast<core::pattern::MaterialKind>(material);
        values.pattern.steps = 12;
        // A meridian from the mouth upwards, in mm; the design file carries it too.
        const std::vector<core::pattern::MeridianPoint> profile{
            {300, 0}, {900, 500}, {1200, 1300}, {900, 2200}, {0, 2700}};
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        window_->setProfile(profile);
        window_->setSettings(values);
        QVERIFY(window_->settingsUsable());
        if (window_->layoutRunning()) QVERIFY(finished.wait(60000));

        QTemporaryDir dir;
        files::Design design;
        design.settings = window_->settings();
        design.profile = profile;
        QVERIFY(!files::WriteDesignFile(dir.filePath("job.ballon"), design));
        for (const char* extension : {"svg", "dxf", "pdf"}) {
            const QString fromWindow = dir.filePath(QStringLiteral("fenster.") + extension);
            const QString fromCommand = dir.filePath(QStringLiteral("befehl.") + extension);
            QCOMPARE(window_->exportTo(fromWindow), QString());
            QProcess command;
            command.start(BALLON_MUSTER,
                          {"--design", dir.filePath("job.ballon"), "--quiet", "-o", fromCommand});
            QVERIFY(command.waitForFinished(60000));
            QVERIFY2(command.exitCode() == 0, command.readAllStandardError().constData());
            QVERIFY(FileBytes(fromWindow).size() > 1000);
            if (QByteArray(extension) == "svg") {
                QCOMPARE(FileBytes(fromWindow), FileBytes(fromCommand));
            } else if (QByteArray(extension) == "dxf") {
                QCOMPARE(DxfWithoutHandles(fromWindow), DxfWithoutHandles(fromCommand));
            } else {
                const QString a = gore_window::Run("pdftotext", {"-layout", fromWindow, "-"});
                const QString b = gore_window::Run("pdftotext", {"-layout", fromCommand, "-"});
                QVERIFY(!a.isEmpty());
                QCOMPARE(a, b);
            }
        }
        qunsetenv("SOURCE_DATE_EPOCH");
    }

    void sizeIsRemembered() {
        open();
        // A size that fits the screen, so that fitting leaves it as it is.
        const QSize remembered =
            (window_->screen()->availableSize() * 0.8).expandedTo(window_->minimumSizeHint());
        window_->resize(remembered);
        control<QPushButton>("CMD_Schliessen")->click();
        open();
        QCOMPARE(window_->size(), remembered);
    }

    // A remembered size larger than the screen (also a default one at scale 2) shrinks to the
    // screen's free area, centred there, never below the window's minimum.
    void fittedGeometry_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        // Minimum 600 × 400, frame 4 px with a 30 px title bar.
        // 1366 × 768 with a 32 px task bar at the bottom.
        QTest::newRow("1366x768, zu groß")
            << QSize(1100, 760) << QRect(0, 0, 1366, 736) << QRect(133, 30, 1100, 702);
        QTest::newRow("1366x768, passt")
            << QSize(900, 650) << QRect(0, 0, 1366, 736) << QRect(233, 56, 900, 650);
        // Scale 2 on 1920 × 1080: 960 × 540 logical pixels, a task bar on the left.
        QTest::newRow("Faktor 2") << QSize(1100, 760) << QRect(24, 0, 936, 540)
                                  << QRect(28, 30, 928, 506);
        // Lower than the minimum: the minimum height, with the title bar on the screen.
        QTest::newRow("zu niedrig")
            << QSize(1100, 760) << QRect(0, 0, 683, 384) << QRect(4, 30, 675, 400);
    }

    void fittedGeometry() {
        QFETCH(QSize, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(ui::FittedGeometry(wanted, QSize(600, 400), available, QMargins(4, 30, 4, 4)),
                 fitted);
    }

    // Last used on a large monitor, opened on a small screen: the window with its button row
    // lies on the screen's free area (the offscreen platform's own screen, 1366 × 768 and
    // scale 2 on 1920 × 1080 in CTest's runs).
    void windowFitsTheScreen() {
        QSettings("Ballonschnitt", "Ballonschnitt")
            .setValue("SchnittMuster/Groesse", QSize(1600, 1000));
        open();
        const QRect available = window_->screen()->availableGeometry();
        QVERIFY2(available.contains(window_->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                .arg(window_->frameGeometry().x())
                                .arg(window_->frameGeometry().y())
                                .arg(window_->frameGeometry().width())
                                .arg(window_->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        for (const char* name : {"CMD_Drucken", "CMD_Exportieren", "CMD_Schliessen"}) {
            auto* button = control<QPushButton>(name);
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(available.contains(onScreen), name);
        }
    }

    // Right click on the gore window's drawing: "Schnittmuster anzeigen…" opens the window
    // modal over it, with the gore window's step count.
    void opensFromTheGoreWindowsDrawing() {
        locale_ = LocaleWith(',');
        QVERIFY(gore_window::ComputeDesign(kDefaultDesign, locale_, state_));
        SchnittBahn gore(state_, locale_, nullptr);
        gore.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gore));
        FindControl<QLineEdit>(&gore, "TXTschritte")->setText("35");

        QString steps;
        bool modal = false;
        ModalDriver driver("SchnittMuster", [&](QWidget* w) {
            steps = FindControl<QLineEdit>(w, "TXT_Schritte")->text();
            modal = w->isModal() && w->parentWidget() == &gore;
            FindControl<QPushButton>(w, "CMD_Schliessen")->click();
        });
        QTimer::singleShot(50, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && !menu->actions().isEmpty()) menu->actions().front()->trigger();
            if (menu) menu->close();
        });
        auto* picture = FindControl<ui::GorePicture>(&gore, "picbahn");
        emit picture->customContextMenuRequested(QPoint(20, 20));
        QCOMPARE(driver.seen(), 1);
        QCOMPARE(steps, QStringLiteral("35"));
        QVERIFY(modal);
    }

    // The geometry window's menu entry opens the window modal over it, for the computed
    // design.
    void opensFromTheGeometryWindowsMenu() {
        locale_ = LocaleWith(',');
        SCHNITT geometry(state_, locale_, nullptr);
        geometry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&geometry));
        FindControl<QPushButton>(&geometry, "CMD_berchnen")->click();
        auto* action = FindControl<QAction>(&geometry, "ACT_Schnittmuster");
        QVERIFY(action->isEnabled());

        bool modal = false;
        int height = 0;
        ModalDriver driver("SchnittMuster", [&](QWidget* w) {
            modal = w->isModal() && w->parentWidget() == &geometry;
            const auto& view = FindControl<ui::SideViewPreview>(w, "PIC_Ballon")->view();
            height = view ? static_cast<int>(std::lround(view->top)) : 0;
            FindControl<QPushButton>(w, "CMD_Schliessen")->click();
        });
        action->trigger();
        QCOMPARE(driver.seen(), 1);
        QVERIFY(modal);
        QCOMPARE(height, 6002);
    }
};

QTEST_MAIN(SchnittMusterTest)
#include "schnittmuster_test.moc"
