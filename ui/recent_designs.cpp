// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recent_designs.h"

#include <QFileInfo>
#include <QSettings>

namespace ui {
namespace {

const char* const kOrganization = "Ballonschnitt";
const char* const kApplication = "ballonschnitt";
const char* const kKey = "recentDesigns";

}  // namespace

// An absent key gives an empty list. A stored list longer than kRecentDesignCount is cut to its
// newest entries.
QStringList RecentDesigns() {
    QSettings settings(kOrganization, kApplication);
    QStringList paths = settings.value(kKey).toStringList();
    while (paths.size() > kRecentDesignCount) paths.removeLast();
    return paths;
}

// The absolute path lets the same file reached by different relative paths be stored once.
// Removing it before prepending moves an existing entry to the front: [a, b, c] with b remembered
// gives [b, a, c]. A sixth path drops the oldest.
void RememberDesign(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = RecentDesigns();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > kRecentDesignCount) paths.removeLast();
    QSettings settings(kOrganization, kApplication);
    settings.setValue(kKey, paths);
}

}  // namespace ui
