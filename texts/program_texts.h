// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words about the program itself: its about box and the argument it takes.

#include <QString>

namespace texts {

QString AboutTitle();
// "Ballonschnitt 1.2.0"
QString AboutVersion(const QString& version);
QString AboutText();

// "ballonschnitt DATEI.ballon": the argument's name and help.
QString DesignArgumentName();
QString DesignArgumentHelp();

}  // namespace texts
