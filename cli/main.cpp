// SPDX-License-Identifier: GPL-3.0-or-later
// ballonschnitt-muster: the full-size pattern of one gore from the command line.

#include <fcntl.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/pattern_command.h"
#include "io/language.h"
#include "texts/catalogue.h"

namespace {

// Qt's own warnings (a missing runtime folder, font hints) are meant for developers; the user
// reads only this program's own messages.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// A standard stream the caller closed is opened again, so that no file this program opens
// takes its number and receives the summary or the messages. Standard output becomes a pipe
// nobody reads: writing to it fails like writing to a closed receiver, and says so.
void ReopenClosedStreams() {
    if (::fcntl(STDIN_FILENO, F_GETFD) == -1) ::open("/dev/null", O_RDONLY);
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        int ends[2];
        if (::pipe(ends) == 0) {
            // The read end may have taken number 1; dup2 then closes it.
            if (ends[1] != STDOUT_FILENO) {
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
            if (ends[0] != STDOUT_FILENO) ::close(ends[0]);
        }
    }
    if (::fcntl(STDERR_FILENO, F_GETFD) == -1) ::open("/dev/null", O_WRONLY);
}

// Only the pattern program's own arguments reach Qt: the platform is always the offscreen
// one, whatever -platform says.
std::vector<char*> WithoutPlatform(int argc, char* argv[]) {
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (i > 0 && (arg == "-platform" || arg == "--platform")) {
            ++i;  // and its value
            continue;
        }
        if (i > 0 && (arg.starts_with("-platform=") || arg.starts_with("--platform="))) continue;
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

}  // namespace

int main(int argc, char* argv[]) {
    ReopenClosedStreams();
    // A reader that goes away is a failure with a message and exit code 2, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler(QuietQt);
    // Fonts and the PDF painter need a Gui application, but never a display, whatever the
    // environment or -platform say.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> arguments = WithoutPlatform(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    QGuiApplication app(count, arguments.data());
    QGuiApplication::setApplicationName(QStringLiteral("ballonschnitt-muster"));
    QGuiApplication::setApplicationVersion(QStringLiteral(BALLON_VERSION));

    // German or English, as the user's languages ask; in German also the parser's own texts
    // (--help, --version, its errors), which are English by themselves.
    const io::Language language = io::SystemLanguage();
    io::UseLanguage(language);
    QTranslator qtTexts;
    if (language == io::Language::German &&
        qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QGuiApplication::installTranslator(&qtTexts);
    }
    texts::InstallCatalogue(language);
    return cli::RunPatternCommand(QGuiApplication::arguments(), stdout, stderr);
}
