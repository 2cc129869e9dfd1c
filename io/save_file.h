// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a finished file in one step. A regular file (or a new one) is replaced through a
// temporary file and a rename: either the whole new content is in place, or the old file stays
// as it was. A device, FIFO or socket cannot be replaced; it is written directly. Every format
// and the design files go through here, so a failure is the same everywhere. Qt Core only.

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>

class QIODevice;
class QSaveFile;

namespace io {

// Why a file could not be written; texts/save_file_texts words each.
enum class WriteCause {
    NoSpace,
    QuotaExhausted,
    NoPermission,
    ReadOnly,
    NoFolder,
    IsFolder,
    InputOutput,
    ReceiverClosed,
    NoReceiver,
    TooLarge,
    NotCreated,   // opening failed for a reason not named above
    NotWritten,   // writing failed for a reason not named above
    NotFinished,  // the finished file could not take its place
    // The content itself could not be made.
    Cancelled,          // the user stopped writing the PDF
    PagesNotDrawn,      // the PDF's pages could not be drawn
    ScratchNotCreated,  // the DXF's scratch file in the temporary folder
    ScratchNotWritten,
};

struct SaveError {
    QString path;  // the file as given, or the stream's name
    WriteCause cause = WriteCause::NotWritten;
    bool kept = false;  // a file that was there stays as it was
};

// Nothing where the file was written.
using SaveResult = std::optional<SaveError>;

// Fills the open device. Returns nothing, or the cause where the content itself could not be
// made (the device's own write errors are found by the caller).
using FileFiller = std::function<std::optional<WriteCause>(QIODevice& device)>;

// `beforeCommit` runs on the filled but not yet committed temporary file; tests use it to
// make the commit fail.
SaveResult SaveFile(const QString& path, const FileFiller& fill,
                    const std::function<void(QSaveFile&)>& beforeCommit = {});
SaveResult SaveBytes(const QString& path, const QByteArray& bytes);

// Writes into an open stream (standard output for "-"); `name` names it in the error.
SaveResult SaveToStream(std::FILE* stream, const QString& name, const FileFiller& fill);

// True where `path` names something that exists and is no regular file (after following
// links): such a target is written directly.
bool IsSpecialFile(const QString& path);

}  // namespace io
