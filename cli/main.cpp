// SPDX-License-Identifier: GPL-3.0-or-later
// ballonschnitt-muster: the full-size pattern of one gore from the command line.

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "cli/pattern_command.h"
#include "texts/catalogue.h"

namespace {

// Qt's own warnings (a missing runtime folder, font hints) are English and meant for
// developers; the user reads only this program's German messages.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(QuietQt);
    // Fonts and the PDF painter need a Gui application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ballonschnitt-muster"));
    QGuiApplication::setApplicationVersion(QStringLiteral(BALLON_VERSION));

    // The parser's own texts (--help, --version, its errors) in German, like ours.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QGuiApplication::installTranslator(&qtTexts);
    }
    // Our own words in the user's language where a catalogue has it; German otherwise.
    texts::InstallCatalogue();
    return cli::RunPatternCommand(QGuiApplication::arguments(), stdout, stderr);
}
