// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/manual_options.h"

#include <QStringList>

namespace cli {

namespace {

// Text as roff prints it: a backslash written out, every hyphen a minus sign (groff would
// print U+2010 otherwise, which no shell takes for a dash), every character beyond ASCII as
// its code point (so that groff reads the page without preconv), and a leading dot or quote
// kept from reading as a request.
QString Roff(const QString& text) {
    QString out;
    for (const uint c : text.toUcs4()) {
        if (c == '\\') {
            out += QStringLiteral("\\e");
        } else if (c == '-') {
            out += QStringLiteral("\\-");
        } else if (c > 0x7F) {
            const QString hex =
                QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'));
            out += QStringLiteral("\\[u") + hex + QLatin1Char(']');
        } else {
            out += QChar(static_cast<char16_t>(c));
        }
    }
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\''))) {
        out.prepend(QStringLiteral("\\&"));
    }
    return out;
}

}  // namespace

QString ManualOptions(const QList<QCommandLineOption>& options) {
    QStringList lines;
    for (const QCommandLineOption& option : options) {
        if (option.flags().testFlag(QCommandLineOption::HiddenFromHelp)) continue;
        QStringList names;
        for (const QString& name : option.names()) {
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            names << QStringLiteral("\\fB") + Roff(dashes + name) + QStringLiteral("\\fR");
        }
        QString tag = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) {
            tag += QStringLiteral(" \\fI") + Roff(option.valueName()) + QStringLiteral("\\fR");
        }
        lines << QStringLiteral(".TP") << tag;
        for (const QString& line : option.description().split(QLatin1Char('\n'))) {
            lines << Roff(line);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace cli
