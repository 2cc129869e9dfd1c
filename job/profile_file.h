// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A builder's profile file, read whole within a limit and parsed into meridian points: the
// one reader behind the command line's --profile and the pattern window's "Profil laden…".

#include <QString>
#include <variant>
#include <vector>

#include "core/errors.h"
#include "core/pattern/shapes.h"
#include "io/bounded_read.h"

namespace job {

// Far beyond any profile a builder draws; a larger input is refused while it is read.
inline constexpr qint64 kMostProfileBytes = qint64{1} << 24;

struct ProfileFile {
    std::vector<core::pattern::MeridianPoint> points;
    std::vector<int> lines;  // the file's line of each point, from 1
};

// The points, or why the file could not be read (io::ReadError), or what the parser refused
// in it (core::CalcError, naming the file's line).
using ProfileFileRead = std::variant<ProfileFile, io::ReadError, core::CalcError>;
ProfileFileRead ReadProfileFile(const QString& path);

// A shape numbers a profile's points from 1; this names the file's lines instead, as the
// parser's own errors do.
core::CalcError InFileLines(core::CalcError error, const std::vector<int>& lines);

}  // namespace job
