// SPDX-License-Identifier: GPL-3.0-or-later
// The builder's own profile in the pattern window: "Profil laden…" reads a file as --profile
// does and draws it, a file that cannot be read leaves the window as it was with the reader's
// message and line, the shape line says that no profile is loaded until one is, and a design
// file keeps the loaded points.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/pattern/shape_settings.h"
#include "files/design.h"
#include "files/design_file.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "tests/ui/pattern_window_fixture.h"
#include "ui/pattern/pattern_window.h"

using gore_window::kDefaultDesign;

namespace {

using core::pattern::MeridianPoint;
using core::pattern::ShapeKind;

// A meridian from the mouth upwards, and the same points as a file writes them: with commas
// between the numbers, or with semicolons and a decimal comma.
const std::vector<MeridianPoint> kProfile{
    {300, 0}, {900.5, 500}, {1200, 1300}, {900, 2200}, {0, 2700}};
const char* const kCommaFile =
    "# Radius, Höhe in mm\n300,0\n900.5,500\n1200,1300\n900,2200\n0,2700\n";
const char* const kSemicolonFile = "300;0\n\n900,5;500\n1200;1300\n900;2200\n0;2700\n";

bool SamePoints(const std::vector<MeridianPoint>& a, const std::vector<MeridianPoint>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        return p.radius == q.radius && p.height == q.height;
    });
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

}  // namespace

class PatternProfileTest : public PatternWindowTestBase {
    Q_OBJECT

  private:
    void chooseOwnProfile() {
        auto* shape = control<QComboBox>("CBO_Form");
        shape->setCurrentIndex(shape->findData(static_cast<int>(ShapeKind::Profile)));
    }

    // "Profil laden…" clicked, and `path` chosen in its file dialog.
    void loadThroughButton(const QString& path) {
        int shown = 0;
        ModalDriver dialog("ProfileOpenDialog", [&](QWidget* widget) {
            ++shown;
            auto* files = static_cast<QFileDialog*>(widget);
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();  // the dialog's own check runs
        });
        QTest::mouseClick(control<QPushButton>("CMD_ProfilLaden"), Qt::LeftButton);
        QCOMPARE(shown, 1);
    }

    // Every field's text and every choice, in the form's order.
    QStringList fieldTexts() const {
        QStringList texts;
        for (const QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
            texts << edit->objectName() + '=' + edit->text();
        }
        for (const QComboBox* box : window_->findChildren<QComboBox*>()) {
            texts << box->objectName() + '=' + box->currentText();
        }
        return texts;
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { window_.reset(); }

    // Until a file is loaded the shape line says so, not a length of 0 mm; the button loads
    // either way of writing the file, and the window draws its points.
    void loadsAProfileThroughTheButton_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("Komma, Datei mit Kommas") << ',' << QByteArray(kCommaFile);
        QTest::newRow("Punkt, Datei mit Semikolons") << '.' << QByteArray(kSemicolonFile);
    }
    void loadsAProfileThroughTheButton() {
        QFETCH(char, separator);
        QFETCH(QByteArray, file);
        open(separator);
        QVERIFY(!control<QWidget>("BOX_Profil")->isVisible());
        chooseOwnProfile();
        QVERIFY(control<QWidget>("BOX_Profil")->isVisible());
        QVERIFY(!window_->settingsUsable());
        QCOMPARE(control<QLabel>("LBL_Entwurf")->text(),
                 QStringLiteral("Form: Eigenes Profil, kein Profil geladen"));
        QCOMPARE(control<QLabel>("LBL_Formgroessen")->text(),
                 QStringLiteral("kein Profil geladen"));
        QCOMPARE(control<QLabel>("LBL_Profil")->text(), QStringLiteral("kein Profil geladen"));
        QVERIFY(control<QLabel>("LBL_Fehler")->isHidden());
        QCOMPARE(control<QPushButton>("CMD_Exportieren")->toolTip(),
                 QStringLiteral("Erst mit „Profil laden…“ ein Profil laden."));

        QTemporaryDir dir;
        const QString path = WriteFile(dir, "huelle.csv", file);
        QVERIFY(!path.isEmpty());
        loadThroughButton(path);
        QVERIFY(SamePoints(window_->profile(), kProfile));
        QCOMPARE(control<QLabel>("LBL_Profil")->text(), QStringLiteral("Profil aus „huelle.csv“"));
        QVERIFY(control<QLabel>("LBL_ProfilFehler")->isHidden());
        QVERIFY(window_->settingsUsable());
        QVERIFY(window_->pattern().has_value());
        QVERIFY(control<QLabel>("LBL_Entwurf")
                    ->text()
                    .startsWith(QStringLiteral("Form: Eigenes Profil, Öffnungsradius")));
        // The shape's sizes in the window's numbers: 2700 mm high, decimals in its separator.
        const QString sizes = control<QLabel>("LBL_Formgroessen")->text();
        const QRegularExpression volume(
            QStringLiteral("^Volumen \\d+\\%1\\d\\d m³, Höhe 2700 mm").arg(QChar(separator)));
        QVERIFY2(volume.match(sizes).hasMatch(), qPrintable(sizes));
    }

    // A file that cannot be read shows the reader's message with its line under the button;
    // the profile, the pattern, the figures and the fields stay as they were.
    void brokenProfileChangesNothing_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("kein Paar, Komma")
            << ',' << QByteArray("300,0\n900,500\n1200 1300\n0,2700\n")
            << QStringLiteral(
                   "Profil „kaputt.csv“, Zeile 3: „1200 1300“ ist kein Paar aus Radius und Höhe "
                   "in mm.");
        QTest::newRow("kein Paar, Punkt")
            << '.' << QByteArray("300,0\n900,500\n1200 1300\n0,2700\n")
            << QStringLiteral(
                   "Profil „kaputt.csv“, Zeile 3: „1200 1300“ ist kein Paar aus Radius und Höhe "
                   "in mm.");
        QTest::newRow("negativer Radius nach einer Leerzeile")
            << ',' << QByteArray("# Profil\n300;0\n\n-900,5;500\n0;2700\n")
            << QStringLiteral(
                   "Profil „kaputt.csv“, Zeile 4: Der Radius in „-900,5;500“ ist "
                   "negativ.");
        QTest::newRow("kreuzt sich")
            << '.'
            << QByteArray("300,0\n1200,1000\n800,1400\n600,1000\n1000,800\n1300,1500\n0,2500\n")
            << QStringLiteral(
                   "Profil „kaputt.csv“: Die Strecke ab Zeile 2 zum nächsten Punkt kreuzt die "
                   "Strecke ab Zeile 5; ein Meridian darf sich nicht selbst kreuzen.");
    }
    void brokenProfileChangesNothing() {
        QFETCH(char, separator);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        open(separator);
        chooseOwnProfile();
        QTemporaryDir dir;
        loadThroughButton(WriteFile(dir, "gut.csv", kCommaFile));
        QVERIFY(window_->settingsUsable());
        const auto points = window_->profile();
        const auto pieces = window_->pattern()->pieces.size();
        const QStringList fields = fieldTexts();
        QStringList shown;
        const char* const labels[] = {"LBL_Profil",          "LBL_Entwurf",  "LBL_Formgroessen",
                                      "LBL_Zusammenfassung", "LBL_Nutzlast", "LBL_Auftrieb"};
        for (const char* name : labels) shown << control<QLabel>(name)->text();

        loadThroughButton(WriteFile(dir, "kaputt.csv", file));
        QCOMPARE(control<QLabel>("LBL_ProfilFehler")->text(), message);
        QVERIFY(control<QLabel>("LBL_ProfilFehler")->isVisible());
        QVERIFY(SamePoints(window_->profile(), points));
        QVERIFY(window_->settingsUsable());
        QCOMPARE(window_->pattern()->pieces.size(), pieces);
        QCOMPARE(fieldTexts(), fields);
        QStringList after;
        for (const char* name : labels) after << control<QLabel>(name)->text();
        QCOMPARE(after, shown);
        QVERIFY(control<QLabel>("LBL_Fehler")->isHidden());

        // A good file afterwards clears the message.
        loadThroughButton(dir.filePath("gut.csv"));
        QVERIFY(control<QLabel>("LBL_ProfilFehler")->isHidden());
    }

    // A file that is missing by the time it is read names the file and the cause.
    void missingFileIsNamed() {
        open(',');
        chooseOwnProfile();
        QTemporaryDir dir;
        window_->loadProfile(dir.filePath("weg.csv"));
        QCOMPARE(control<QLabel>("LBL_ProfilFehler")->text(),
                 QStringLiteral("Das Profil „weg.csv“ lässt sich nicht öffnen: Sie fehlt."));
        QVERIFY(window_->profile().empty());
        QCOMPARE(control<QLabel>("LBL_Formgroessen")->text(),
                 QStringLiteral("kein Profil geladen"));
    }

    // The loaded points go into the design file, and a window opened from it draws the same
    // shape.
    void designFileKeepsTheLoadedPoints() {
        open(',');
        chooseOwnProfile();
        QTemporaryDir dir;
        loadThroughButton(WriteFile(dir, "huelle.csv", kSemicolonFile));
        QVERIFY(window_->settingsUsable());
        const QString sizes = control<QLabel>("LBL_Formgroessen")->text();
        const QString shape = control<QLabel>("LBL_Entwurf")->text();

        files::Design design;
        design.settings = window_->settings();
        design.profile = window_->profile();
        QVERIFY(!files::WriteDesignFile(dir.filePath("huelle.ballon"), design));
        const auto read = files::ReadDesignFile(dir.filePath("huelle.ballon"));
        QVERIFY(read.ok());
        QVERIFY(SamePoints(read.value().profile, kProfile));
        QCOMPARE(read.value().settings.shape.kind, ShapeKind::Profile);

        open(',');
        window_->setSettings(read.value().settings);
        window_->setProfile(read.value().profile, QStringLiteral("Entwurf „huelle.ballon“"));
        QVERIFY(window_->settingsUsable());
        QCOMPARE(control<QLabel>("LBL_Profil")->text(), QStringLiteral("Profil aus dem Entwurf"));
        QCOMPARE(control<QLabel>("LBL_Formgroessen")->text(), sizes);
        QCOMPARE(control<QLabel>("LBL_Entwurf")->text(), shape);
    }
};

QTEST_MAIN(PatternProfileTest)
#include "pattern_profile_test.moc"
