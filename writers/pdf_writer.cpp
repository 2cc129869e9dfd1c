// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pdf_writer.h"

#include <QPdfWriter>

#include "texts/pattern_file_texts.h"
#include "writers/save_file.h"

namespace writers {

std::optional<WriteCause> FillPdf(QIODevice& device, const PatternPagePainter& pages,
                                  const PageProgress& progress) {
    bool cancelled = false;
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Ballonschnitt"));
    pdf.setTitle(texts::PatternFileTitle());
    const bool painted = pages.paint(pdf, [&](int done, int total) {
        cancelled = progress && !progress(done, total);
        return !cancelled;
    });
    // A cause makes the caller drop the temporary file, so the old file stays.
    if (cancelled) return WriteCause::Cancelled;
    if (!painted) return WriteCause::PagesNotDrawn;
    return {};
}

SaveResult WritePdfFile(const QString& path, const PatternPagePainter& pages,
                        const PageProgress& progress) {
    return SaveFile(path, [&](QIODevice& device) { return FillPdf(device, pages, progress); });
}

}  // namespace writers
