// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files (".ballon"): a small JSON object
//   {"format": "ballonschnitt-entwurf", "version": 1, "alpha": 44, "opening_radius": 623,
//    "sphere_radius": 2300, "top_radius": 378, "gores": 12, "steps": 20,
//    "lift": {…}, "pattern": {…}, "paper": {…}}
// Numbers are JSON numbers, so they carry a decimal point whatever the user's locale. The
// six design numbers are required; "lift", "pattern" and "paper" and each of their values
// may be left out and then take their defaults, but what is there must have the right type.
// Reading never throws: it gives a design or an error with its kind, the file and the key;
// texts/design_file_texts words it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/errors.h"
#include "files/design.h"
#include "io/bounded_read.h"
#include "io/save_file.h"

class QSaveFile;

namespace files {

inline constexpr const char* kDesignFormat = "ballonschnitt-entwurf";
// The newest version read. A design of the designed shape is still written as version 1,
// which older readers open; another shape needs version 2 for its "shape" group, and a colour
// plan of more than one fabric version 3, which older readers refuse rather than cut it all
// from one material.
inline constexpr int kDesignVersion = 3;
inline constexpr const char* kDesignSuffix = "ballon";

enum class DesignProblem {
    NotOpened,        // `cause` says why
    TooLarge,         // `number` bytes (0: more than the limit), far more than any design
    NotReadWhole,     // reading stopped short
    NotJson,          // broken JSON; `number` is the character, counted from 1
    NotObject,        // JSON, but no object
    NumberTooLarge,   // at `key`; `text` is the number as written
    DuplicateKey,     // `key` twice in one group
    NotDesign,        // "format" is missing or another
    NewerVersion,     // `number` is the version, 0 where it is too large to name
    BadVersion,       // "version" is no version this program knows
    Missing,          // `key` is required and not there
    NotNumber,        // at `key`
    NotFlag,          // at `key`, neither true nor false
    NotChoice,        // at `key`, none of `choices`
    NotGroup,         // at `key`, no object
    ProfileNotList,   // "shape.profile" is no array
    BadProfilePoint,  // point `number` (from 1) of "shape.profile" is no pair of numbers
    // Fabric `number` (from 1) of "pattern.colours.fabrics" lacks its name or its colour
    // #RRGGBB (`text` where it is one), or its mass is no number; or that key is no list.
    BadFabric,
    // Row `number` (from 1) of "pattern.colours.grid" is no list of fabric numbers (0 for the
    // whole value where it is no list).
    BadColourGrid,
};

// No design comes near this size; a larger file is refused before it is parsed.
inline constexpr qint64 kMostDesignBytes = qint64{1} << 20;

struct DesignError {
    DesignProblem kind = DesignProblem::NotOpened;
    QString file;  // the file's name, without its folder
    QString key;   // with its groups: "pattern.material.kind"
    // The offending value where it is short text, made visible, so the user can find it.
    std::optional<QString> text;
    qint64 number = 0;
    QStringList choices;  // NotChoice: the names a value may have
    // NotOpened, TooLarge, NotReadWhole: why, and the whole path as given.
    io::ReadCause cause = io::ReadCause::NotOpened;
    QString path;
};

using DesignRead = core::Result<Design, DesignError>;

// `fileName` only names the file in the error.
DesignRead ReadDesign(const QByteArray& bytes, const QString& fileName);
DesignRead ReadDesignFile(const QString& path);

QByteArray DesignJson(const Design& design);

// The key (with its groups) that holds `field` in a design file: "pattern.allowances.left";
// empty for InputField::None.
QString DesignKey(core::InputField field);

// Writes through io::SaveFile: the old file stays as it was unless the new one is
// complete. `beforeCommit` runs on the finished but not yet committed file; tests use it to
// make the commit fail.
io::SaveResult WriteDesignFile(const QString& path, const Design& design,
                               const std::function<void(QSaveFile&)>& beforeCommit = {});

}  // namespace files
