// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text from a file or a command line, made fit to quote in a message. Qt Core only.

#include <QString>

namespace io {

// `text` with control characters written visibly (NUL as \0, tab as \t, others as \xHH),
// the marks that turn the text's direction as \uHHHH, and cut to `limit` characters with "…".
QString VisibleText(const QString& text, int limit = 40);

}  // namespace io
