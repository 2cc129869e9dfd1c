// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_targets.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cli {
namespace {

// What a path names: an existing file by device and inode, a new one by its folder (with
// its links resolved) and its name.
struct Identity {
    // Chooses the comparison: device and inode when the file exists, the resolved folder and name
    // when it does not, so an existing path and a new path are never one file.
    bool exists = false;
    bool deviceFile = false;  // a terminal or /dev/null: written and read by many at once
    dev_t device = 0;
    ino_t inode = 0;
    QString where;

    bool operator==(const Identity& other) const {
        if (exists != other.exists) return false;
        // A character device equals nothing, itself included, so several outputs and inputs may
        // all name /dev/null or a terminal without being refused.
        if (deviceFile || other.deviceFile) return false;
        return exists ? device == other.device && inode == other.inode : where == other.where;
    }
};

Identity IdentityOf(const QString& path) {
    Identity id;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        id.exists = true;
        id.deviceFile = S_ISCHR(status.st_mode);
        id.device = status.st_dev;
        id.inode = status.st_ino;
        return id;
    }
    const QFileInfo info(path);
    // canonicalFilePath is empty when the folder does not exist; the unresolved absolute folder is
    // used in that case.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    id.where =
        (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
    return id;
}

}  // namespace

std::optional<TargetError> CheckTargets(const std::vector<NamedFile>& outputs,
                                        const std::vector<NamedFile>& inputs) {
    std::vector<std::pair<const NamedFile*, Identity>> seen;
    for (const NamedFile& target : outputs) {
        // Empty paths (outputs not asked for) and standard output are skipped; the first problem
        // found is the one returned.
        if (target.path.isEmpty() || target.path == QLatin1String("-")) continue;
        const QFileInfo info(target.path);
        if (info.isDir()) return TargetError{TargetProblem::IsFolder, target, {}};
        if (!QFileInfo(info.absolutePath()).isDir()) {
            return TargetError{TargetProblem::NoFolder, target, {}};
        }
        const Identity id = IdentityOf(target.path);
        for (const NamedFile& input : inputs) {
            if (!input.path.isEmpty() && input.path != QLatin1String("-") &&
                IdentityOf(input.path) == id) {
                return TargetError{TargetProblem::IsInput, target, input};
            }
        }
        // Only outputs that passed every earlier check are in seen, so a repeat names the first of
        // the pair as other.
        for (const auto& [earlier, earlierId] : seen) {
            if (earlierId == id) return TargetError{TargetProblem::SameFile, target, *earlier};
        }
        seen.emplace_back(&target, id);
    }
    return std::nullopt;
}

}  // namespace cli
