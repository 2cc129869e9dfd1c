// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window's figures against the command line's summary of the same settings: the
// height it shows is the summary's, and its payload is that of the standard atmosphere at
// the site, as the summary's payload_kg. In both decimal separators, as typed.
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/lift.h"
#include "core/number_format.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/pattern_window_fixture.h"
#include "ui/pattern/pattern_window.h"
#include "ui/pattern/side_view_preview.h"

namespace {

// The command line's summary for `arguments`, or an empty object where it fails.
QJsonObject Summary(const QStringList& arguments) {
    QProcess command;
    command.start(BALLON_MUSTER, arguments + QStringList{"--summary"});
    if (!command.waitForFinished(60000) || command.exitCode() != 0) {
        qWarning("%s", command.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(command.readAllStandardOutput()).object();
}

// The number after `label` in `text` up to the next blank, read with `separator`.
double NumberAfter(const QString& text, const QString& label, char separator) {
    const qsizetype at = text.indexOf(label);
    if (at < 0) return std::nan("");
    const QString number = text.mid(at + label.size()).section(' ', 0, 0);
    bool ok = false;
    const double value = QString(number).replace(separator, '.').toDouble(&ok);
    return ok ? value : std::nan("");
}

}  // namespace

class PatternFiguresTest : public PatternWindowTestBase {
    Q_OBJECT

  private:
    QString sizes() { return control<QLabel>("LBL_Formgroessen")->text(); }
    QString payload() { return control<QLabel>("LBL_Nutzlast")->text(); }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { window_.reset(); }

    void figuresAreTheSummarys_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("Komma") << ',';
        QTest::newRow("Punkt") << '.';
    }

    // A natural shape asked for by its height, launched 1200 m up in humid air: the window
    // shows the height typed, the summary's, and the payload of the summary.
    void figuresAreTheSummarys() {
        QFETCH(char, separator);
        open(separator);
        core::PatternFormValues values = window_->settings();
        values.shape.kind = core::pattern::ShapeKind::Natural;
        values.shape.sizeKind = core::pattern::NaturalSize::Height;
        window_->setSettings(values);
        type("TXT_Hoehe", QString("2450") + separator + "4");
        type("TXT_Starthoehe", "1200");
        type("TXT_Luftfeuchte", QString("60") + separator + "5");
        QVERIFY(window_->settingsUsable());

        const QJsonObject summary = Summary({"--shape", "natural", "--height", "2450.4",
                                             "--altitude", "1200", "--humidity", "60.5"});
        QVERIFY(!summary.isEmpty());
        QCOMPARE(summary["height_mm"].toDouble(), 2450.4);
        QCOMPARE(NumberAfter(sizes(), "Höhe ", separator), 2450.0);
        const auto& view = control<ui::SideViewPreview>("PIC_Ballon")->view();
        QVERIFY(view.has_value());
        QVERIFY2(std::abs(view->top - 2450.4) < 1e-6, qPrintable(QString::number(view->top)));

        // The payload is the standard atmosphere's, not that of the lift window's formula,
        // which knows neither the altitude nor the humidity.
        // The summary rounds to 1/10000 kg, the window to 1/1000 kg.
        const double standard = summary["payload_kg"].toDouble();
        QVERIFY2(
            payload().startsWith("Nutzlast nach Normatmosphäre: ") && payload().endsWith(" kg"),
            qPrintable(payload()));
        const double shown = NumberAfter(payload(), "Normatmosphäre: ", separator);
        QVERIFY2(std::abs(shown - standard) <= 0.00051,
                 qPrintable(payload() + " / " + QString::number(standard)));
        const double designed =
            core::LiftPerCubicMetre(20, 80).value() * summary["volume_m3"].toDouble() -
            summary["mass_kg"].toDouble();
        QVERIFY2(designed - standard > 0.1, qPrintable(QString::number(designed - standard)));
        QVERIFY(control<QLabel>("LBL_Zusammenfassung")
                    ->text()
                    .contains("Auftrieb wie im Fenster „Auftrieb“ bei 20 °C außen"));
        QCOMPARE(control<QLabel>("LBL_Nutzlast")->toolTip(),
                 control<QLabel>("LBL_Auftrieb")->toolTip());
        QVERIFY(control<QLabel>("LBL_Nutzlast")->toolTip().contains("Normatmosphäre"));
    }

    // The design: its own height, from where the basket ropes meet, in the "Ballon" tab as in
    // the geometry window; beside the form the height above the mouth, labelled so, as the
    // summary's height_mm.
    void theDesignsHeightsSayWhatTheyMeasure() {
        open(',');
        QVERIFY(window_->settingsUsable());
        const QJsonObject summary = Summary({});
        QVERIFY(!summary.isEmpty());
        QCOMPARE(summary["height_with_ropes_mm"].toInt(), int(state_.Height));
        QCOMPARE(NumberAfter(sizes(), "Höhe ohne Korbseile ", ','),
                 std::round(summary["height_mm"].toDouble()));
        QVERIFY2(!sizes().contains("Höhe " + QString::number(state_.Height)), qPrintable(sizes()));
        const auto& view = control<ui::SideViewPreview>("PIC_Ballon")->view();
        QVERIFY(view.has_value());
        QCOMPARE(QString::fromStdString(view->height.valueText), QString::number(state_.Height));
    }
};

QTEST_MAIN(PatternFiguresTest)
#include "pattern_figures_test.moc"
