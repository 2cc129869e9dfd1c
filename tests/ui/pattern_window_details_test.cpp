// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window's smaller promises: the plan's tab says why it is empty without
// material, a red field's reason and a field that does not apply stay readable, the lift line
// turns grey with the other stale figures, piece numbers stay inside their pieces, and the
// cutting plan alone is written as SVG and DXF, the same files as --plan writes.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/pattern/shape_settings.h"
#include "files/design.h"
#include "files/design_file.h"
#include "job/pattern_outputs.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "tests/ui/pattern_window_fixture.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/pattern/pattern_window.h"
#include "ui/pattern/plan_preview.h"

using gore_window::DesignInputs;
using gore_window::kDefaultDesign;

namespace {

using core::pattern::MaterialKind;

// WCAG 2's contrast ratio, worked out here from its definition rather than taken from the
// program's own helper.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A DXF's lines without the values of group 340, a handle the DXF library numbers anew in
// every run.
QStringList DxfWithoutHandles(const QString& path) {
    QStringList lines = QString::fromUtf8(FileBytes(path)).split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i].trimmed() == QLatin1String("340")) lines[i + 1].clear();
    }
    return lines;
}

QString Python(const QString& script) {
    QProcess process;
    process.start("/usr/bin/python3", {"-c", script});  // where the Debian readers live
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Pixels of `image` darker than mid grey.
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

}  // namespace

class PatternWindowDetailsTest : public PatternWindowTestBase {
    Q_OBJECT

  private:
    // The window's settings with `kind` of material, its layout in place.
    void layOutOn(MaterialKind kind, bool half = false, double rollWidth = 1500) {
        core::PatternFormValues values = window_->settings();
        values.pattern.material.kind = kind;
        values.pattern.material.rollWidth = rollWidth;
        values.pattern.halfGore = half;
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        window_->setSettings(values);
        if (!window_->outputs()) QVERIFY(finished.wait(120000));
        QVERIFY(window_->outputs().has_value());
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { window_.reset(); }

    // Without material the plan's tab says why it has no plan, and the plan alone cannot be
    // written; with one the plan takes the hint's place.
    void planTabExplainsItselfWithoutMaterial() {
        open();
        layOutOn(MaterialKind::None);
        auto* plan = control<ui::PlanPreview>("PIC_Zuschnitt");
        auto* tabs = control<QTabWidget>("TAB_Vorschau");
        tabs->setCurrentWidget(plan);
        QCOMPARE(plan->hint(), QStringLiteral("Kein Material gewählt: Einen Zuschnittplan gibt "
                                              "es, sobald unter „Material“ Bogen oder Rolle "
                                              "gewählt sind."));
        QVERIFY(DarkPixels(plan->grab().toImage()) > 200);  // the words are drawn
        auto* button = control<QPushButton>("CMD_Zuschnittplan");
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("Ohne Material gibt es keinen Zuschnittplan."));

        layOutOn(MaterialKind::Sheet);
        QCOMPARE(plan->hint(), QString());
        QVERIFY(button->isEnabled());
        QVERIFY(!plan->layout().placements.empty());
    }

    // With two or more fabrics the plan's tab shows each fabric's plan, one below the other
    // as the plan's file lays them out, headed by the fabric's name.
    void planTabShowsEachFabric() {
        job::PatternJob job;
        job.design = {"40", "150", "550", "80", "8"};
        job.settings.pattern.material.kind = MaterialKind::Sheet;
        job.settings.pattern.colours = core::pattern::ColourPattern::Gores;
        job.fabrics = {{"Rot", {192, 0, 0}, 20.0}, {"Weiß", {255, 255, 255}, 20.0}};
        const auto outputs = job::BuildOutputs(job);
        QVERIFY(outputs.ok() && outputs.value().plan);
        ui::PlanPreview plan;
        plan.resize(600, 600);
        plan.setPlan(*outputs.value().plan);
        plan.fit();
        QCOMPARE(plan.fabricNames(),
                 (QStringList{QStringLiteral("Stoff „Rot“"), QStringLiteral("Stoff „Weiß“")}));
        // Both plans are drawn: pieces in the upper half and in the lower half.
        const QImage image = plan.grab().toImage();
        QVERIFY(DarkPixels(image.copy(0, 0, 600, 300)) > 200);
        QVERIFY(DarkPixels(image.copy(0, 300, 600, 300)) > 200);
    }

    // The reason under a red field, and a field that does not apply, as they are drawn:
    // readable at WCAG's 4.5:1, the disabled field grey rather than white.
    void reasonsAndDisabledFieldsAreReadable() {
        open();
        layOutOn(MaterialKind::None);
        type("TXT_ZugabeRechts", "-5");
        auto* reason = control<QLabel>("TXT_ZugabeRechts_Grund");
        QVERIFY(reason->isVisible());
        const QColor text = reason->palette().color(QPalette::WindowText);
        const QColor ground = reason->palette().color(QPalette::Window);
        QVERIFY2(Contrast(text, ground) >= 4.5,
                 qPrintable(QString("%1 auf %2: %3:1")
                                .arg(text.name(), ground.name())
                                .arg(Contrast(text, ground), 0, 'f', 1)));
        // The label fills its background with that colour.
        const QImage drawn = reason->grab().toImage();
        QCOMPARE(drawn.pixelColor(1, 1), ground);

        // Without material the sheet's width does not apply: a red field elsewhere must not
        // turn it white again.
        auto* sheet = control<QLineEdit>("TXT_BogenBreite");
        QVERIFY(!sheet->isEnabled());
        const QColor base = sheet->palette().color(QPalette::Disabled, QPalette::Base);
        const QColor letters = sheet->palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY(base != QColor(Qt::white));
        QVERIFY(Contrast(letters, base) >= 4.5);
        const QImage field = sheet->grab().toImage();
        QCOMPARE(field.pixelColor(field.width() / 2, field.height() / 2), base);
        type("TXT_ZugabeRechts", "5");
        QCOMPARE(sheet->palette().color(QPalette::Disabled, QPalette::Base), base);
    }

    // While a field is red every figure under the preview is grey, the lift by the standard
    // atmosphere too, and black again once it is fixed.
    void staleLiftLineIsGrey_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("Komma") << ',';
        QTest::newRow("Punkt") << '.';
    }
    void staleLiftLineIsGrey() {
        QFETCH(char, separator);
        open(kDefaultDesign, separator);
        auto* lift = control<QLabel>("LBL_Auftrieb");
        auto* summary = control<QLabel>("LBL_Zusammenfassung");
        QVERIFY(lift->text().contains(QStringLiteral("Auftrieb nach Normatmosphäre")));
        QCOMPARE(lift->palette().color(QPalette::WindowText), QColor(Qt::black));
        type("TXT_Innen", QStringLiteral("80") + separator + "5x");
        QVERIFY(!window_->settingsUsable());
        const QColor grey = summary->palette().color(QPalette::WindowText);
        QVERIFY(grey != QColor(Qt::black));
        QCOMPARE(lift->palette().color(QPalette::WindowText), grey);
        // The words as drawn carry no colour of their own.
        QCOMPARE(lift->textFormat() == Qt::RichText ||
                     (lift->textFormat() == Qt::AutoText && Qt::mightBeRichText(lift->text())),
                 false);
        type("TXT_Innen", QStringLiteral("80") + separator + "5");
        QVERIFY(window_->settingsUsable());
        QCOMPARE(lift->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Every piece number drawn lies inside its piece's sewing line, whole gore and half, at
    // the fitted size and zoomed in; the small pieces still get theirs.
    void pieceNumbersStayInsideTheirPieces_data() {
        QTest::addColumn<bool>("half");
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<int>("material");
        const int sheets = static_cast<int>(MaterialKind::Sheet);
        const int roll = static_cast<int>(MaterialKind::Roll);
        QTest::newRow("ganze Bahn") << false << 0 << sheets;
        QTest::newRow("ganze Bahn, vergrößert") << false << 4 << sheets;
        QTest::newRow("halbe Bahn") << true << 0 << sheets;
        // Many pieces side by side ("4a" to "4f") on a narrow roll.
        QTest::newRow("Rolle 300 mm") << false << 0 << roll;
        QTest::newRow("Rolle 300 mm, vergrößert") << false << 3 << roll;
    }
    void pieceNumbersStayInsideTheirPieces() {
        QFETCH(bool, half);
        QFETCH(int, zoomSteps);
        QFETCH(int, material);
        open(material == static_cast<int>(MaterialKind::Roll)
                 ? kDefaultDesign
                 : DesignInputs{"40", "150", "550", "80", "8"});
        layOutOn(static_cast<MaterialKind>(material), half, 300);
        auto* preview = control<ui::PatternPreview>("PIC_Muster");
        control<QTabWidget>("TAB_Vorschau")->setCurrentWidget(preview);
        preview->resize(500, 700);
        preview->fit();
        for (int step = 0; step < zoomSteps; ++step) preview->zoomIn();
        preview->grab();  // paints
        const auto& pieces = window_->pattern()->pieces;
        const auto& labels = preview->labelsDrawn();
        QVERIFY2(labels.size() * 2 >= pieces.size(),
                 qPrintable(QString("%1 von %2").arg(labels.size()).arg(pieces.size())));
        const QTransform toPixels = preview->millimetresToPixels();
        for (const auto& label : labels) {
            const auto piece = std::find_if(pieces.begin(), pieces.end(),
                                            [&](const auto& p) { return p.id == label.id; });
            QVERIFY(piece != pieces.end());
            QPolygonF outline;
            for (const auto& p : piece->sew) outline << toPixels.map(QPointF(p.x, p.y));
            for (const QPointF& corner : label.box) {
                QVERIFY2(outline.containsPoint(corner, Qt::OddEvenFill),
                         qPrintable(QString::fromStdString(label.id)));
            }
        }
    }

    // "Zuschnittplan…" writes the plan alone, SVG or DXF by the name chosen (a name without an
    // ending takes the chosen type's), byte for byte what --plan writes from the same design,
    // and readers that are not ours read it.
    void planExportWritesWhatTheCommandLineWrites_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("SVG") << "plan.svg"
                             << "SVG (*.svg)"
                             << "plan.svg";
        QTest::newRow("DXF ohne Endung") << "plan"
                                         << "DXF (*.dxf)"
                                         << "plan.dxf";
    }
    void planExportWritesWhatTheCommandLineWrites() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        if (Python("import ezdxf, svgelements; print('ok')") != "ok") {
            QSKIP("python3-ezdxf or python3-svgelements is missing");
        }
        qputenv("SOURCE_DATE_EPOCH", "1700000000");
        open(DesignInputs{"40", "150", "550", "80", "8"});
        layOutOn(MaterialKind::Sheet);
        QTemporaryDir dir;
        int shown = 0;
        ModalDriver dialog("PlanExportDialog", [&](QWidget* widget) {
            ++shown;
            auto* files = static_cast<QFileDialog*>(widget);
            files->selectNameFilter(filter);
            files->selectFile(dir.filePath(typed));
            static_cast<QDialog*>(files)->accept();
        });
        QTest::mouseClick(control<QPushButton>("CMD_Zuschnittplan"), Qt::LeftButton);
        QCOMPARE(shown, 1);
        const QString fromWindow = dir.filePath(written);
        QVERIFY(QFile::exists(fromWindow));

        files::Design design;
        design.alpha = 40;
        design.openingRadius = 150;
        design.sphereRadius = 550;
        design.topRadius = 80;
        design.gores = 8;
        design.settings = window_->settings();
        QVERIFY(!files::WriteDesignFile(dir.filePath("job.ballon"), design));
        const QString fromCommand = dir.filePath("befehl." + QFileInfo(written).suffix());
        QProcess command;
        command.start(BALLON_MUSTER,
                      {"--design", dir.filePath("job.ballon"), "--quiet", "--plan", fromCommand});
        QVERIFY(command.waitForFinished(60000));
        QVERIFY2(command.exitCode() == 0, command.readAllStandardError().constData());
        if (written.endsWith(".svg")) {
            QCOMPARE(FileBytes(fromWindow), FileBytes(fromCommand));
            const QString outlines = Python(
                QStringLiteral("import svgelements\n"
                               "svg = svgelements.SVG.parse('%1', ppi=1 / 0.0393701)\n"
                               "layer = svg.get_element_by_id('zuschnitt')\n"
                               "print(sum(1 for e in layer if isinstance(e, svgelements.Path)))\n")
                    .arg(fromWindow));
            QCOMPARE(outlines.toInt(),
                     static_cast<int>(window_->outputs()->layout.placements.size()));
        } else {
            QCOMPARE(DxfWithoutHandles(fromWindow), DxfWithoutHandles(fromCommand));
            const QString outlines = Python(
                QStringLiteral(
                    "import ezdxf\n"
                    "doc = ezdxf.readfile('%1')\n"
                    "print(sum(1 for e in doc.modelspace() if e.dxf.layer == 'ZUSCHNITT'))\n")
                    .arg(fromWindow));
            QCOMPARE(outlines.toInt(),
                     static_cast<int>(window_->outputs()->layout.placements.size()));
        }
        // Another ending is refused with the two it knows, and nothing is written.
        QCOMPARE(window_->exportPlanTo(dir.filePath("plan.pdf")),
                 QStringLiteral("Die Datei „plan.pdf“ hat keine Endung eines Zuschnittplans: "
                                ".svg oder .dxf."));
        QVERIFY(!QFile::exists(dir.filePath("plan.pdf")));
        qunsetenv("SOURCE_DATE_EPOCH");
    }
};

QTEST_MAIN(PatternWindowDetailsTest)
#include "pattern_window_details_test.moc"
