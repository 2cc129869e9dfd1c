// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a design file could not be read, in German, and how a message names a value that came
// from one.

#include <QString>

#include "files/design_file.h"

namespace texts {

// One sentence that names the file and, where there is one, the key.
QString DesignErrorMessage(const files::DesignError& error);

// A design file as a message names it: "Entwurf „x.ballon“".
QString DesignName(const QString& fileName);

// Where a value came from: "Entwurf „x.ballon“, „paper.margin“".
QString DesignSource(const QString& fileName, const QString& key);

}  // namespace texts
