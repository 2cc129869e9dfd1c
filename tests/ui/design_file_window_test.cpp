// SPDX-License-Identifier: GPL-3.0-or-later
// Design files in the windows: saving and opening from the geometry window in both decimal
// separators, files that cannot be used, designs the calculation refuses, a failed save,
// the menu bar, the title, the question before the program ends and starting with a file.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/design_state.h"
#include "core/envelope.h"
#include "core/locale.h"
#include "files/design_file.h"
#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/modal_driver.h"
#include "texts/error_texts.h"
#include "ui/Ballon.h"
#include "ui/SCHNITT.h"
#include "ui/pattern/pattern_preview.h"
#include "ui/widgets/gore_picture.h"
#include "ui/widgets/twips.h"

namespace {

// Drives the geometry window (SCHNITT) and the start window (Ballon) through saving, opening,
// failing and leaving design files, checking boxes, result labels, title and messages by object
// name. Each test builds a fresh window with open() or a local Ballon, and cleanup() destroys the
// member window after every test function and data row. Design files are raw JSON written into one
// temporary folder shared by the whole run, so tests remove a file first where they need it
// absent. Dialogs are answered by ModalDriver callbacks set up before the action that shows them,
// and MessageCatcher collects message texts. Where a result is not hard-coded, it is compared with
// core::ComputeEnvelope run on a separate state.
const char* const kBoxes[] = {"TXT_Alpha", "TXT_KR", "TXT_GR", "TXT_E", "TXT_N"};
// Result labels in the same order as the boxes above, so Texts() on either array gives five
// strings that line up with the design's values.
const char* const kResults[] = {"LBL_Volumen", "LBL_RADIUSB", "LBL_HOEHE", "LBL_SEIL",
                                "LBL_MAXLAENGE"};

// The array reference fixes the count at exactly five at compile time. A widget that is neither a
// QLineEdit nor a QLabel adds nothing, so the list comes back shorter and the QCOMPAREs fail
// instead of hiding the wrong lookup.
QStringList Texts(const QWidget* window, const char* const (&names)[5]) {
    QStringList result;
    for (const char* name : names) {
        QWidget* widget = FindControl<QWidget>(window, name);
        if (auto* box = qobject_cast<QLineEdit*>(widget)) result << box->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) result << label->text();
    }
    return result;
}

// Needs at least five texts, which are matched to kBoxes by position. Setting text this way
// updates the window as typing would, which the title checks depend on.
void SetBoxes(const QWidget* window, const QStringList& texts) {
    for (int i = 0; i < 5; ++i) FindControl<QLineEdit>(window, kBoxes[i])->setText(texts[i]);
}

// What the title bar shows, "*" resolved.
QString ShownTitle(const QWidget* window) { return window->windowHandle()->title(); }

// Gives an empty array when the file cannot be opened, so contains() checks fail plainly rather
// than crash. Absence of a file is tested with QFile::exists instead.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates any earlier file of the same name. A failed write aborts the whole run with qFatal,
// since every later check would read the wrong file.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// The alpha text is spliced in raw, so a caller can pass a JSON number ("40"), an exponent
// ("4.05e1") or a quoted string ("\"abc\""). The other keys are fixed, and tests rewrite them with
// QByteArray::replace on exact substrings such as "\"steps\": 20", so this spelling must stay as
// it is for those replacements to match.
QByteArray DesignBytes(const char* alpha) {
    return QByteArray("{\"format\": \"ballonschnitt-entwurf\", \"version\": 1, \"alpha\": ") +
           alpha +
           ", \"opening_radius\": 150, \"sphere_radius\": 550, \"top_radius\": 80,"
           " \"gores\": 8, \"steps\": 20}";
}

}  // namespace

// Holds the state, locale and window that open() replaces. Every helper looks controls up by
// object name on window_, so they all need a prior open().
class DesignFileWindowTest : public QObject {
    Q_OBJECT

  private:
    // The previous window is destroyed only after the new one is built, because assigning the
    // unique_ptr constructs first. The ',' and '.' locales decide which decimal separator the
    // boxes and result labels use.
    SCHNITT* open(char separator) {
        locale_ =
            separator == ',' ? testing_locales::GermanComma() : testing_locales::GermanPoint();
        state_ = core::OrvoPara{};
        window_ = std::make_unique<SCHNITT>(state_, locale_, nullptr);
        window_->show();
        // Keyboard shortcuts such as Ctrl+M and the pixel grabs need an active window, so a window
        // that never activates stops the run.
        if (!QTest::qWaitForWindowActive(window_.get())) qFatal("window not active");
        return window_.get();
    }

    template <class T>
    T* control(const char* name) {
        return FindControl<T>(window_.get(), name);
    }

    // The gore button, the buoyancy button and the pattern menu entry must always be enabled
    // together. Any disagreement aborts the run, so a caller only needs to test the shared state
    // this returns.
    bool followOnEnabled() {
        const bool gores = control<QPushButton>("CMD_SCHNITT")->isEnabled();
        if (control<QPushButton>("CMDAuftrieb")->isEnabled() != gores ||
            control<QAction>("ACT_Schnittmuster")->isEnabled() != gores) {
            qFatal("follow-on controls disagree");
        }
        return gores;
    }

    // Clicks the "&Berechnen" button, which computes from the boxes and fills the result labels
    // and state_.
    void calculate() { QTest::mouseClick(control<QPushButton>("CMD_berchnen"), Qt::LeftButton); }

    // Resolves a name inside dir_, the one folder shared by all tests and data rows.
    QString path(const char* name) { return dir_.filePath(name); }

    // The window computes into this object. The tests read Volume from it after calculate() or
    // OpenDesign() to compare designs number for number.
    core::OrvoPara state_;
    core::Locale locale_;
    std::unique_ptr<SCHNITT> window_;
    // Created once for the test object and kept until it ends, so files left by one test are still
    // there in the next.
    QTemporaryDir dir_;

  private slots:
    void initTestCase() {
        // QStandardPaths test mode makes the recent-files list start from a test location rather
        // than the user's.
        QStandardPaths::setTestModeEnabled(true);  // recent files go to a test folder
        QApplication::setCursorFlashTime(0);       // grabs do not catch a blinking cursor
        // Without a usable folder, every path() would point nowhere.
        QVERIFY(dir_.isValid());
    }

    // Runs after each test function and each data row, so no window or dialog of one row lives on
    // into the next.
    void cleanup() { window_.reset(); }

    // Saved with one separator, opened with either: the same boxes and the same results as
    // pressing "&Berechnen" on the values typed.
    void saveAndOpenInBothSeparators_data() {
        // The separator the design is saved with and the one the fresh window opens it with. The
        // three rows cover comma to point, comma to comma and point to comma.
        QTest::addColumn<char>("savedWith");
        QTest::addColumn<char>("openedWith");
        QTest::newRow("comma to point") << ',' << '.';
        QTest::newRow("comma to comma") << ',' << ',';
        QTest::newRow("point to comma") << '.' << ',';
    }

    // Types values with decimal parts, calculates, saves, then opens the file in a new window with
    // the other locale and expects the same boxes, results and volume.
    void saveAndOpenInBothSeparators() {
        QFETCH(char, savedWith);
        QFETCH(char, openedWith);
        // Rewrites a comma-written value in the given separator. For example, "150,25" with '.'
        // becomes "150.25".
        const auto local = [](QString text, char separator) {
            return text.replace(',', QChar(separator));
        };
        const QStringList typed = {"40,5", "150,25", "550", "80,5", "8"};
        const QString file = path("Rundreise.ballon");
        // SaveDesignAs must create the file, not find an earlier row's copy.
        QFile::remove(file);

        open(savedWith);
        QStringList savedBoxes;
        for (const QString& text : typed) savedBoxes << local(text, savedWith);
        SetBoxes(window_.get(), savedBoxes);
        calculate();
        // Results are taken before saving, so after opening they can be compared with what
        // "&Berechnen" showed on the typed values.
        const QStringList results = Texts(window_.get(), kResults);
        const double volume = state_.Volume;
        QVERIFY(window_->SaveDesignAs(file));
        QCOMPARE(ShownTitle(window_.get()), QString("Rundreise.ballon - Schnitt - Berechnung"));
        // The file always holds JSON numbers with a point, whatever separator the boxes used:
        // "40,5" is stored as 40.5.
        QVERIFY(FileBytes(file).contains("\"alpha\": 40.5"));
        QVERIFY(FileBytes(file).contains("\"opening_radius\": 150.25"));

        // Replaces the saving window, so nothing typed survives except through the file.
        open(openedWith);
        QVERIFY(window_->OpenDesign(file));
        QStringList openedBoxes;
        for (const QString& text : typed) openedBoxes << local(text, openedWith);
        QCOMPARE(Texts(window_.get(), kBoxes), openedBoxes);
        QStringList expected;
        // Adapts the saved results to the opening locale by swapping the separator character. In
        // the "comma to comma" row this changes nothing.
        for (const QString& text : results)
            expected << QString(text).replace(savedWith, openedWith);
        QCOMPARE(Texts(window_.get(), kResults), expected);
        // An exact double match shows the opened boxes are computed, not only displayed.
        QCOMPARE(state_.Volume, volume);
        // Opening a valid design enables the follow-on controls, as if "&Berechnen" had been
        // pressed.
        QVERIFY(followOnEnabled());
        QCOMPARE(ShownTitle(window_.get()), QString("Rundreise.ballon - Schnitt - Berechnung"));
    }

    // JSON numbers with exponents: the boxes show plain digits in the user's separator, the
    // design counts as unchanged, and the calculation runs on them.
    void exponentsInTheFileGivePlainBoxes_data() {
        // Both separators, since exponents must turn into plain digits in either.
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("point") << '.';
    }

    // Writes 4.05e1, 5.5E+2 and 1e-05 as numbers and expects the boxes to show 40,5, 550 and
    // 0,00001 in the comma locale, or the same with '.' in the point locale.
    void exponentsInTheFileGivePlainBoxes() {
        QFETCH(char, separator);
        const QString file = path("Hoch.ballon");
        WriteFile(file, DesignBytes("4.05e1")
                            .replace("\"top_radius\": 80", "\"top_radius\": 1e-05")
                            .replace("\"sphere_radius\": 550", "\"sphere_radius\": 5.5E+2"));
        open(separator);
        // Constructed without a name, this catcher collects the calculation's messages; it must
        // stay empty, so the exponent values are accepted.
        MessageCatcher calculations;
        QVERIFY(window_->OpenDesign(file));
        QStringList boxes = {"40,5", "150", "550", "0,00001", "8"};
        for (QString& text : boxes) text.replace(',', QChar(separator));
        QCOMPARE(Texts(window_.get(), kBoxes), boxes);
        // No "*" after the name: the design counts as unchanged even though the file's text
        // differs from what the boxes show.
        QCOMPARE(ShownTitle(window_.get()), QString("Hoch.ballon - Schnitt - Berechnung"));
        QVERIFY(calculations.texts().isEmpty());
        QVERIFY(followOnEnabled());
    }

    // A file that cannot be used: its message names the file, and nothing on screen changes.
    void unusableFileChangesNothing_data() {
        // Each row pairs the bytes of an unusable file with a part of the message it must produce.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("alpha=40")
                                  << "ist kein Ballonschnitt-Entwurf: Ihr "
                                     "Inhalt ist kein gültiges JSON";
        QTest::newRow("another format")
            << QByteArray(R"({"format": "tabelle", "version": 1, "alpha": 40})")
            << "ist kein Ballonschnitt-Entwurf: Die Angabe „format“ fehlt";
        QTest::newRow("version 4")
            << QByteArray(DesignBytes("40")).replace("\"version\": 1", "\"version\": 4")
            << "ist ein Entwurf der Version 4";
        QTest::newRow("alpha abc")
            << DesignBytes("\"abc\"") << "ist der Wert „alpha“ keine Zahl, sondern der Text „abc“.";
    }

    // First opens a good file and makes an unsaved, calculated change, so there is a modified
    // screen state that a failed open could disturb.
    void unusableFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString good = path("Gut.ballon");
        WriteFile(good, DesignBytes("42"));
        const QString bad = path("Kaputt.ballon");
        WriteFile(bad, bytes);

        open(',');
        QVERIFY(window_->OpenDesign(good));
        // Alpha 43 differs from the file's 42, which gives the "*" checked below.
        SetBoxes(window_.get(), {"43", "150", "550", "80", "8"});  // unsaved change
        calculate();
        const QStringList boxes = Texts(window_.get(), kBoxes);
        const QStringList results = Texts(window_.get(), kResults);
        const QString title = ShownTitle(window_.get());
        QCOMPARE(title, QString("Gut.ballon* - Schnitt - Berechnung"));
        const double volume = state_.Volume;

        // "DesignFileBox" collects file messages, and the unnamed catcher collects calculation
        // messages. A refused file must produce exactly one file message and no calculation
        // message.
        MessageCatcher files("DesignFileBox");
        MessageCatcher calculations;
        QVERIFY(!window_->OpenDesign(bad));
        QCOMPARE(files.texts().size(), 1);
        // The message quotes the file name with German quotation marks.
        QVERIFY2(files.texts().front().contains("„Kaputt.ballon“"),
                 qPrintable(files.texts().front()));
        QVERIFY2(files.texts().front().contains(message), qPrintable(files.texts().front()));
        QVERIFY(calculations.texts().isEmpty());
        // Boxes, results, title with its "*", volume and follow-on state must all be exactly as
        // before the failed open.
        QCOMPARE(Texts(window_.get(), kBoxes), boxes);
        QCOMPARE(Texts(window_.get(), kResults), results);
        QCOMPARE(ShownTitle(window_.get()), title);
        QCOMPARE(state_.Volume, volume);
        QVERIFY(followOnEnabled());
    }

    // Keys the program does not know: the design opens with the values it knows, and one
    // message names each unknown key and the known key nearest to it.
    void unknownKeysAreNamedAndTheDesignOpens() {
        // The added keys are "topradius" at the top level and "paper" holding both "margn" and
        // "margin". "margin" is known, so only the other two are reported, each with its nearest
        // known key.
        const QString file = path("Vertippt.ballon");
        WriteFile(
            file,
            QByteArray(DesignBytes("41")).replace("\"steps\": 20", R"("steps": 20, "topradius": 60,
                                               "paper": {"margn": 20, "margin": 15})"));
        open(',');
        MessageCatcher files("DesignFileBox");
        QVERIFY(window_->OpenDesign(file));
        // The known values open as usual; the unknown keys do not block the design.
        QCOMPARE(Texts(window_.get(), kBoxes), QStringList({"41", "150", "550", "80", "8"}));
        QCOMPARE(ShownTitle(window_.get()), QString("Vertippt.ballon - Schnitt - Berechnung"));
        QVERIFY(followOnEnabled());
        // A single message holds both keys, one per line, with paper.margn listed before
        // topradius.
        QCOMPARE(files.texts(),
                 QStringList{"Der Entwurf „Vertippt.ballon“ wurde geöffnet. Diese Schlüssel darin "
                             "kennt das Programm aber nicht; sie bleiben unbeachtet:\n"
                             "„paper.margn“, gemeint ist vielleicht „paper.margin“\n"
                             "„topradius“, gemeint ist vielleicht „top_radius“"});
    }

    // A file that reads but that the calculation refuses: the boxes are filled and the message
    // is the one "&Berechnen" gives on those values; nothing leads on from them.
    void refusedDesignShowsTheCalculationsMessage_data() {
        // Alpha values at and beyond the edges of a sensible angle. The test does not assume which
        // of them the calculation refuses.
        QTest::addColumn<QByteArray>("alpha");
        QTest::newRow("alpha -5") << QByteArray("-5");
        QTest::newRow("alpha 0") << QByteArray("0");
        QTest::newRow("alpha 90") << QByteArray("90");
    }

    // Calculates the default design first, so the follow-on controls start enabled and a refusal
    // must actively disable them.
    void refusedDesignShowsTheCalculationsMessage() {
        QFETCH(QByteArray, alpha);
        const QString file = path("Abgelehnt.ballon");
        WriteFile(file, DesignBytes(alpha.constData()));
        open(',');
        calculate();
        QVERIFY(followOnEnabled());

        // What the calculation itself says about these values.
        core::OrvoPara scratch;
        // Runs the calculation on a separate state, so state_ and the window are untouched and the
        // outcome can decide what opening must show.
        const core::Result<core::EnvelopeTexts> direct =
            core::ComputeEnvelope({alpha.toStdString(), "150", "550", "80", "8"}, scratch, locale_);

        MessageCatcher calculations;
        QVERIFY(window_->OpenDesign(file));
        // The boxes show the file's values even when the calculation refuses them.
        QCOMPARE(Texts(window_.get(), kBoxes),
                 QStringList({QString(alpha), "150", "550", "80", "8"}));
        QCOMPARE(ShownTitle(window_.get()), QString("Abgelehnt.ballon - Schnitt - Berechnung"));
        // On acceptance, the volume label matches the direct result's first text. On refusal, the
        // message is exactly the one the calculation's error produces, and the follow-on controls
        // are disabled.
        if (direct.ok()) {
            // The calculation accepts this design: opening computes it like "&Berechnen".
            QVERIFY(calculations.texts().isEmpty());
            QCOMPARE(control<QLabel>("LBL_Volumen")->text(),
                     QString::fromStdString(direct.value()[0]));
            QVERIFY(followOnEnabled());
        } else {
            QCOMPARE(calculations.texts(), QStringList{texts::CalcErrorMessage(direct.error())});
            QVERIFY(!followOnEnabled());
        }
    }

    // The numbers that cannot be written and the file that cannot be written: a message, and
    // the file on disk stays as it was.
    void failedSaveKeepsTheOldFile() {
        // Uses its own temporary folder so that the missing "fehlt" subfolder and Alt.ballon
        // belong only to this test.
        QTemporaryDir folder;
        const QString file = folder.filePath("Alt.ballon");
        WriteFile(file, DesignBytes("42"));
        const QByteArray before = FileBytes(file);
        open(',');
        QVERIFY(window_->OpenDesign(file));

        MessageCatcher messages("DesignFileBox");
        // "4x" is not a number, so SaveDesign must fail before writing anything.
        control<QLineEdit>("TXT_Alpha")->setText("4x");
        QVERIFY(!window_->SaveDesign());
        // value(0) gives an empty string if no message came, so the comparison fails rather than
        // crash.
        QCOMPARE(messages.texts().value(0),
                 QString("Der Entwurf wurde nicht gespeichert: Der Text „4x“ im Feld „Winkel  "
                         "Alpha Grad“ ist keine Zahl. Bitte eine Zahl eingeben und erneut "
                         "speichern."));
        QCOMPARE(FileBytes(file), before);

        control<QLineEdit>("TXT_Alpha")->setText("41");
        // The target folder does not exist, so the save fails. The message states that a file
        // already there stays unchanged.
        QVERIFY(!window_->SaveDesignAs(folder.filePath("fehlt/Neu.ballon")));
        QCOMPARE(messages.texts().value(1),
                 "Die Datei „" + folder.filePath("fehlt/Neu.ballon") +
                     "“ ließ sich nicht schreiben: Der Ordner fehlt. Eine Datei, die dort "
                     "schon lag, bleibt unverändert.");
        // The failed "save as" leaves the title on the old file, still marked changed.
        QCOMPARE(ShownTitle(window_.get()), QString("Alt.ballon* - Schnitt - Berechnung"));
        QCOMPARE(FileBytes(file), before);

        // With a valid alpha, saving goes to the original file, and no further message appears, so
        // the count stays at two.
        QVERIFY(window_->SaveDesign());
        QVERIFY(FileBytes(file).contains("\"alpha\": 41"));
        QCOMPARE(messages.texts().size(), 2);
    }

    // "Schnittmuster anzeigen…" follows "Bahnen berechnen" and asks for the pattern window.
    // Opened from the gore window's drawing, the pattern window starts from the design's
    // settings with the gore window's step count, and what is set there stays with the design.
    void patternWindowFromTheGoreWindowKeepsTheDesignsSettings() {
        // Removed first so SaveDesignAs creates a new file for this design.
        const QString file = path("Bahnfenster.ballon");
        QFile::remove(file);
        open(',');
        calculate();
        QVERIFY(window_->SaveDesignAs(file));

        QStringList seen;
        // Records the steps and left allowance the pattern window opens with, then sets the left
        // allowance to 7 and closes.
        ModalDriver pattern("SchnittMuster", [&seen](QWidget* w) {
            seen << w->findChild<QLineEdit*>("TXT_Schritte")->text() + " " +
                        w->findChild<QLineEdit*>("TXT_ZugabeLinks")->text();
            w->findChild<QLineEdit*>("TXT_ZugabeLinks")->setText("7");
            w->findChild<QPushButton*>("CMD_Schliessen")->click();
        });
        // Sets 35 steps in the gore window and opens its drawing's context menu. The timer fires
        // while that popup is shown and triggers its first entry, which here must open the pattern
        // window; closing the menu afterwards lets the gore window be left with its back button.
        ModalDriver gore("SchnittBahn", [](QWidget* w) {
            w->findChild<QLineEdit*>("TXTschritte")->setText("35");
            QTimer::singleShot(50, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu && !menu->actions().isEmpty()) menu->actions().front()->trigger();
                if (menu) menu->close();
            });
            auto* picture = w->findChild<ui::GorePicture*>("picbahn");
            emit picture->customContextMenuRequested(QPoint(20, 20));
            w->findChild<QPushButton*>("cmdzurueck")->click();
        });
        QTest::mouseClick(control<QPushButton>("CMD_SCHNITT"), Qt::LeftButton);
        QCOMPARE(gore.seen(), 1);
        // The allowance of 7 was set in the pattern window and is not yet in the file.
        QVERIFY(window_->isWindowModified());  // the allowance differs from the file
        control<QAction>("ACT_Schnittmuster")->trigger();
        // First opening from the gore window: 35 steps and the default allowance 10. Second
        // opening from the menu: 35 and the 7 set there, so both stayed with the design.
        QCOMPARE(seen, QStringList({"35 10", "35 7"}));
    }

    // A design whose step count the pattern window refuses: the field shows the value in red,
    // and closing the window writes back neither the refused value's replacement nor the
    // window's defaults for the other settings.
    void refusedStepsKeepTheDesignsSettings() {
        // The steps of 1000 lie outside the pattern window's range of 1 to 999. The allowances of
        // 12, the sheet material and A3 paper are values that closing the window must not replace
        // with its defaults.
        const QString file = path("Tausend.ballon");
        WriteFile(file,
                  "{\"format\": \"ballonschnitt-entwurf\", \"version\": 1, \"alpha\": 40,"
                  " \"opening_radius\": 150, \"sphere_radius\": 550, \"top_radius\": 80,"
                  " \"gores\": 8, \"steps\": 1000,"
                  " \"pattern\": {\"allowances\": {\"left\": 12, \"right\": 12,"
                  " \"bottom\": 12, \"top\": 12},"
                  " \"material\": {\"kind\": \"sheet\", \"sheet_width\": 500,"
                  " \"sheet_height\": 750}},"
                  " \"paper\": {\"kind\": \"A3\"}}");
        open(',');
        QVERIFY(window_->OpenDesign(file));
        calculate();
        QString steps;
        QString reason;
        bool drawn = false;
        bool stale = false;
        // Starts opposite to the expected value, like drawn and stale, so a driver that never runs
        // fails the checks below.
        bool exportEnabled = true;
        QString exportTip;
        ModalDriver pattern("SchnittMuster", [&](QWidget* w) {
            steps = w->findChild<QLineEdit*>("TXT_Schritte")->text();
            reason = w->findChild<QLabel*>("TXT_Schritte_Grund")->text();
            // As if the value had been typed: a drawing, marked out of date, and no output.
            drawn = w->findChild<ui::PatternPreview*>("PIC_Muster")->pattern().has_value();
            stale = w->findChild<QLabel*>("LBL_Veraltet")->isVisible();
            auto* exportButton = w->findChild<QPushButton*>("CMD_Exportieren");
            exportEnabled =
                exportButton->isEnabled() || w->findChild<QPushButton*>("CMD_Drucken")->isEnabled();
            exportTip = exportButton->toolTip();
            w->findChild<QPushButton*>("CMD_Schliessen")->click();
        });
        control<QAction>("ACT_Schnittmuster")->trigger();
        // Exactly one pattern window opened, so the captured values come from it.
        QCOMPARE(pattern.seen(), 1);
        QCOMPARE(steps, QStringLiteral("1000"));
        // The label beside the field gives the accepted range.
        QCOMPARE(reason, QStringLiteral("ganze Zahl von 1 bis 999"));
        QVERIFY(drawn);
        QVERIFY(stale);
        QVERIFY(!exportEnabled);
        // The export tooltip names the steps field and the refused value.
        QVERIFY2(exportTip.contains("Schritte") && exportTip.contains("1000"),
                 qPrintable(exportTip));
        QVERIFY(window_->SaveDesign());

        // The saved file is read back with the library reader rather than by text, so formatting
        // cannot hide a changed value.
        const files::DesignRead saved = files::ReadDesignFile(file);
        QVERIFY(saved.ok());
        const files::Design& d = saved.value();
        // Still 1000, not a value clamped into the accepted range.
        QCOMPARE(d.settings.pattern.steps, 1000.0);
        QCOMPARE(d.settings.pattern.material.kind, core::pattern::MaterialKind::Sheet);
        QCOMPARE(d.settings.paper.kind, core::pattern::PaperKind::A3);
        for (double allowance :
             {d.settings.pattern.allowances.left, d.settings.pattern.allowances.right,
              d.settings.pattern.allowances.bottom, d.settings.pattern.allowances.top}) {
            QCOMPARE(allowance, 12.0);
        }
    }

    void patternEntryFollowsTheGoreButton() {
        open(',');
        // The menu entry's text and Ctrl+M shortcut are checked before the entry is used.
        auto* entry = control<QAction>("ACT_Schnittmuster");
        QCOMPARE(entry->text(), QString("Schnittmuster &anzeigen…"));
        QCOMPARE(entry->shortcut(), QKeySequence("Ctrl+M"));
        // Counts each request for the pattern window; ModalDriver closes every window such a
        // request opens.
        QSignalSpy requested(window_.get(), &SCHNITT::patternWindowRequested);
        // Each request opens the pattern window modal; close it at once.
        ModalDriver closePattern("SchnittMuster", [](QWidget* w) {
            w->findChild<QPushButton*>("CMD_Schliessen")->click();
        });
        // Before any calculation the entry is disabled, so Ctrl+M emits nothing.
        QTest::keyClick(window_.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(requested.count(), 0);
        QVERIFY(!followOnEnabled());

        calculate();
        QVERIFY(followOnEnabled());
        // After calculating, the shortcut and the menu entry each emit one request, which makes
        // two in total, and the driver saw both windows.
        QTest::keyClick(window_.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(requested.count(), 1);
        entry->trigger();
        QCOMPARE(requested.count(), 2);
        QCOMPARE(closePattern.seen(), 2);

        // Only clicking into a box disables the follow-on controls again, without typing anything,
        // until the next calculation.
        QTest::mouseClick(control<QLineEdit>("TXT_GR"), Qt::LeftButton);
        QVERIFY(!followOnEnabled());
        calculate();
        QVERIFY(followOnEnabled());
    }

    // The pattern window's settings belong to the design: set there, saved with the boxes,
    // and the command line reads the file to the same SVG as the same values given as options.
    void patternSettingsRoundTripToTheCommandLine() {
        // Removed so SaveDesignAs creates the file, leaving a clean title.
        const QString file = path("Muster.ballon");
        QFile::remove(file);
        open(',');
        // 80,5 becomes the top radius 80.5 that the command line is given below.
        SetBoxes(window_.get(), {"40", "150", "550", "80,5", "8"});
        calculate();
        QVERIFY(window_->SaveDesignAs(file));
        QVERIFY(!window_->isWindowModified());

        {
            // The inner block ends this driver before another one for the same window name is set
            // up further down.
            ModalDriver pattern("SchnittMuster", [](QWidget* w) {
                w->findChild<QLineEdit*>("TXT_Schritte")->setText("12");
                w->findChild<QLineEdit*>("TXT_ZugabeLinks")->setText("0");
                // 12,5 is typed in the comma window; the point-locale window must show it as 12.5.
                w->findChild<QLineEdit*>("TXT_ZugabeRechts")->setText("12,5");
                w->findChild<QLineEdit*>("TXT_ZugabeUnten")->setText("8");
                w->findChild<QLineEdit*>("TXT_ZugabeOben")->setText("6");
                w->findChild<QCheckBox*>("CHK_Spitze")->setChecked(false);
                w->findChild<QComboBox*>("CBO_Material")->setCurrentIndex(1);  // tissue sheets
                w->findChild<QPushButton*>("CMD_Schliessen")->click();
            });
            control<QAction>("ACT_Schnittmuster")->trigger();
            QCOMPARE(pattern.seen(), 1);
        }
        // Settings changed only in the pattern window mark the design as changed.
        QVERIFY(window_->isWindowModified());  // the settings differ from the file now
        QVERIFY(window_->SaveDesign());
        QVERIFY(!window_->isWindowModified());

        // Opened again in a fresh window: the pattern window shows what was saved.
        window_.reset();
        // Opens in the point locale, so a decimal allowance must come back as 12.5.
        open('.');
        QVERIFY(window_->OpenDesign(file));
        QStringList shown;
        ModalDriver again("SchnittMuster", [&shown](QWidget* w) {
            for (const char* name : {"TXT_Schritte", "TXT_ZugabeLinks", "TXT_ZugabeRechts",
                                     "TXT_ZugabeUnten", "TXT_ZugabeOben"}) {
                shown << w->findChild<QLineEdit*>(name)->text();
            }
            shown << (w->findChild<QCheckBox*>("CHK_Spitze")->isChecked() ? "Spitze" : "ohne");
            w->findChild<QPushButton*>("CMD_Schliessen")->click();
        });
        control<QAction>("ACT_Schnittmuster")->trigger();
        QCOMPARE(shown, QStringList({"12", "0", "12.5", "8", "6", "ohne"}));
        // Only looking at the pattern window leaves the design unchanged.
        QVERIFY(!window_->isWindowModified());

        // Runs the command-line program at BALLON_MUSTER with the given arguments, writing an SVG
        // into the test folder. It returns the file's bytes, or an empty array after 30 s or a
        // non-zero exit, with stderr logged.
        const auto svg = [this](const QStringList& arguments, const char* name) {
            QProcess muster;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // SOURCE_DATE_EPOCH fixes any time stamp that follows that convention, so two runs can
            // give identical bytes.
            env.insert("SOURCE_DATE_EPOCH", "1700000000");
            // German with the decimal comma, whatever the developer's desktop sets.
            for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"}) {
                env.remove(name);
            }
            // With the LC_ variables and LANGUAGE gone, LANG alone decides, which gives German
            // with the decimal comma for the labels checked below.
            env.insert("LANG", "de_DE.UTF-8");
            muster.setProcessEnvironment(env);
            muster.start(BALLON_MUSTER, arguments + QStringList{"-o", path(name)});
            if (!muster.waitForFinished(30000) || muster.exitCode() != 0) {
                qWarning() << muster.readAllStandardError();
                return QByteArray();
            }
            return FileBytes(path(name));
        };
        const QByteArray fromFile = svg({"--design", file}, "aus_datei.svg");
        // Gives the same geometry and pattern values as options. The sheet size, overlap and mass
        // per square metre set here must equal what the saved file holds for the tissue-sheet
        // choice, or the two SVGs differ.
        const QByteArray fromOptions = svg({"--alpha",
                                            "40",
                                            "--opening-radius",
                                            "150",
                                            "--sphere-radius",
                                            "550",
                                            "--top-radius",
                                            "80.5",
                                            "--gores",
                                            "8",
                                            "--steps",
                                            "12",
                                            "--seam-left",
                                            "0",
                                            "--seam-right",
                                            "12.5",
                                            "--seam-bottom",
                                            "8",
                                            "--seam-top",
                                            "6",
                                            "--no-tip",
                                            "--sheet",
                                            "500x750",
                                            "--overlap",
                                            "15",
                                            "--mass-per-m2",
                                            "20"},
                                           "aus_optionen.svg");
        // Checked first, because two failed runs would both be empty and compare equal.
        QVERIFY(!fromFile.isEmpty());
        QVERIFY(fromFile.contains("12,5 mm"));  // the label in the user's separator
        // Byte for byte equality: reading the design file gives the same drawing as the options.
        QCOMPARE(fromFile, fromOptions);
    }

    void menusAsDesigned() {
        open(',');
        QStringList menus;
        // Top-level menu titles, access-key ampersands included, in menu bar order.
        for (QAction* action : control<QMenuBar>("MenuBar")->actions()) menus << action->text();
        QCOMPARE(menus, QStringList({"&Datei", "&Schnittmuster", "Sprache / Lan&guage", "&Hilfe"}));
        const QPair<const char*, const char*> entries[] = {{"ACT_Oeffnen", "Ctrl+O"},
                                                           {"ACT_Speichern", "Ctrl+S"},
                                                           {"ACT_SpeichernUnter", "Ctrl+Shift+S"}};
        // Each file action has its standard shortcut.
        for (const auto& [name, keys] : entries) {
            QCOMPARE(control<QAction>(name)->shortcut(), QKeySequence(keys));
        }
        QCOMPARE(control<QAction>("ACT_Oeffnen")->text(), QString("Entwurf &öffnen…"));
        QCOMPARE(control<QAction>("ACT_Speichern")->text(), QString("Entwurf &speichern"));
        QCOMPARE(control<QAction>("ACT_SpeichernUnter")->text(),
                 QString("Entwurf speichern &unter…"));

        // The files opened last, newest first, in the file menu.
        const QString first = path("Erster.ballon");
        const QString second = path("Zweiter.ballon");
        WriteFile(first, DesignBytes("40"));
        WriteFile(second, DesignBytes("41"));
        QVERIFY(window_->OpenDesign(first));
        QVERIFY(window_->OpenDesign(second));
        auto* fileMenu = control<QMenu>("MNU_Datei");
        // Emitting aboutToShow fills the recent-file entries without opening the menu.
        emit fileMenu->aboutToShow();
        // The newest file is first, numbered with its access key: Zweiter.ballon was opened last.
        QCOMPARE(control<QAction>("ACT_Zuletzt1")->text(), QString("&1 Zweiter.ballon"));
        QCOMPARE(control<QAction>("ACT_Zuletzt2")->text(), QString("&2 Erster.ballon"));
        // The second recent entry opens Erster.ballon, whose alpha is 40.
        control<QAction>("ACT_Zuletzt2")->trigger();
        QCOMPARE(control<QLineEdit>("TXT_Alpha")->text(), QString("40"));

        // The about box is answered with done(Ok), so the menu action returns and seen() can be
        // checked.
        ModalDriver about("AboutBox", [](QWidget* box) {
            auto* message = static_cast<QMessageBox*>(box);
            QVERIFY(message->text().startsWith("Ballonschnitt 1."));
            QVERIFY(message->informativeText().contains("GPL-3.0-or-later"));
            QVERIFY(message->informativeText().contains("Das Fenster „Schnittmuster“"));
            message->done(QMessageBox::Ok);
        });
        control<QAction>("ACT_Ueber")->trigger();
        QCOMPARE(about.seen(), 1);
    }

    // The designed client area looks the same with and without the menu bar above it.
    void clientAreaUnchangedByTheMenuBar() {
        open(',');
        calculate();
        QWidget* client = control<QWidget>("Client");
        // The grab below starts under the menu bar, so that area must have a real height.
        const int menuHeight = control<QMenuBar>("MenuBar")->height();
        QVERIFY(menuHeight > 0);
        // Grabs exactly the designed size, 8640 by 4290 twips, from under the menu bar.
        const QImage withMenu =
            window_->grab(QRect(QPoint(0, menuHeight), ui::TwipsSize(8640, 4290))).toImage();

        control<QMenuBar>("MenuBar")->hide();
        // Hiding the bar is not enough: it is also taken out of the layout so the client moves up
        // to the top.
        window_->layout()->setMenuBar(nullptr);
        window_->layout()->activate();
        // Waits, because the layout may move the client only after events are processed.
        QTRY_COMPARE(client->pos(), QPoint(0, 0));
        // Without the menu bar, the window is exactly the designed size.
        QCOMPARE(window_->size(), ui::TwipsSize(8640, 4290));
        const QImage without =
            window_->grab(QRect(QPoint(0, 0), ui::TwipsSize(8640, 4290))).toImage();
        QCOMPARE(withMenu.size(), without.size());
        // Pixel equality is possible because the cursor flash time of 0 stops a blinking cursor
        // from differing between the grabs.
        QVERIFY(withMenu == without);
        // And it is the designed window: the frames and buttons where the design puts them.
        QCOMPARE(control<QWidget>("Frame1")->geometry(), ui::TwipsRect(120, 240, 4215, 2895));
        QCOMPARE(control<QWidget>("CMD_ENDE")->geometry(), ui::TwipsRect(6360, 3240, 2175, 855));
    }

    // "*" after the name exactly while the boxes hold other numbers than the file.
    void titleMarksChanges() {
        // The file holds 40.5, which the comma window shows as 40,5.
        const QString file = path("Titel.ballon");
        WriteFile(file, DesignBytes("40.5"));
        open(',');
        // Before any file is opened, the title has no file name.
        QCOMPARE(ShownTitle(window_.get()), QString("Schnitt - Berechnung"));
        QVERIFY(window_->OpenDesign(file));
        const QString clean = "Titel.ballon - Schnitt - Berechnung";
        const QString changed = "Titel.ballon* - Schnitt - Berechnung";
        QCOMPARE(ShownTitle(window_.get()), clean);
        auto* alpha = control<QLineEdit>("TXT_Alpha");
        QCOMPARE(alpha->text(), QString("40,5"));
        // "40,50" is the same number as the file's value, so the "*" goes away again. "abc" and
        // the empty text are not numbers and count as changed.
        const QPair<const char*, QString> steps[] = {
            {"40,6", changed}, {"40,50", clean}, {"abc", changed}, {"", changed}, {"40,5", clean}};
        for (const auto& [text, title] : steps) {
            alpha->setText(text);
            QCOMPARE(ShownTitle(window_.get()), title);
        }
        // After a successful save, the saved value 39 is the new reference, so the title is clean.
        alpha->setText("39");
        QVERIFY(window_->SaveDesign());
        QCOMPARE(ShownTitle(window_.get()), clean);
    }

    // Ending the program with changes to a design file asks first. The geometry window asks
    // on closing already, so the changes are put into the run's design directly here.
    void endingAsksAboutChanges_data() {
        // The answer clicked, whether closing then succeeds, and which alpha the file must hold
        // afterwards.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QByteArray>("alphaInFile");
        QTest::newRow("Speichern") << "Speichern" << true << QByteArray("\"alpha\": 45");
        QTest::newRow("Verwerfen") << "Verwerfen" << true << QByteArray("\"alpha\": 42");
        QTest::newRow("Abbrechen") << "Abbrechen" << false << QByteArray("\"alpha\": 42");
    }

    // Opens the file through the start window, closes the geometry window unchanged, then changes
    // the run's design directly, so that only the start window's question is involved.
    void endingAsksAboutChanges() {
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        QFETCH(QByteArray, alphaInFile);
        const QString file = path("Ende.ballon");
        WriteFile(file, DesignBytes("42"));
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        Ballon start(state, locale);
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));

        ModalDriver geometry("SCHNITT", [](QWidget* window) {
            auto* alpha = window->findChild<QLineEdit*>("TXT_Alpha");
            // Waits until the file's alpha is shown before closing, so the geometry window is left
            // unchanged.
            QTRY_COMPARE(alpha->text(), QString("42"));
            QTest::mouseClick(window->findChild<QPushButton*>("CMD_ENDE"), Qt::LeftButton);
        });
        start.OpenDesignAtStart(file);
        QCOMPARE(geometry.seen(), 1);
        // Sets alpha in the run's design to 45, bypassing the geometry window, which would ask on
        // its own.
        start.document().boxes[0] = "45";

        QStringList asked;
        ModalDriver question("SaveChangesBox", [&](QWidget* box) {
            auto* message = static_cast<QMessageBox*>(box);
            asked << message->text() + " | " + message->informativeText();
            // Clicks the button whose text without its '&' equals the row's answer. Every button
            // must carry an access key.
            for (QAbstractButton* button : message->buttons()) {
                // Every answer has its access key (Alt+letter).
                QVERIFY(button->text().contains('&'));
                if (QString(button->text()).remove('&') == answer) button->click();
            }
        });
        // The title bar's close button: refused only by "Abbrechen".
        QCOMPARE(start.close(), ends);
        QCOMPARE(asked, QStringList{"Änderungen am Entwurf speichern? | Der Entwurf „Ende.ballon“ "
                                    "wurde seit dem letzten Speichern geändert."});
        // Only "Speichern" writes 45; the other answers leave 42 in the file.
        QVERIFY2(FileBytes(file).contains(alphaInFile), FileBytes(file).constData());
        // In the rows that end the program, nothing more is left to check.
        if (ends) return;

        // "ENDE" asks the same; after "Abbrechen" the program goes on.
        QTest::mouseClick(start.findChild<QPushButton*>("CMD_ENDE"), Qt::LeftButton);
        QCOMPARE(asked.size(), 2);
        QVERIFY(start.isVisible());
    }

    // A new design that differs from the defaults, or a file with changes: "&Zurück" asks
    // before the work is lost. "Speichern" without a file asks for one ("Speichern unter"),
    // "Verwerfen" drops the changes, "Abbrechen" keeps the window open. Reopened, the window
    // shows the defaults or the file; ENDE then has nothing left to ask.
    void leavingTheGeometryWindowAsks_data() {
        // With or without a file, the answer to the first question, the alpha shown on the next
        // opening, and the alpha expected in the file. An empty alphaInFile means the file must
        // not exist.
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("reopened");  // TXT_Alpha on the next opening
        QTest::addColumn<QByteArray>("alphaInFile");
        // A new design saved under Neu.ballon shows 45 when reopened.
        QTest::newRow("neu, Speichern") << false << "Speichern"
                                        << "45" << QByteArray("\"alpha\": 45");
        // Discarding a new design brings back the default alpha, 44.
        QTest::newRow("neu, Verwerfen") << false << "Verwerfen"
                                        << "44" << QByteArray();
        QTest::newRow("neu, Abbrechen") << false << "Abbrechen"
                                        << "44" << QByteArray();
        QTest::newRow("Datei, Speichern") << true << "Speichern"
                                          << "45" << QByteArray("\"alpha\": 45");
        QTest::newRow("Datei, Verwerfen") << true << "Verwerfen"
                                          << "42" << QByteArray("\"alpha\": 42");
        QTest::newRow("Datei, Abbrechen") << true << "Abbrechen"
                                          << "42" << QByteArray("\"alpha\": 42");
    }

    void leavingTheGeometryWindowAsks() {
        QFETCH(bool, withFile);
        QFETCH(QString, answer);
        QFETCH(QString, reopened);
        QFETCH(QByteArray, alphaInFile);
        // Different names for the two cases, removed first so that a new design starts without a
        // file.
        const QString file = path(withFile ? "Zurueck.ballon" : "Neu.ballon");
        QFile::remove(file);
        if (withFile) WriteFile(file, DesignBytes("42"));
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        Ballon start(state, locale);
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));

        // The first question gets the answer of the row, any later one "Verwerfen".
        QStringList asked;
        ModalDriver question("SaveChangesBox", [&](QWidget* box) {
            auto* message = static_cast<QMessageBox*>(box);
            // Only the first question gets the row's answer. Every later one gets "Verwerfen", so
            // after "Abbrechen" the second back click leaves the window.
            const QString choice = asked.isEmpty() ? answer : QString("Verwerfen");
            asked << message->informativeText();
            for (QAbstractButton* button : message->buttons()) {
                if (QString(button->text()).remove('&') == choice) button->click();
            }
        });
        // "Speichern unter": the name typed without its extension.
        ModalDriver saveAs("DesignSaveDialog", [&](QWidget* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            files->selectFile(path("Neu"));
            static_cast<QDialog*>(files)->accept();  // the dialog's own check runs
        });
        QStringList stayed;
        QString alphaOnReopening;
        int openings = 0;
        // On the first opening it types 45 and clicks back. If the window is still visible, the
        // question was cancelled, so the alpha left is recorded and back is clicked again. Every
        // later opening only records alpha and leaves.
        ModalDriver geometry("SCHNITT", [&](QWidget* window) {
            auto* alpha = window->findChild<QLineEdit*>("TXT_Alpha");
            auto* back = window->findChild<QPushButton*>("CMD_ENDE");
            if (++openings > 1) {
                alphaOnReopening = alpha->text();
                QTest::mouseClick(back, Qt::LeftButton);
                return;
            }
            if (withFile) QTRY_COMPARE(alpha->text(), QString("42"));
            alpha->setText("45");
            QTest::mouseClick(back, Qt::LeftButton);
            if (window->isVisible()) {
                stayed << alpha->text();
                QTest::mouseClick(back, Qt::LeftButton);  // asked again: "Verwerfen"
            }
        });
        // A file is opened with OpenDesignAtStart; a new design starts from the CMD_BERECHNUNG
        // button.
        if (withFile) {
            start.OpenDesignAtStart(file);
        } else {
            QTest::mouseClick(start.findChild<QPushButton*>("CMD_BERECHNUNG"), Qt::LeftButton);
        }
        const QString expectedText = withFile
                                         ? "Der Entwurf „Zurueck.ballon“ wurde seit dem letzten "
                                           "Speichern geändert."
                                         : "Der neue Entwurf wurde noch nicht gespeichert.";
        const bool cancelled = answer == "Abbrechen";
        // The question is asked twice after "Abbrechen" (the row's answer, then "Verwerfen") and
        // once otherwise, always with the same text.
        QCOMPARE(asked, QStringList(cancelled ? 2 : 1, expectedText));
        QCOMPARE(stayed, cancelled ? QStringList{"45"} : QStringList{});
        // The save dialog appears only for a new design answered with "Speichern".
        QCOMPARE(saveAs.seen(), !withFile && answer == "Speichern" ? 1 : 0);
        if (alphaInFile.isEmpty()) {
            QVERIFY(!QFile::exists(file));
        } else {
            QVERIFY2(FileBytes(file).contains(alphaInFile), FileBytes(file).constData());
        }

        // Reopens the geometry window to see what the design holds now; the driver's second branch
        // reads alpha and leaves.
        QTest::mouseClick(start.findChild<QPushButton*>("CMD_BERECHNUNG"), Qt::LeftButton);
        QCOMPARE(geometry.seen(), 2);
        QCOMPARE(alphaOnReopening, reopened);
        // Closing the start window succeeds without a new question, since the answer count is
        // unchanged.
        QVERIFY(start.close());  // ENDE's question: nothing left to ask
        QCOMPARE(asked.size(), cancelled ? 2 : 1);
    }

    // Nothing to lose: the defaults, typed again or only calculated, and a file as saved.
    void endingWithoutChangesDoesNotAsk() {
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        // Closes any question that appears, so question.seen() of 0 at the end proves none was
        // asked.
        ModalDriver question("SaveChangesBox", [](QWidget* box) { box->close(); });
        {
            Ballon start(state, locale);
            start.show();
            // The geometry window never opened, so the start window closes without a question.
            QVERIFY(start.close());  // the geometry window never opened
        }
        {
            Ballon start(state, locale);
            start.show();
            ModalDriver geometry("SCHNITT", [](QWidget* window) {
                // "44,0" is the default alpha 44 written differently, and calculating does not
                // count as a change.
                window->findChild<QLineEdit*>("TXT_Alpha")->setText("44,0");
                QTest::mouseClick(window->findChild<QPushButton*>("CMD_berchnen"), Qt::LeftButton);
                QTest::mouseClick(window->findChild<QPushButton*>("CMD_ENDE"), Qt::LeftButton);
            });
            QTest::mouseClick(start.findChild<QPushButton*>("CMD_BERECHNUNG"), Qt::LeftButton);
            QCOMPARE(geometry.seen(), 1);
            QVERIFY(start.close());
        }
        {
            // A file opened and left unchanged gives nothing to ask on closing.
            const QString file = path("Unveraendert.ballon");
            WriteFile(file, DesignBytes("42"));
            Ballon start(state, locale);
            start.show();
            ModalDriver geometry("SCHNITT", [](QWidget* window) {
                QTest::mouseClick(window->findChild<QPushButton*>("CMD_ENDE"), Qt::LeftButton);
            });
            start.OpenDesignAtStart(file);
            QCOMPARE(geometry.seen(), 1);
            QVERIFY(start.close());
        }
        QCOMPARE(question.seen(), 0);
    }

    // Started with a file: the geometry window over the start window, titled with the file's
    // name, the design calculated; reopened with "OK" it shows the boxes as they were left.
    void startingWithAFileShowsItsVolume() {
        const QString file = path("Seidenpapier.ballon");
        WriteFile(file, DesignBytes("40"));
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        core::OrvoPara scratch;
        // The direct calculation on the same values supplies the expected volume text, independent
        // of the window.
        const auto expected =
            core::ComputeEnvelope({"40", "150", "550", "80", "8"}, scratch, locale);
        QVERIFY(expected.ok());
        Ballon start(state, locale);
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));

        QStringList seen;
        ModalDriver geometry("SCHNITT", [&](QWidget* window) {
            // Only the first opening loads the file. The wait's result is ignored on purpose, so a
            // missing volume shows up in the full state string below.
            if (seen.isEmpty()) {  // the file is opened once the window shows
                // The checks below name the state if the volume never appears.
                (void)QTest::qWaitFor(
                    [&] { return window->findChild<QLabel*>("LBL_Volumen")->text() != "0"; });
            }
            // Each opening is recorded as title, results and boxes, with a prefix only if the
            // window does not have the start window as its parent.
            seen << (window->parentWidget() == &start ? "" : "not over the start window ") +
                        ShownTitle(window) + " | " + Texts(window, kResults).join(' ') + " | " +
                        Texts(window, kBoxes).join(' ');
            QTest::mouseClick(window->findChild<QPushButton*>("CMD_ENDE"), Qt::LeftButton);
        });
        start.OpenDesignAtStart(file);
        QTest::mouseClick(start.findChild<QPushButton*>("CMD_BERECHNUNG"), Qt::LeftButton);
        QCOMPARE(geometry.seen(), 2);
        // First opening: file name in the title, all five results filled, boxes 40 150 550 80 8.
        QCOMPARE(seen.value(0), QString("Seidenpapier.ballon - Schnitt - Berechnung | 1 630 1501 "
                                        "233 1874 | 40 150 550 80 8"));
        // The first result field, the volume, equals the direct calculation's first text.
        QCOMPARE(seen.value(0).section(" | ", 1, 1).section(' ', 0, 0),
                 QString::fromStdString(expected.value()[0]));
        // The run's state carries the computed volume of 1.
        QCOMPARE(state.Volume, 1.0);
        // Second opening through CMD_BERECHNUNG: boxes as left, volume "0", and the other four
        // results empty, so joining with spaces gives "0" followed by four spaces.
        QCOMPARE(seen.value(1), QString("Seidenpapier.ballon - Schnitt - Berechnung | 0     | "
                                        "40 150 550 80 8"));
    }
};

// Creates the application object and runs each private slot as a test function, every data row
// separately, with cleanup() after each one.
QTEST_MAIN(DesignFileWindowTest)
#include "design_file_window_test.moc"
