// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/save_file.h"

#include <QSaveFile>

namespace writers {

QString CannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben: %2").arg(path, reason);
}

QString SaveBytes(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes into a temporary file and puts it in place only on commit, so every early
    // return leaves any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path, file.errorString());
    // The cause is read before cancelWriting, so the message reports the failed write.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotWrite(path, reason);
    }
    if (!file.commit()) return CannotWrite(path, file.errorString());
    return {};
}

}  // namespace writers
