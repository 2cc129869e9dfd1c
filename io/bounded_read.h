// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an input file whole, but never more than a limit: the limit holds while reading,
// not by the size the file claims (a /proc file claims 0, a pipe has none). Regular files,
// pipes, FIFOs and devices are read alike. Qt Core only.

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace io {

// Why a file could not be read; texts/ words each.
enum class ReadCause {
    Missing,       // no such file, or a folder on the way is missing
    IsFolder,      // a folder where the file should be
    NoPermission,  // it may not be read
    TooLarge,      // more bytes than the limit
    NotReadWhole,  // reading failed part way
    NotOpened,     // opening failed for a reason not named above
};

struct ReadError {
    ReadCause cause = ReadCause::NotOpened;
    // TooLarge: the size a regular file states, or 0 where reading found more than the limit.
    qint64 size = 0;
};

using ReadResult = std::variant<QByteArray, ReadError>;

ReadResult ReadBounded(const QString& path, qint64 limit);

}  // namespace io
