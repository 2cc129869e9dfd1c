// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file a run will write, checked before the first is written: its folder is there,
// it is no folder itself, no two outputs are one file, and no output is one of the run's
// inputs (the design file, the profile). Files that exist are compared by device and
// inode, so a link or another spelling of the path is found too. A character device (a
// terminal, /dev/null) may stand in several places.

#include <QString>
#include <optional>
#include <vector>

namespace cli {

// A file of the run and the option that names it: "-o", "--plan", "--design".
struct NamedFile {
    QString option;
    QString path;
};

enum class TargetProblem {
    NoFolder,  // `target`'s folder is missing
    IsFolder,  // `target` is a folder
    SameFile,  // `target` and `other` are one file
    IsInput,   // `target` is the input `other`
};

struct TargetError {
    TargetProblem kind = TargetProblem::NoFolder;
    NamedFile target;
    NamedFile other;
};

// Standard output ("-") is no file here.
std::optional<TargetError> CheckTargets(const std::vector<NamedFile>& outputs,
                                        const std::vector<NamedFile>& inputs);

}  // namespace cli
