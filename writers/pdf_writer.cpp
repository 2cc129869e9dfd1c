// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pdf_writer.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "writers/save_file.h"

namespace writers {

QString WritePdfFile(const QString& path, const PatternPagePainter& pages) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path, file.errorString());
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Ballonschnitt"));
        pdf.setTitle(QStringLiteral("Schnittmuster einer Ballonbahn, Maßstab 1:1"));
        painted = pages.paint(pdf);
    }
    if (!painted) {
        file.cancelWriting();
        return CannotWrite(path, QStringLiteral("Die Seiten ließen sich nicht zeichnen."));
    }
    if (!file.commit()) return CannotWrite(path, file.errorString());
    return {};
}

}  // namespace writers
