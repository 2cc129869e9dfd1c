// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pdf_writer.h"

#include <QPdfWriter>

#include "io/save_file.h"
#include "texts/pattern_file_texts.h"

namespace writers {

std::optional<io::WriteCause> FillPdf(QIODevice& device, const PatternPagePainter& pages,
                                      const PageProgress& progress) {
    // paint() returns false both for a cancel and for a failure, so the flag tells the two causes
    // apart.
    bool cancelled = false;
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Ballonschnitt"));
    pdf.setTitle(texts::PatternFileTitle());
    // Wraps progress so that an empty callback never cancels, and records whether the caller's
    // callback answered false.
    const bool painted = pages.paint(pdf, [&](int done, int total) {
        cancelled = progress && !progress(done, total);
        return !cancelled;
    });
    // A cause makes the caller drop the temporary file, so the old file stays.
    if (cancelled) return io::WriteCause::Cancelled;
    if (!painted) return io::WriteCause::PagesNotDrawn;
    return {};
}

io::SaveResult WritePdfFile(const QString& path, const PatternPagePainter& pages,
                            const PageProgress& progress) {
    // SaveFile receives the cause or nothing from FillPdf; nothing means the pages were written.
    return io::SaveFile(path, [&](QIODevice& device) { return FillPdf(device, pages, progress); });
}

}  // namespace writers
