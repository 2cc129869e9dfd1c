// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pdf_writer.h"

#include <QPdfWriter>

#include "writers/save_file.h"

namespace writers {

QString FillPdf(QIODevice& device, const PatternPagePainter& pages) {
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Ballonschnitt"));
    pdf.setTitle(QStringLiteral("Schnittmuster einer Ballonbahn, Maßstab 1:1"));
    if (!pages.paint(pdf)) return QStringLiteral("Die Seiten ließen sich nicht zeichnen.");
    return {};
}

QString WritePdfFile(const QString& path, const PatternPagePainter& pages) {
    return SaveFile(path, [&pages](QIODevice& device) { return FillPdf(device, pages); });
}

}  // namespace writers
