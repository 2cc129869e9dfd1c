// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of ballonschnitt-muster: read the options, compute the envelope and the pattern,
// write the file and the summary. Exit status 0, or 2 with a German message on standard
// error; on failure no file is written and an existing one stays as it was.

#include <QStringList>
#include <cstdio>

namespace cli {

int RunPatternCommand(const QStringList& arguments, std::FILE* out, std::FILE* err);

}  // namespace cli
