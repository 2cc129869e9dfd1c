// SPDX-License-Identifier: GPL-3.0-or-later
// The windows by keyboard alone and on a small screen: from the start window to an exported
// PDF without a mouse, the pattern window's Tab order, its focus marks, Strg+Tab, Up and Down
// in a field, the mnemonic of a disabled button, and the window that keeps to the screen
// while a field is red.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/core/test_locales.h"
#include "tests/ui/find_control.h"
#include "tests/ui/gore_window_support.h"
#include "tests/ui/modal_driver.h"
#include "tests/ui/pattern_window_fixture.h"
#include "ui/Ballon.h"
#include "ui/pattern/pattern_form_widget.h"
#include "ui/pattern/pattern_window.h"

using gore_window::kDefaultDesign;

namespace {

// A key as from the keyboard: to the window with the focus, through the shortcuts, to the
// control with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Once `window` is active and one of its controls has the focus: the keys go there. The
// offscreen platform has no window manager, which gives the focus back to the window under a
// dialog that closes; the test does that in its place.
bool FocusIn(QWidget* window) {
    if (!QTest::qWaitFor([window] { return window->isVisible(); })) return false;
    if (!window->isActiveWindow()) window->activateWindow();
    return QTest::qWaitForWindowActive(window) && QTest::qWaitFor([window] {
               const QWidget* focus = QApplication::focusWidget();
               return focus && focus->window() == window;
           });
}

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(keiner)");
}

// The pixels along a rectangle's edge, `depth` deep, that differ between two images.
double ChangedEdge(const QImage& a, const QImage& b, int depth) {
    int changed = 0;
    int all = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool edge =
                x < depth || y < depth || x >= a.width() - depth || y >= a.height() - depth;
            if (!edge) continue;
            ++all;
            if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
        }
    }
    return all ? double(changed) / all : 0;
}

}  // namespace

class KeyboardAndScreenTest : public PatternWindowTestBase {
    Q_OBJECT

  private:
    // Opened and active: the keys go to it.
    void openActive() {
        open();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Tab from the control with the focus until `name` has it; false after a whole round.
    bool tabTo(const QString& name) {
        for (int i = 0; i < 100 && FocusName() != name; ++i) Press(Qt::Key_Tab);
        return FocusName() == name;
    }

    // The scroll area around the settings.
    QScrollArea* formArea() {
        for (QScrollArea* area : window_->findChildren<QScrollArea*>()) {
            if (qobject_cast<ui::PatternFormWidget*>(area->widget())) return area;
        }
        qFatal("no settings area");
    }

    void makeRed(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings("Ballonschnitt", "Ballonschnitt").clear(); }
    void cleanup() { window_.reset(); }

    // Tab runs top to bottom through the form, then to the tabs, then to the buttons, and
    // Umschalt+Tab back the same way; disabled fields are passed over.
    void tabOrderRunsTopToBottom() {
        openActive();
        // The default design: no material, tissue paper, the tip on (no top allowance). By
        // group: shape, gore, material with its one fabric (which cannot be removed), paper, files,
        // lift, previews, buttons.
        const QList<QStringList> groups = {
            {"CBO_Form"},
            {"TXT_Schritte", "TXT_ZugabeLinks", "TXT_ZugabeRechts", "TXT_ZugabeUnten", "CBO_Ecken",
             "CBO_Farbplan", "CHK_Spitze", "CHK_HalbeBahn"},
            {"CBO_Material", "TXT_Flaechengewicht", "LST_Stoffe", "TXT_StoffName", "CMD_StoffFarbe",
             "TXT_StoffGewicht", "CMD_StoffNeu"},
            {"CBO_Papier", "TXT_Rand", "TXT_KachelUeberlappung"},
            {"CBO_DxfEinheit"},
            {"TXT_Aussen", "TXT_Innen", "TXT_Starthoehe", "TXT_Luftfeuchte"},
            {"qt_tabwidget_tabbar"},
            {"CMD_Einpassen", "CMD_Drucken", "CMD_Exportieren", "CMD_Schliessen"}};
        QStringList order;
        for (const QStringList& group : groups) order << group;
        QCOMPARE(FocusName(), order.front());
        QStringList forward = {FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            Press(Qt::Key_Tab);
            forward << FocusName();
        }
        QCOMPARE(forward, order);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), order.front());  // round again
        QStringList backward;
        for (qsizetype i = 0; i < order.size(); ++i) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(FocusName());
        }
        QCOMPARE(backward, order);
    }

    // Every kind of control shows where the focus is: its edge changes once Tab brings the
    // focus to it (the purple window and the blue buttons hid the style's own marks).
    void everyControlShowsTheFocus_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Auswahl") << "CBO_Form";
        QTest::newRow("Schalter") << "CHK_Spitze";
        QTest::newRow("Feld") << "TXT_Schritte";
        QTest::newRow("Knopf") << "CMD_Exportieren";
        QTest::newRow("Reiter") << "qt_tabwidget_tabbar";
    }
    void everyControlShowsTheFocus() {
        QFETCH(QString, name);
        openActive();
        auto* widget = window_->findChild<QWidget*>(name);
        QVERIFY(widget);
        // The part that shows the focus: a tab bar's current tab, the whole of any other.
        auto* bar = qobject_cast<QTabBar*>(widget);
        const QRect part = bar ? bar->tabRect(bar->currentIndex()) : widget->rect();
        auto grab = [&] {
            QApplication::processEvents();
            return widget->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        };
        control<QPushButton>("CMD_Schliessen")->setFocus(Qt::TabFocusReason);
        const QImage without = grab();
        QVERIFY(tabTo(name));
        const QImage with = grab();
        QCOMPARE(with.size(), without.size());
        const double changed = ChangedEdge(without, with, 2);
        QVERIFY2(changed > 0.4, qPrintable(QString::number(changed)));
        // And it goes with the focus.
        Press(Qt::Key_Tab);
        QCOMPARE(ChangedEdge(without, grab(), 2), 0.0);
    }

    // Strg+Tab and Strg+Umschalt+Tab switch the tabs wherever the focus is, in a ring, past
    // the table's tab, which the design's own shape has not; the focus stays where it was.
    void controlTabSwitchesTabs() {
        openActive();
        auto* tabs = control<QTabWidget>("TAB_Vorschau");
        QCOMPARE(tabs->count(), 5);
        QVERIFY(!tabs->isTabEnabled(3));
        auto* field = control<QLineEdit>("TXT_Schritte");
        field->setFocus(Qt::TabFocusReason);
        QList<int> shown;
        for (int i = 0; i < 4; ++i) {
            Press(Qt::Key_Tab, Qt::ControlModifier);
            shown << tabs->currentIndex();
        }
        // Backwards as X sends it (Backtab) and as Tab with Umschalt.
        Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        shown << tabs->currentIndex();
        Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        shown << tabs->currentIndex();
        QCOMPARE(shown, QList<int>({1, 2, 4, 0, 4, 2}));
        QCOMPARE(FocusName(), QStringLiteral("TXT_Schritte"));
        QCOMPARE(field->text(), QStringLiteral("20"));
        // On the tab bar itself the same.
        QVERIFY(tabTo("qt_tabwidget_tabbar"));
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 4);
    }

    // Up and Down in a field leave the form where it is (and the field as it is).
    void upAndDownDoNotScrollTheForm() {
        openActive();
        window_->resize(window_->width(), window_->minimumSizeHint().height());
        QScrollBar* bar = formArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QVERIFY(tabTo("TXT_ZugabeUnten"));
        bar->setValue(bar->maximum() / 2);
        const int position = bar->value();
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
            Press(key);
            QCOMPARE(bar->value(), position);
        }
        QCOMPARE(FocusName(), QStringLiteral("TXT_ZugabeUnten"));
        QCOMPARE(control<QLineEdit>("TXT_ZugabeUnten")->text(), QStringLiteral("10"));
    }

    // While a red field keeps "Exportieren…" and "1:1 drucken…" disabled, Alt with their
    // letters does nothing, and types nothing into the field; once the field is fixed, Alt+E
    // exports again.
    void disabledButtonsMnemonicDoesNothing() {
        openActive();
        int asked = 0;
        window_->setSavePathLookup([&asked](const QString&) {
            ++asked;
            return QString();
        });
        makeRed("TXT_Schritte", "1x");
        auto* field = control<QLineEdit>("TXT_Schritte");
        QVERIFY(!control<QPushButton>("CMD_Exportieren")->isEnabled());
        QCOMPARE(FocusName(), QStringLiteral("TXT_Schritte"));
        Press(Qt::Key_E, Qt::AltModifier);
        Press(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(field->text(), QStringLiteral("1x"));
        QCOMPARE(asked, 0);

        makeRed("TXT_Schritte", "20");
        QVERIFY(control<QPushButton>("CMD_Exportieren")->isEnabled());
        Press(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(asked, 1);  // a mnemonic clicks after the button has shown it
        QCOMPARE(field->text(), QStringLiteral("20"));
    }

    // On the screen it opens on (in CTest's second run scale 2 on 1920 × 1080, 960 × 540
    // logical pixels): while a field is red the window with its buttons stays on the screen's
    // free area, the reason wraps within the form, and once the field is fixed the window has
    // its size from before.
    void redFieldKeepsToTheScreen() {
        openActive();
        const QRect available = window_->screen()->availableGeometry();
        auto onScreen = [&](const char* when) {
            QApplication::processEvents();
            const QRect frame = window_->frameGeometry();
            QVERIFY2(available.contains(frame), qPrintable(QString("%1: %2,%3 %4x%5 in %6x%7")
                                                               .arg(when)
                                                               .arg(frame.x())
                                                               .arg(frame.y())
                                                               .arg(frame.width())
                                                               .arg(frame.height())
                                                               .arg(available.width())
                                                               .arg(available.height())));
            for (const char* name : {"CMD_Drucken", "CMD_Exportieren", "CMD_Schliessen"}) {
                auto* button = control<QPushButton>(name);
                QVERIFY2(
                    available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())),
                    name);
            }
        };
        onScreen("geöffnet");
        const QSize before = window_->size();
        // The longest reason: a roll too narrow for a piece with its allowances.
        control<QComboBox>("CBO_Material")->setCurrentIndex(5);  // own roll
        QApplication::processEvents();
        const QSize withRoll = window_->size();
        makeRed("TXT_RollenBreite", "5");
        auto* reason = control<QLabel>("TXT_RollenBreite_Grund");
        QVERIFY(reason->isVisible());
        onScreen("rot");
        auto* form = formArea()->viewport();
        const QRect inForm(reason->mapTo(form, QPoint(0, 0)), reason->size());
        QVERIFY(inForm.right() < form->width());
        QVERIFY(reason->height() >= reason->heightForWidth(reason->width()));  // every line
        makeRed("TXT_RollenBreite", "1500");
        QVERIFY(!reason->isVisible());
        onScreen("wieder gut");
        QCOMPARE(window_->size(), withRoll);
        QCOMPARE(before, withRoll);
    }

    // From the start window to a PDF on disk with keys only: Tab and space to "OK", the
    // calculation, the pattern window through the menu, Alt+E, the file dialog's name field
    // and Enter, then back with the windows' own mnemonics.
    void keyboardOnlyFromStartWindowToPdf() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("muster.pdf"));
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        Ballon start(state, locale);
        start.show();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QCOMPARE(FocusName(), QStringLiteral("CMD_PARAMETER"));

        QStringList steps;  // what each modal window saw, in order
        ModalDriver fileDialog("QFileDialog", [&](QWidget* dialog) {
            QVERIFY(FocusIn(dialog));
            steps << "Datei:" + FocusName();
            Press(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), path);
            Press(Qt::Key_Return);
        });
        ModalDriver pattern("SchnittMuster", [&](QWidget* window) {
            QVERIFY(FocusIn(window));
            steps << "Muster";
            Press(Qt::Key_E, Qt::AltModifier);  // "&Exportieren…"
            // The button clicks once it has shown the press; the export then runs.
            QTRY_COMPARE(fileDialog.seen(), 1);
            steps << (QFile::exists(path) ? "PDF" : "keine PDF");
            QVERIFY(FocusIn(window));
            Press(Qt::Key_C, Qt::AltModifier);  // "S&chließen"
        });
        ModalDriver geometry("SCHNITT", [&](QWidget* window) {
            QVERIFY(FocusIn(window));
            steps << "Schnitt:" + FocusName();
            Press(Qt::Key_B, Qt::AltModifier);  // "&Berechnen"
            QTRY_VERIFY(FindControl<QAction>(window, "ACT_Schnittmuster")->isEnabled());
            Press(Qt::Key_S, Qt::AltModifier);  // the menu "&Schnittmuster"
            Press(Qt::Key_A);                   // "Schnittmuster &anzeigen…"
            QVERIFY(FocusIn(window));
            Press(Qt::Key_Z, Qt::AltModifier);  // "&Zurück"
        });
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("CMD_BERECHNUNG"));
        Press(Qt::Key_Space);  // "OK": returns once the geometry window is closed

        QCOMPARE(steps, QStringList({"Schnitt:TXT_Alpha", "Muster", "Datei:fileNameEdit", "PDF"}));
        QVERIFY(FocusIn(&start));
        QCOMPARE(FocusName(), QStringLiteral("CMD_BERECHNUNG"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        if (gore_window::MissingPdfReaders().isEmpty())
            QVERIFY(gore_window::PdfPageCount(path) > 0);
    }
};

QTEST_MAIN(KeyboardAndScreenTest)
#include "keyboard_and_screen_test.moc"
