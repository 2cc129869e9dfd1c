// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern window's colour plan: the list of fabrics, painting by click in the 3D view
// (a panel, its ring with Shift, its gore with Ctrl), undo and redo, a painted plan kept
// aside while the gores do not fit it, the summary's shopping list, and the plan saved with
// the design.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>
#include <algorithm>
#include <map>
#include <tuple>

#include "core/pattern/colour_plan.h"
#include "files/design_file.h"
#include "tests/ui/modal_driver.h"
#include "tests/ui/pattern_window_fixture.h"
#include "ui/SCHNITT.h"
#include "ui/pattern/envelope_view.h"
#include "ui/pattern/fabric_list.h"

namespace {

using core::pattern::FabricGrid;

// The panel (id buffer value) with the most pixels, and its pixel nearest to the middle of
// them: the panel's centre as the view projects it.
QPoint CentreOfBiggestPanel(const core::pattern::EnvelopeImage& image, std::int32_t& panel) {
    std::map<std::int32_t, std::tuple<long, double, double>> seen;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::int32_t id = image.panels[static_cast<std::size_t>(y) * image.width + x];
            if (id < 0) continue;
            auto& [n, sx, sy] = seen[id];
            ++n;
            sx += x;
            sy += y;
        }
    }
    long most = 0;
    for (const auto& [id, sums] : seen) {
        if (std::get<0>(sums) > most) {
            most = std::get<0>(sums);
            panel = id;
        }
    }
    const auto& [n, sx, sy] = seen[panel];
    const double cx = sx / n, cy = sy / n;
    QPoint best;
    double nearest = 1e18;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.panels[static_cast<std::size_t>(y) * image.width + x] != panel) continue;
            const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d < nearest) {
                nearest = d;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

// The access keys (Alt+letter) of the window's buttons, captions and menus that two of them
// share: Alt then only moves between them.
QStringList SharedAccessKeys(const QWidget* window) {
    QMap<QChar, QStringList> owners;
    const auto note = [&owners](const QString& text, const QString& owner) {
        const qsizetype at = QString(text).replace("&&", "__").indexOf('&');
        if (at >= 0 && at + 1 < text.size()) owners[text[at + 1].toLower()] << owner;
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        note(button->text(), button->objectName());
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy()) note(label->text(), label->text());
    }
    for (const QAction* action : window->findChild<QMenuBar*>()->actions()) {
        note(action->text(), action->text());
    }
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            shared << QString("Alt+%1: %2").arg(it.key(), it.value().join(", "));
    }
    return shared;
}

// Which channel is strongest: 0 red, 1 green, 2 blue; -1 for a grey.
int Hue(core::pattern::Rgb p) {
    if (std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue}) < 40) return -1;
    return p.red >= p.green && p.red >= p.blue ? 0 : p.green >= p.blue ? 1 : 2;
}

}  // namespace

class ColourPlanWindowTest : public PatternWindowTestBase {
    Q_OBJECT

    // Two fabrics more than the default: white, red and blue.
    void addTwoFabrics() {
        control<QPushButton>("CMD_StoffNeu")->click();
        control<QPushButton>("CMD_StoffNeu")->click();
    }

    void choose(int fabric) { control<QListWidget>("LST_Stoffe")->setCurrentRow(fabric); }

    // The fabric's row of the list chosen, and its name typed over.
    void rename(int fabric, const QString& name) {
        choose(fabric);
        type("TXT_StoffName", name);
    }

    bool marked(const char* field) {
        return control<QLineEdit>(field)->palette().color(QPalette::Active, QPalette::Base) !=
               QColor(Qt::white);
    }

    // The painted plan is built on the sphere, whose gores are typed in the window.
    void openSphere(const QString& gores) {
        open();
        control<QComboBox>("CBO_Form")->setCurrentIndex(1);
        type("TXT_Bahnen", gores);
        QVERIFY(window_->settingsUsable());
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { window_.reset(); }

    // A click at the projected centre of a panel paints it in the chosen fabric, Shift+click
    // its ring in every gore, Ctrl+click its gore; undo and redo give back each grid exactly.
    void clickShiftAndCtrlPaintAndUndoRestores() {
        open();
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);  // tissue sheets: many rows
        addTwoFabrics();
        QVERIFY(window_->settingsUsable());
        QCOMPARE(window_->fabrics().size(), std::size_t{3});
        const auto& pieces = window_->pattern()->pieces;
        QVERIFY(pieces.size() > 4);
        const FabricGrid start = window_->colours().grid;
        QCOMPARE(start,
                 core::pattern::PatternGrid(core::pattern::ColourPattern::Single, 3, 12, pieces));

        ui::EnvelopeView* view = showEnvelopeTab();
        std::int32_t panel = -1;
        const QPoint at = CentreOfBiggestPanel(view->image(), panel);
        const int gore = panel / static_cast<int>(pieces.size()) + 1;
        const auto piece = static_cast<std::size_t>(panel % static_cast<int>(pieces.size()));
        choose(1);  // red
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        FabricGrid want = start;
        want[gore - 1][piece] = 1;
        QCOMPARE(window_->paintedPlan(), want);
        QCOMPARE(window_->colours().grid, want);
        view->repaint();
        const auto& image = view->image();
        const std::size_t pixel = static_cast<std::size_t>(at.y()) * image.width + at.x();
        QCOMPARE(image.panels[pixel], panel);
        QCOMPARE(Hue(image.pixels[pixel]), 0);
        const FabricGrid one = want;

        // Shift: the ring of that panel, every piece of its row in every gore, in blue.
        choose(2);
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, at);
        const int row = core::pattern::RowOfPiece(pieces[piece].id);
        int ring = 0;
        for (auto& g : want) {
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                if (core::pattern::RowOfPiece(pieces[p].id) == row) {
                    g[p] = 2;
                    ++ring;
                }
            }
        }
        QVERIFY(ring >= 12);
        QCOMPARE(window_->paintedPlan(), want);
        view->repaint();
        QCOMPARE(Hue(view->image().pixels[pixel]), 2);
        const FabricGrid two = want;

        // Ctrl: its whole gore, in red.
        choose(1);
        QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, at);
        for (int& f : want[gore - 1]) f = 1;
        QCOMPARE(window_->paintedPlan(), want);
        const FabricGrid three = want;

        // Undo by the keys, wherever the focus is but in a field; redo by Ctrl+Y and
        // Ctrl+Shift+Z.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->paintedPlan(), two);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->paintedPlan(), one);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->paintedPlan(), FabricGrid{});
        QCOMPARE(window_->colours().grid, start);
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window_->paintedPlan(), one);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->paintedPlan(), two);
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window_->paintedPlan(), three);
        view->repaint();
        QCOMPARE(Hue(view->image().pixels[pixel]), 0);
        // The fabrics added are steps of the history too.
        for (int step = 0; step < 5; ++step) window_->planHistory()->undo();
        QVERIFY(window_->fabrics().empty());
        QVERIFY(window_->paintedPlan().empty());
        QCOMPARE(control<QListWidget>("LST_Stoffe")->count(), 1);
    }

    // Typing passes through sizes: the painted plan of 12 gores stays aside at 2 gores, with a
    // note, and comes back at 12. It is asked about once (kept: not again for that plan), and
    // dropped on closing, when the design takes the plan; undo brings it back.
    void paintedPlanAsideComesBackAndIsAskedAboutOnce() {
        openSphere("12");
        addTwoFabrics();
        choose(2);
        emit control<ui::EnvelopeView>("PIC_3D")->panelClicked(3, 0, Qt::ControlModifier);
        const FabricGrid painted = window_->paintedPlan();
        QCOMPARE(painted.size(), std::size_t{12});
        QCOMPARE(painted[2][0], 2);
        auto* note = control<QLabel>("LBL_FarbplanBeiseite");
        QVERIFY(note->isHidden());

        type("TXT_Bahnen", "2");
        QVERIFY(window_->settingsUsable());
        QCOMPARE(window_->paintedPlan(), painted);
        QVERIFY(window_->paintedPlanAside());
        QCOMPARE(window_->colours().grid.size(), std::size_t{2});
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains("12"), qPrintable(note->text()));

        type("TXT_Bahnen", "12");
        QVERIFY(!window_->paintedPlanAside());
        QCOMPARE(window_->colours().grid, painted);
        QVERIFY(note->isHidden());

        type("TXT_Bahnen", "2");
        QVERIFY(window_->paintedPlanAside());
        int asked = 0;
        QString answer = "keep";
        ModalDriver question("FarbplanFrage", [&](QWidget* box) {
            ++asked;
            auto* message = static_cast<QMessageBox*>(box);
            for (QAbstractButton* button : message->buttons()) {
                const bool drop = message->buttonRole(button) == QMessageBox::DestructiveRole;
                if (drop == (answer == "drop")) {
                    button->click();
                    return;
                }
            }
        });
        window_->setSavePathLookup([](const QString&) { return QString(); });
        control<QPushButton>("CMD_Exportieren")->click();
        QCOMPARE(asked, 1);
        QCOMPARE(window_->paintedPlan(), painted);
        control<QPushButton>("CMD_Exportieren")->click();
        // Painting again is not asked about either; it starts from the plan in force.
        emit control<ui::EnvelopeView>("PIC_3D")->panelClicked(1, 0, {});
        QCOMPARE(asked, 1);
        QCOMPARE(window_->paintedPlan().size(), std::size_t{2});
        window_->planHistory()->undo();
        QCOMPARE(window_->paintedPlan(), painted);

        // Another plan kept aside is asked about again; closing hands the plan to the design.
        window_->setColourPlan(window_->fabrics(), painted);
        answer = "drop";
        control<QPushButton>("CMD_Schliessen")->click();
        QCOMPARE(asked, 2);
        QVERIFY(window_->paintedPlan().empty());
        window_->planHistory()->undo();
        QCOMPARE(window_->paintedPlan(), painted);
    }

    // A list the plan cannot take marks the field with the reason and keeps the last valid
    // list; the field keeps what was typed. The mass reads in the locale's separator.
    void fabricListErrorsKeepTheValidList_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("point") << '.';
    }
    void fabricListErrorsKeepTheValidList() {
        QFETCH(char, separator);
        open(separator);
        addTwoFabrics();
        rename(1, "Rot");
        rename(2, "Blau");
        const auto valid = window_->fabrics();
        QCOMPARE(QString::fromStdString(valid[1].name), QString("Rot"));
        auto* reason = control<QLabel>("LBL_StoffFehler");
        QVERIFY(reason->isHidden());

        // Typed letter by letter: each text that can be taken is, up to the last key.
        const struct {
            const char* field;
            QString before;
            Qt::Key last;
            QString shown;
            QString said;
        } bad[] = {
            {"TXT_StoffName", "Ro", Qt::Key_T, "Rot", "Rot"},  // fabric 1's name for fabric 2
            {"TXT_StoffName", "B", Qt::Key_Backspace, "", "Namen"},
            {"TXT_StoffGewicht", "schwe", Qt::Key_R, "schwer", "schwer"},
            {"TXT_StoffGewicht", "", Qt::Key_0, "0", "0"},
        };
        for (const auto& b : bad) {
            choose(2);
            type(b.field, b.before);
            const auto taken = window_->fabrics();
            QTest::keyClick(control<QLineEdit>(b.field), b.last);
            QVERIFY2(marked(b.field), b.field);
            QVERIFY(reason->isVisible());
            QVERIFY2(reason->text().contains(b.said), qPrintable(reason->text()));
            QCOMPARE(window_->fabrics(), taken);
            QCOMPARE(control<QLineEdit>(b.field)->text(), b.shown);
        }
        rename(2, "Blau");
        QCOMPARE(window_->fabrics(), valid);
        // A good value takes the mark away and goes into the job.
        type("TXT_StoffGewicht", separator == ',' ? "40,5" : "40.5");
        QVERIFY(!marked("TXT_StoffGewicht") && reason->isHidden());
        QCOMPARE(window_->fabrics()[2].massPerSquareMetre, 40.5);
        // The name typed letter by letter is one step back.
        window_->planHistory()->undo();
        QCOMPARE(window_->fabrics(), valid);

        // At most 16: the 17th is refused with the reason.
        for (int i = 3; i < 16; ++i) control<QPushButton>("CMD_StoffNeu")->click();
        QCOMPARE(window_->fabrics().size(), std::size_t{16});
        const auto sixteen = window_->fabrics();
        control<QPushButton>("CMD_StoffNeu")->click();
        QCOMPARE(window_->fabrics(), sixteen);
        QVERIFY2(reason->isVisible() && reason->text().contains("16"), qPrintable(reason->text()));
    }

    // A fabric taken out: the panels painted in it go to the first fabric, those of the
    // fabrics after it keep theirs. A colour from the dialog goes into the job. Both undo.
    void removingAFabricKeepsThePanelsOfTheOthers() {
        open();
        addTwoFabrics();
        auto* view = control<ui::EnvelopeView>("PIC_3D");
        choose(1);
        emit view->panelClicked(2, 0, Qt::ControlModifier);
        choose(2);
        emit view->panelClicked(3, 0, Qt::ControlModifier);
        FabricGrid painted = window_->paintedPlan();
        QCOMPARE(painted[1][0], 1);
        QCOMPARE(painted[2][0], 2);
        const auto three = window_->fabrics();

        choose(1);
        control<QPushButton>("CMD_StoffEntfernen")->click();
        QCOMPARE(window_->fabrics().size(), std::size_t{2});
        QCOMPARE(window_->fabrics()[1], three[2]);
        FabricGrid want = painted;
        want[1][0] = 0;
        want[2][0] = 1;
        QCOMPARE(window_->paintedPlan(), want);
        window_->planHistory()->undo();
        QCOMPARE(window_->fabrics(), three);
        QCOMPARE(window_->paintedPlan(), painted);

        const core::pattern::Rgb green{0, 160, 0};
        control<ui::FabricList>("BOX_Stoffe")
            ->setColourLookup([green](core::pattern::Rgb, const QString&) { return green; });
        choose(2);
        control<QPushButton>("CMD_StoffFarbe")->click();
        QCOMPARE(window_->fabrics()[2].colour, green);
        QCOMPARE(window_->outputs()->colours.fabrics[2].colour, green);
        window_->planHistory()->undo();
        QCOMPARE(window_->fabrics(), three);

        // The plan's pattern is a step too: without a painted plan it gives the grid.
        window_->planHistory()->undo();
        window_->planHistory()->undo();
        QVERIFY(window_->paintedPlan().empty());
        auto* plan = control<QComboBox>("CBO_Farbplan");
        plan->setCurrentIndex(1);  // gores in turn
        const auto& pieces = window_->pattern()->pieces;
        const FabricGrid gores =
            core::pattern::PatternGrid(core::pattern::ColourPattern::Gores, 3, 12, pieces);
        QCOMPARE(window_->colours().grid, gores);
        window_->planHistory()->undo();
        QCOMPARE(plan->currentIndex(), 0);
        QCOMPARE(window_->settings().pattern.colours, core::pattern::ColourPattern::Single);
        QCOMPARE(window_->colours().grid,
                 core::pattern::PatternGrid(core::pattern::ColourPattern::Single, 3, 12, pieces));
        window_->planHistory()->redo();
        QCOMPARE(plan->currentIndex(), 1);
        QCOMPARE(window_->colours().grid, gores);
    }

    // With two fabrics and material, the summary lists what to buy of each: its sheets and
    // mass as its own layout gives them.
    void summaryListsEachFabric() {
        open();
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);  // tissue sheets
        control<QPushButton>("CMD_StoffNeu")->click();
        control<QComboBox>("CBO_Farbplan")->setCurrentIndex(1);  // gores in turn
        QTRY_VERIFY_WITH_TIMEOUT(window_->outputs().has_value(), 20000);
        const auto& colours = window_->outputs()->colours;
        QCOMPARE(colours.layouts.size(), std::size_t{2});
        const QString summary = control<QLabel>("LBL_Zusammenfassung")->text();
        const QStringList lines = summary.split('\n');
        QVERIFY2(lines.contains("Einkaufsliste der Stoffe"), qPrintable(summary));
        for (std::size_t f = 0; f < 2; ++f) {
            const QString name = QString::fromStdString(colours.fabrics[f].name);
            const QString sheets = QString(", %1 Bögen, ").arg(colours.layouts[f].layout.sheets);
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                return l.startsWith("  " + name + ": ");
            });
            QVERIFY2(line != lines.end() && line->contains(sheets), qPrintable(summary));
        }
        QVERIFY(colours.layouts[0].layout.sheets > 0);
    }

    // The fabrics' buttons take access keys of their own, in German and in English.
    void accessKeysStayUnique() {
        open();
        QCOMPARE(control<QPushButton>("CMD_StoffNeu")->text(), QString("Stoff &hinzufügen"));
        QStringList shared = SharedAccessKeys(window_.get());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/ballonschnitt_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        QCoreApplication::processEvents();
        const QString added = control<QPushButton>("CMD_StoffNeu")->text();
        shared = SharedAccessKeys(window_.get());
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(added, QString("&Add fabric"));
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
    }

    // The design takes the window's fabrics and painted plan on closing, saves them, and
    // reads them back.
    void paintedPlanRoundTripsThroughTheDesignFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath("Farben.ballon");
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        SCHNITT design(state, locale, nullptr);
        design.show();
        QVERIFY(QTest::qWaitForWindowExposed(&design));
        QTest::mouseClick(design.findChild<QPushButton*>("CMD_berchnen"), Qt::LeftButton);
        FabricGrid painted;
        std::vector<core::pattern::Fabric> fabrics;
        ModalDriver pattern("SchnittMuster", [&](QWidget* w) {
            auto* window = static_cast<ui::PatternWindow*>(w);
            w->findChild<QPushButton*>("CMD_StoffNeu")->click();
            w->findChild<QPushButton*>("CMD_StoffNeu")->click();
            w->findChild<QListWidget*>("LST_Stoffe")->setCurrentRow(2);
            emit w->findChild<ui::EnvelopeView*>("PIC_3D")->panelClicked(4, 0, {});
            painted = window->paintedPlan();
            fabrics = window->fabrics();
            w->findChild<QPushButton*>("CMD_Schliessen")->click();
        });
        design.findChild<QAction*>("ACT_Schnittmuster")->trigger();
        QCOMPARE(pattern.seen(), 1);
        QCOMPARE(fabrics.size(), std::size_t{3});
        QVERIFY(!painted.empty());
        QCOMPARE(painted[3][0], 2);
        QVERIFY(design.SaveDesignAs(file));
        const auto read = files::ReadDesignFile(file);
        QVERIFY(read.ok());
        QCOMPARE(read.value().fabrics, fabrics);
        QCOMPARE(read.value().colourGrid, painted);
    }
};

QTEST_MAIN(ColourPlanWindowTest)
#include "colour_plan_window_test.moc"
