// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be written, in German, for every format and the design files alike.

#include <QString>

#include "io/bounded_read.h"
#include "io/save_file.h"

namespace texts {

QString WriteCauseText(io::WriteCause cause);
// Why an input file could not be opened or read: "Sie fehlt." (TooLarge has its own texts).
QString ReadCauseText(io::ReadCause cause);

// "Die Datei „x.svg“ ließ sich nicht schreiben: <cause>", and where the error says so, that a
// file already there stays as it was.
QString SaveErrorMessage(const io::SaveError& error);

// The same, and an empty text where the file was written.
QString SaveMessage(const io::SaveResult& result);

}  // namespace texts
