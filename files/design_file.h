// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files (".ballon"): a small JSON object
//   {"format": "ballonschnitt-entwurf", "version": 1, "alpha": 44, "opening_radius": 623,
//    "sphere_radius": 2300, "top_radius": 378, "gores": 12, "steps": 20,
//    "lift": {…}, "pattern": {…}, "paper": {…}}
// Numbers are JSON numbers, so they carry a decimal point whatever the user's locale. The
// six design numbers are required; "lift", "pattern" and "paper" and each of their values
// may be left out and then take their defaults, but what is there must have the right type.
// Reading never throws: it gives a design or one German sentence that names the file.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "core/errors.h"
#include "files/design.h"

class QSaveFile;

namespace files {

inline constexpr const char* kDesignFormat = "ballonschnitt-entwurf";
// The newest version read. A design of the designed shape is still written as version 1,
// which older readers open; another shape needs version 2 for its "shape" group.
inline constexpr int kDesignVersion = 2;
inline constexpr const char* kDesignSuffix = "ballon";

// Exactly one of the two is set.
struct DesignRead {
    std::optional<Design> design;
    QString message;
};

// `fileName` only names the file in the message.
DesignRead ReadDesign(const QByteArray& bytes, const QString& fileName);
DesignRead ReadDesignFile(const QString& path);

QByteArray DesignJson(const Design& design);

// Where a value came from, for a message: "Entwurf „x.ballon“, „paper.margin“".
QString DesignSource(const QString& fileName, const QString& key);

// The key (with its groups) that holds `field` in a design file: "pattern.allowances.left";
// empty for InputField::None.
QString DesignKey(core::InputField field);

// Writes through writers::SaveFile: the old file stays as it was unless the new one is
// complete. Returns an empty text on success, otherwise the German message. `beforeCommit` runs on
// the finished but not yet committed file; tests use it to make the commit fail.
QString WriteDesignFile(const QString& path, const Design& design,
                        const std::function<void(QSaveFile&)>& beforeCommit = {});

}  // namespace files
