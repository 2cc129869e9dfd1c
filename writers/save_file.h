// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a finished file in one step: either the whole new content is in place, or the old
// file (if any) stays as it was.

#include <QByteArray>
#include <QString>

namespace writers {

// Empty on success, a German message otherwise.
QString SaveBytes(const QString& path, const QByteArray& bytes);

// The message for a file that could not be written.
QString CannotWrite(const QString& path, const QString& reason);

}  // namespace writers
