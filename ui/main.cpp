// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "core/design_state.h"
#include "core/locale.h"
#include "io/language.h"
#include "io/language_choice.h"
#include "texts/catalogue.h"
#include "texts/program_texts.h"
#include "ui/Ballon.h"
#include "ui/app_icon.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ui::BalloonIcon());
    // Window managers match the windows to the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ballonschnitt.Ballonschnitt"));

    // German or English: as chosen in the language menu, else as the user's languages ask. In
    // German also the texts of Qt's own dialogs. The numbers follow the language of the start.
    const io::Language language = io::StartLanguage();
    io::UseLanguage(language);
    texts::UseWindowCatalogues(language);

    // "ballonschnitt DATEI.ballon", as a file manager calls it for a design file.
    QCommandLineParser arguments;
    arguments.addPositionalArgument(texts::DesignArgumentName(), texts::DesignArgumentHelp());
    arguments.process(app);
    const QStringList files = arguments.positionalArguments();

    core::OrvoPara state;
    const core::Locale locale = io::WindowLocale();

    Ballon start(state, locale);
    start.show();
    if (!files.isEmpty()) {
        const QString design = files.front();
        QTimer::singleShot(0, &start, [&start, design] { start.OpenDesignAtStart(design); });
    }
    return app.exec();
}
