// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "io/language_choice.h"
#include "texts/catalogue.h"
#include "texts/language_texts.h"
#include "ui/widgets/language_follower.h"

namespace ui {

QMenu* AddLanguageMenu(QMenuBar* bar) {
    // The title starts empty and is set by the callback passed to FollowLanguage, like every other
    // text in this menu.
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName("MNU_Sprache");
    auto* group = new QActionGroup(menu);
    // The group is exclusive, so checking one language unchecks the other two.
    group->setExclusive(true);
    // Each choice is a checkable action in the group; std::nullopt stands for following the system
    // language.
    auto choice = [menu, group](const char* name, std::optional<io::Language> language) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu,
                         [language] { ChooseLanguage(language); });
        return action;
    };
    QAction* system = choice("ACT_SpracheSystem", std::nullopt);
    QAction* german = choice("ACT_SpracheDeutsch", io::Language::German);
    QAction* english = choice("ACT_SpracheEnglisch", io::Language::English);
    menu->addSeparator();
    QAction* numbers = menu->addAction(QString());
    numbers->setObjectName("ACT_Zahlenformat");
    // The number-format line is disabled: it only informs and cannot be chosen.
    numbers->setEnabled(false);

    // The other window's menu may have changed the choice since.
    auto check = [system, german, english] {
        const std::optional<io::Language> kept = io::ChosenLanguage();
        // With no kept choice, "system" is the checked entry.
        system->setChecked(!kept);
        german->setChecked(kept == io::Language::German);
        english->setChecked(kept == io::Language::English);
    };
    // The marks are set once now and again each time the menu opens, so two windows' menus cannot
    // show different choices.
    check();
    QObject::connect(menu, &QMenu::aboutToShow, menu, check);

    FollowLanguage(menu, [menu, system, german, english, numbers] {
        menu->setTitle(texts::LanguageMenu());
        system->setText(texts::LanguageOfSystem());
        german->setText(texts::LanguageGerman());
        english->setText(texts::LanguageEnglish());
        numbers->setText(texts::NumberFormatAtNextStart());
        // Each language entry repeats the number-format note as both status tip and tooltip.
        for (QAction* action : {system, german, english}) {
            action->setStatusTip(numbers->text());
            action->setToolTip(numbers->text());
        }
    });
    return menu;
}

void ChooseLanguage(std::optional<io::Language> choice) {
    // The choice is stored before the catalogues change.
    io::KeepLanguageChoice(choice);
    // A choice of none installs the system language's catalogues.
    texts::UseWindowCatalogues(choice.value_or(io::SystemLanguage()));
}

}  // namespace ui
