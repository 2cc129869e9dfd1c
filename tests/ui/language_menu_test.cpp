// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu: a choice is kept for the next start, and every open window takes the
// words of the new language at once while its values, lists, figures and layout stay. A
// window switched to English reads as the same window built in English, except for what it
// had computed; the designed windows keep their sizes.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "io/language_choice.h"
#include "tests/ui/pattern_window_fixture.h"
#include "texts/catalogue.h"
#include "ui/Auftrieb.h"
#include "ui/Ballon.h"
#include "ui/SCHNITT.h"
#include "ui/SchnittBahn.h"
#include "ui/language_menu.h"
#include "ui/widgets/design_frame.h"

namespace {

using Texts = std::map<QString, QString>;

// Every text a person reads in `window`, by the name of its control: captions, values,
// lists, menus, tabs, choices and tooltips.
Texts TextsOf(const QWidget* window) {
    Texts texts{{QStringLiteral("title"), window->windowTitle()}};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if (!w->toolTip().isEmpty()) texts[name + ":tip"] = w->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(w)) texts[name] = label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) texts[name] = button->text();
        if (auto* edit = qobject_cast<const QLineEdit*>(w)) texts[name] = edit->text();
        if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) texts[name] = box->toPlainText();
        if (auto* frame = qobject_cast<const ui::DesignFrame*>(w)) texts[name] = frame->caption();
        if (auto* menu = qobject_cast<const QMenu*>(w)) texts[name] = menu->title();
        if (auto* group = qobject_cast<const QGroupBox*>(w)) texts[name] = group->title();
        if (auto* list = qobject_cast<const QListWidget*>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            texts[name] = items.join('\n');
        }
        if (auto* choice = qobject_cast<const QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < choice->count(); ++i) items << choice->itemText(i);
            texts[name] = items.join('\n') + "\n> " + choice->currentText();
        }
        if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts[name + ':' + QString::number(i)] = tabs->tabText(i);
                texts[name + ":tip" + QString::number(i)] = tabs->tabToolTip(i);
            }
        }
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (action->objectName().isEmpty()) continue;
        texts[action->objectName()] = action->text() + " | " + action->statusTip();
    }
    return texts;
}

// The figures of a text; the words between them may change. A scale ("1:1-Druck") is a word.
QStringList FiguresOf(const QString& text) {
    static const QRegularExpression figure(
        QStringLiteral("(?<![\\d:])[-−]?\\d+(?:[.,]\\d+)*(?!:\\d)"));
    QStringList figures;
    for (auto match = figure.globalMatch(text); match.hasNext();)
        figures << match.next().captured();
    figures.sort();  // another language may name them in another order
    return figures;
}

// What the menu of `window` does when `action` ("ACT_SpracheEnglisch", …) is chosen, up to
// the moment every window has taken the new words.
void Choose(const QWidget* window, const char* action) {
    FindControl<QAction>(window, action)->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void SwitchTo(io::Language language) {
    texts::UseWindowCatalogues(language);
    QCoreApplication::sendPostedEvents();
}

QString SettingsFileText() {
    QSettings settings(QStringLiteral("Ballonschnitt"), QStringLiteral("ballonschnitt"));
    settings.sync();
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Every menu of the window's bar stands in the bar, none in an overflow list.
void MenusFit(const QWidget* window) {
    const auto* bar = FindControl<QMenuBar>(window, "MenuBar");
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
    }
}

using Prepare = std::function<std::unique_ptr<QWidget>(core::OrvoPara&, const core::Locale&)>;

std::unique_ptr<QWidget> Computed(std::unique_ptr<QWidget> window, const char* button) {
    FindControl<QAbstractButton>(window.get(), button)->click();
    return window;
}

}  // namespace

Q_DECLARE_METATYPE(Prepare)

class LanguageMenuTest : public PatternWindowTestBase {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        io::KeepLanguageChoice(std::nullopt);
        SwitchTo(io::Language::German);
    }
    void cleanup() {
        window_.reset();
        init();
    }

    // The choice of the menu is what the next start reads, over the system's languages; "As
    // the system" leaves nothing behind.
    void choiceIsKeptForTheNextStart_data() {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("start");  // io::Language; -1: the system's
        QTest::newRow("English") << QByteArray("ACT_SpracheEnglisch") << "language=en"
                                 << int(io::Language::English);
        QTest::newRow("German") << QByteArray("ACT_SpracheDeutsch") << "language=de"
                                << int(io::Language::German);
        QTest::newRow("as the system") << QByteArray("ACT_SpracheSystem") << QString() << -1;
    }
    void choiceIsKeptForTheNextStart() {
        QFETCH(QByteArray, action);
        QFETCH(QString, line);
        QFETCH(int, start);
        // The other choice first, so that the one tested replaces a kept one.
        io::KeepLanguageChoice(start == int(io::Language::English) ? io::Language::German
                                                                   : io::Language::English);
        core::OrvoPara state;
        SCHNITT window(state, testing_locales::GermanComma(), nullptr);
        window.show();
        // Another window's menu, open while the choice is made, shows it the next time it opens.
        SCHNITT other(state, testing_locales::GermanComma(), nullptr);
        Choose(&window, action.constData());

        const QString file = SettingsFileText();
        if (line.isEmpty()) {
            QVERIFY2(!file.contains("language="), qPrintable(file));
        } else {
            QVERIFY2(file.contains(line), qPrintable(file));
        }
        const io::Language expected =
            start < 0 ? io::SystemLanguage() : static_cast<io::Language>(start);
        QCOMPARE(io::StartLanguage(), expected);
        emit FindControl<QMenu>(&other, "MNU_Sprache")->aboutToShow();
        for (const QWidget* menus :
             {static_cast<QWidget*>(&window), static_cast<QWidget*>(&other)}) {
            for (const char* name :
                 {"ACT_SpracheSystem", "ACT_SpracheDeutsch", "ACT_SpracheEnglisch"}) {
                QCOMPARE(FindControl<QAction>(menus, name)->isChecked(), name == action);
            }
        }
    }

    // A kept value that names no language of the program leaves the choice to the system.
    void unknownKeptValueFollowsTheSystem() {
        QSettings(QStringLiteral("Ballonschnitt"), QStringLiteral("ballonschnitt"))
            .setValue(QStringLiteral("language"), QStringLiteral("fr"));
        QCOMPARE(io::ChosenLanguage(), std::nullopt);
        QCOMPARE(io::StartLanguage(), io::SystemLanguage());
    }

    // The menu's caption and choices read the same in both languages; its last line, which
    // says that the numbers change at the next start, is in the language shown.
    void menuReadsTheSameInBothLanguages() {
        core::OrvoPara state;
        SCHNITT window(state, testing_locales::GermanComma(), nullptr);
        const auto menuTexts = [&window] {
            QStringList texts{FindControl<QMenu>(&window, "MNU_Sprache")->title()};
            for (const char* name :
                 {"ACT_SpracheSystem", "ACT_SpracheDeutsch", "ACT_SpracheEnglisch"}) {
                texts << FindControl<QAction>(&window, name)->text();
            }
            return texts;
        };
        const QStringList expected{"Sprache / Lan&guage", "Wie das System / As the system",
                                   "Deutsch", "English"};
        QCOMPARE(menuTexts(), expected);
        auto* numbers = FindControl<QAction>(&window, "ACT_Zahlenformat");
        QVERIFY(!numbers->isEnabled());
        QCOMPARE(
            numbers->text(),
            QStringLiteral("Das Zahlenformat (Komma oder Punkt) wechselt beim nächsten Start."));
        Choose(&window, "ACT_SpracheEnglisch");
        QCOMPARE(menuTexts(), expected);
        QCOMPARE(numbers->text(),
                 QStringLiteral("The number format (comma or point) changes at the next start."));
    }

    // Each designed window, switched to English from German, reads as the same window built in
    // English and keeps its size; what it had computed stays as it was, in the words it was
    // computed in. Back in German it reads as before.
    void designedWindowsSwitch_data() {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QStringList>("computed");  // kept as they were
        QTest::addColumn<char>("separator");
        for (const char separator : {',', '.'}) {
            const QByteArray s(1, separator);
            QTest::newRow("start window " + s)
                << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                       return std::make_unique<Ballon>(state, locale);
                   })
                << QStringList() << separator;
            QTest::newRow("start window with the parameters " + s)
                << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                       return Computed(std::make_unique<Ballon>(state, locale), "CMD_PARAMETER");
                   })
                << QStringList() << separator;
            QTest::newRow("geometry window, calculated " + s)
                << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                       return Computed(std::make_unique<SCHNITT>(state, locale, nullptr),
                                       "CMD_berchnen");
                   })
                << QStringList() << separator;
            QTest::newRow("gore window, calculated " + s)
                << Prepare([](core::OrvoPara& state, const core::Locale& locale) {
                       if (!gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state))
                           return std::unique_ptr<QWidget>();
                       return Computed(std::make_unique<SchnittBahn>(state, locale, nullptr),
                                       "Cmd_Liste");
                   })
                << QStringList{"Liste"} << separator;
            QTest::newRow("lift window " + s) << Prepare([](core::OrvoPara& state,
                                                            const core::Locale& locale) {
                if (!gore_window::ComputeDesign(gore_window::kDefaultDesign, locale, state))
                    return std::unique_ptr<QWidget>();
                return std::unique_ptr<QWidget>(std::make_unique<Auftrieb>(state, locale, nullptr));
            }) << QStringList{"LST_auftrieb", "Label4"}
                                              << separator;
        }
    }
    void designedWindowsSwitch() {
        QFETCH(Prepare, prepare);
        QFETCH(QStringList, computed);
        QFETCH(char, separator);
        const core::Locale locale = LocaleWith(separator);

        SwitchTo(io::Language::English);
        core::OrvoPara englishState;
        const std::unique_ptr<QWidget> english = prepare(englishState, locale);
        QVERIFY(english);
        english->show();
        QVERIFY(QTest::qWaitForWindowExposed(english.get()));
        const Texts inEnglish = TextsOf(english.get());
        SwitchTo(io::Language::German);

        core::OrvoPara state;
        const std::unique_ptr<QWidget> window = prepare(state, locale);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const Texts before = TextsOf(window.get());
        const QSize size = window->size();
        QCOMPARE(size, english->size());

        // The windows without a menu follow the menu of any other window.
        SwitchTo(io::Language::English);
        QCoreApplication::processEvents();
        const Texts after = TextsOf(window.get());
        QCOMPARE(window->size(), size);
        QCOMPARE(after.size(), inEnglish.size());
        int switched = 0;
        for (const auto& [name, text] : after) {
            const bool kept = computed.contains(name);
            QVERIFY2(text == (kept ? before.at(name) : inEnglish.at(name)),
                     qPrintable(name + ": " + text));
            if (text != before.at(name)) ++switched;
        }
        QVERIFY(switched > 0);

        SwitchTo(io::Language::German);
        QCoreApplication::processEvents();
        QVERIFY(TextsOf(window.get()) == before);
        QCOMPARE(window->size(), size);
    }

    // The geometry window's own menu switches it, the start window under it too.
    void geometryWindowMenuSwitchesEveryWindow() {
        core::OrvoPara state;
        const core::Locale locale = testing_locales::GermanComma();
        Ballon start(state, locale);
        start.show();
        SCHNITT geometry(state, locale, &start);
        geometry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&geometry));
        FindControl<QAbstractButton>(&geometry, "CMD_berchnen")->click();
        const QString volume = FindControl<QLabel>(&geometry, "LBL_Volumen")->text();
        QCOMPARE(volume, QStringLiteral("76,2"));
        const QSize size = geometry.size();

        Choose(&geometry, "ACT_SpracheEnglisch");
        QCOMPARE(FindControl<QAbstractButton>(&geometry, "CMD_berchnen")->text(),
                 QStringLiteral("&Calculate"));
        QCOMPARE(FindControl<QMenu>(&geometry, "MNU_Datei")->title(), QStringLiteral("&File"));
        QCOMPARE(geometry.windowTitle(), QStringLiteral("Cutting - Calculation"));
        QCOMPARE(FindControl<QAbstractButton>(&start, "CMD_ENDE")->text(), QStringLiteral("EXIT"));
        // The number keeps its comma until the next start; the follow-on buttons stay enabled.
        QCOMPARE(FindControl<QLabel>(&geometry, "LBL_Volumen")->text(), volume);
        QVERIFY(FindControl<QAbstractButton>(&geometry, "CMD_SCHNITT")->isEnabled());
        QCOMPARE(geometry.size(), size);
        MenusFit(&geometry);

        Choose(&geometry, "ACT_SpracheDeutsch");
        QCOMPARE(FindControl<QAbstractButton>(&geometry, "CMD_berchnen")->text(),
                 QStringLiteral("&Berechnen"));
        QCOMPARE(FindControl<QAbstractButton>(&start, "CMD_ENDE")->text(), QStringLiteral("ENDE"));
        MenusFit(&geometry);
    }

    // With its layout computed, the pattern window switched from its own menu keeps every
    // field, choice and figure and runs neither the pattern nor the layout again; its words
    // are those of the window opened in English on the same design.
    void patternWindowKeepsItsLayout_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("decimal comma") << ',';
        QTest::newRow("decimal point") << '.';
    }
    void patternWindowKeepsItsLayout() {
        QFETCH(char, separator);
        SwitchTo(io::Language::English);
        open(separator);
        layOut();
        const Texts inEnglish = TextsOf(window_.get());
        window_.reset();
        SwitchTo(io::Language::German);

        open(separator);
        layOut();
        const Texts before = TextsOf(window_.get());
        const int starts = window_->layoutStarts();
        const auto* outputs = &*window_->outputs();
        const std::size_t placements = outputs->layout.placements.size();
        QSignalSpy changed(window_.get(), &ui::PatternWindow::settingsChanged);
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);

        Choose(window_.get(), "ACT_SpracheEnglisch");
        const Texts after = TextsOf(window_.get());
        QCOMPARE(window_->layoutStarts(), starts);
        QVERIFY(!window_->layoutRunning());
        QCOMPARE(&*window_->outputs(), outputs);
        QCOMPARE(window_->outputs()->layout.placements.size(), placements);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(window_->settingsUsable());

        QCOMPARE(after.size(), before.size());
        for (const auto& [name, text] : after) {
            // A tooltip's figures are part of its words ("1013,25 hPa" in German).
            const bool tip = name.contains(QLatin1String(":tip"));
            QVERIFY2(tip || FiguresOf(text) == FiguresOf(before.at(name)),
                     qPrintable(name + ": " + before.at(name) + " → " + text));
            if (name == "LBL_Zeiger") continue;  // follows the mouse
            QVERIFY2(inEnglish.count(name) && text == inEnglish.at(name),
                     qPrintable(name + ": " + text));
        }
        QCOMPARE(after.at("CMD_Schliessen"), QStringLiteral("C&lose"));
        QCOMPARE(before.at("CMD_Schliessen"), QStringLiteral("S&chließen"));
        const QString decimal(1, QLatin1Char(separator));
        QVERIFY2(after.at("LBL_Zusammenfassung").contains(decimal),
                 qPrintable(after.at("LBL_Zusammenfassung")));
    }

    // A red field's reason and the grey figures' notice take the new words; the field keeps
    // what was typed and stays red.
    void patternWindowRewordsARedField() {
        const auto typedWrong = [this] {
            open(',');
            type("TXT_Schritte", "0");
            QVERIFY(!window_->settingsUsable());
        };
        SwitchTo(io::Language::English);
        typedWrong();
        const Texts inEnglish = TextsOf(window_.get());
        SwitchTo(io::Language::German);
        typedWrong();
        const int starts = window_->layoutStarts();
        Choose(window_.get(), "ACT_SpracheEnglisch");
        const Texts after = TextsOf(window_.get());
        QCOMPARE(after.at("TXT_Schritte"), QStringLiteral("0"));
        QVERIFY(!window_->settingsUsable());
        QCOMPARE(window_->layoutStarts(), starts);
        QVERIFY(!after.at("TXT_Schritte_Grund").isEmpty());
        for (const auto& [name, text] : after) {
            if (name == "LBL_Zeiger") continue;
            QVERIFY2(inEnglish.count(name) && text == inEnglish.at(name),
                     qPrintable(name + ": " + text));
        }
    }

  private:
    // Tissue paper sheets, laid out.
    void layOut() {
        QSignalSpy finished(window_.get(), &ui::PatternWindow::layoutFinished);
        control<QComboBox>("CBO_Material")->setCurrentIndex(1);
        if (!window_->outputs() || window_->layoutRunning()) QVERIFY(finished.wait(120000));
        QTRY_VERIFY(!window_->layoutRunning());
        QVERIFY(window_->outputs().has_value());
        QVERIFY(!window_->outputs()->layout.placements.empty());
    }
};

QTEST_MAIN(LanguageMenuTest)
#include "language_menu_test.moc"
