// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a design file could not be read, in German, and how a message names a value that came
// from one.

#include <QString>
#include <QStringList>
#include <vector>

#include "files/design_file.h"

namespace texts {

// One sentence that names the file and, where there is one, the key.
QString DesignErrorMessage(const files::DesignError& error);

// A design file as a message names it: "Entwurf „x.ballon“".
QString DesignName(const QString& fileName);

// Where a value came from: "Entwurf „x.ballon“, „paper.margin“".
QString DesignSource(const QString& fileName, const QString& key);

// Where values came from when a message names several keys of one file, `design` being
// DesignName's: "Entwurf „x.ballon“, „lift.outside_temperature“, „lift.humidity“".
QString DesignSources(const QString& design, const QStringList& keys);

// A key the design file holds that no setting has: the file still opens, and the warning
// names the key and the known key nearest to it. One line per key.
QString UnknownKeyWarning(const QString& fileName, const files::UnknownKey& key);

// The same for the window: every unknown key of the file, one per line, and what follows.
QString UnknownKeysTitle();
QString UnknownKeysMessage(const QString& fileName, const std::vector<files::UnknownKey>& keys);

}  // namespace texts
