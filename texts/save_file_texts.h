// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be written, in German, for every format and the design files alike.

#include <QString>

namespace texts {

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
};

QString WriteCauseText(WriteCause cause);

// "Die Datei „x.svg“ ließ sich nicht schreiben: <cause>", and where `kept`, that a file
// already there stays as it was.
QString CannotWriteMessage(const QString& path, const QString& cause, bool kept);

}  // namespace texts
