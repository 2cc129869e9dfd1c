// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Qt's JSON reader cannot say: it keeps the last of two equal keys without a word, and
// refuses a number beyond any double as a mere syntax error. A small scan of the raw text
// finds both and names the key.

#include <QByteArray>
#include <QString>
#include <optional>

namespace files {

struct JsonKeyProblem {
    enum class Kind { DuplicateKey, NumberTooLarge };
    Kind kind = Kind::DuplicateKey;
    QString key;     // with its groups: "pattern.material.kind"
    QString number;  // NumberTooLarge: the number as written
};

// The first number too large for a double, otherwise the first duplicate key, in reading
// order (a number too large makes the real reader fail, so it is the cause to name). Text
// that is no JSON gives what was found before the fault, or nothing; the scan never fails.
std::optional<JsonKeyProblem> FindKeyProblem(const QByteArray& json);

}  // namespace files
