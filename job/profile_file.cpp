// SPDX-License-Identifier: GPL-3.0-or-later
#include "job/profile_file.h"

#include <string_view>

namespace job {

ProfileFileRead ReadProfileFile(const QString& path) {
    // The file is read whole up to kMostProfileBytes; a read failure returns as io::ReadError
    // before any parsing.
    io::ReadResult read = io::ReadBounded(path, kMostProfileBytes);
    if (const auto* failed = std::get_if<io::ReadError>(&read)) return *failed;
    const QByteArray& bytes = std::get<QByteArray>(read);
    ProfileFile file;
    // The parser fills file.lines with each point's line in the file alongside the points it
    // returns; a refusal returns its CalcError.
    auto points = core::pattern::ReadProfile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), file.lines);
    if (!points) return points.error();
    file.points = std::move(points.value());
    return file;
}

core::CalcError InFileLines(core::CalcError error, const std::vector<int>& lines) {
    const auto lineOf = [&lines](int number) {
        return number > 0 && static_cast<std::size_t>(number) <= lines.size()
                   ? lines[static_cast<std::size_t>(number) - 1]
                   : number;
    };
    error.line = lineOf(error.line);
    error.otherLine = lineOf(error.otherLine);
    return error;
}

}  // namespace job
