// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual's OPTIONS section as roff, made from the options --help lists, so that the
// manual cannot fall behind the program. The build puts it into the hand-written rest of
// packaging/ballonschnitt-muster.1.

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace cli {

// One tagged paragraph (.TP) per option that --help shows: its names in bold, its value's
// word in italics, then its help text. Hyphens become \- so that options copy as typed.
QString ManualOptions(const QList<QCommandLineOption>& options);

}  // namespace cli
