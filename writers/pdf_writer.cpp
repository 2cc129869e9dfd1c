// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pdf_writer.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "writers/save_file.h"

namespace writers {

QString WritePdfFile(const QString& path, const PatternPagePainter& pages,
                     const PageProgress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path, file.errorString());
    bool painted = false;
    bool cancelled = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Ballonschnitt"));
        pdf.setTitle(QStringLiteral("Schnittmuster einer Ballonbahn, Maßstab 1:1"));
        painted = pages.paint(pdf, [&](int done, int total) {
            cancelled = progress && !progress(done, total);
            return !cancelled;
        });
    }
    if (!painted) {
        // Without a commit the temporary file goes, and the old file stays.
        file.cancelWriting();
        return CannotWrite(path, cancelled
                                     ? QStringLiteral("Abgebrochen.")
                                     : QStringLiteral("Die Seiten ließen sich nicht zeichnen."));
    }
    if (!file.commit()) return CannotWrite(path, file.errorString());
    return {};
}

}  // namespace writers
