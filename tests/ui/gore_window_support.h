// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the gore window and report tests: a design computed by the envelope calculation,
// as the geometry window hands it over, and the text and page count of a PDF file as the
// poppler tools read them back.

#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "core/design_state.h"
#include "core/envelope.h"
#include "core/locale.h"
#include "core/number_format.h"

namespace gore_window {

// alpha, r, R, E, N as typed in the geometry window.
using DesignInputs = std::array<std::string, 5>;
inline const DesignInputs kDefaultDesign = {"44", "623", "2300", "378", "12"};

// false where the envelope calculation refused the design.
inline bool ComputeDesign(const DesignInputs& inputs, const core::Locale& locale,
                          core::OrvoPara& state) {
    state = core::OrvoPara{};
    state.LineBreak = "\r\n";
    return core::ComputeEnvelope({inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]}, state,
                                 locale)
        .ok();
}

inline core::Date Today() {
    const QDate today = QDate::currentDate();
    return core::Date{today.year(), today.month(), today.day()};
}

// Empty where the poppler tools that read the PDF files back are installed (poppler-utils,
// which ./ballon test installs); otherwise the reason to skip a test that needs them.
inline QString MissingPdfReaders() {
    QStringList missing;
    for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
    }
    if (missing.isEmpty()) return {};
    return "Ohne " + missing.join(", ") +
           " (Paket poppler-utils) lässt sich die PDF-Datei nicht zurücklesen.";
}

// Output of a poppler tool, empty where it failed.
inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString& path) {
    const QString info = Run("pdfinfo", {path});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    }
    return 0;
}

// The non-blank lines of one page (1 = first), each with its runs of blanks made single:
// text extraction keeps neither the leading and trailing blanks nor the exact width of a gap
// (it guesses gaps from glyph positions). The exact columns are tested in the core.
inline QStringList PdfPageLines(const QString& path, int page) {
    const QString text = Run("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                           QString::number(page), path, "-"});
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty()) lines << simplified;
    }
    return lines;
}

// The same for lines of the report.
inline QStringList SimplifiedLines(const std::vector<std::string>& lines) {
    QStringList result;
    for (const std::string& line : lines) {
        const QString simplified = QString::fromStdString(line).simplified();
        if (!simplified.isEmpty()) result << simplified;
    }
    return result;
}

}  // namespace gore_window

// In a test function: skips it, with the reason, where the poppler tools are missing.
#define SKIP_WITHOUT_PDF_READERS()                                \
    do {                                                          \
        const QString missing = gore_window::MissingPdfReaders(); \
        if (!missing.isEmpty()) QSKIP(qPrintable(missing));       \
    } while (false)
