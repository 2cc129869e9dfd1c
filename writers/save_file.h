// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a finished file in one step. A regular file (or a new one) is replaced through a
// temporary file and a rename: either the whole new content is in place, or the old file stays
// as it was. A device, FIFO or socket cannot be replaced; it is written directly. Every format
// and the design files go through here, so a failure reads the same everywhere. Qt Core only.

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>

class QIODevice;
class QSaveFile;

namespace writers {

// Fills the open device. Returns an empty text, or a German cause where the content itself
// could not be made (the device's own write errors are found by the caller).
using FileFiller = std::function<QString(QIODevice& device)>;

// Empty on success, otherwise the German message naming the file and the cause.
// `beforeCommit` runs on the filled but not yet committed temporary file; tests use it to
// make the commit fail.
QString SaveFile(const QString& path, const FileFiller& fill,
                 const std::function<void(QSaveFile&)>& beforeCommit = {});
QString SaveBytes(const QString& path, const QByteArray& bytes);

// Writes into an open stream (standard output for "-"); `name` names it in the message.
QString SaveToStream(std::FILE* stream, const QString& name, const FileFiller& fill);

// True where `path` names something that exists and is no regular file (after following
// links): such a target is written directly.
bool IsSpecialFile(const QString& path);

// The one message for a file that could not be written. `kept` adds that a file which was
// there stays as it was.
QString CannotWrite(const QString& path, const QString& cause, bool kept = false);

}  // namespace writers
