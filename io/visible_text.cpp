// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/visible_text.h"

namespace io {

namespace {

// The marks that turn the direction of the text after them: shown raw, they would make a
// name read differently from the bytes it has.
bool ReordersText(char16_t u) {
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) ||
           (u >= 0x2066 && u <= 0x2069);
}

}  // namespace

QString VisibleText(const QString& text, int limit) {
    QString shown;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0) {
            shown += QStringLiteral("\\0");
        } else if (u == '\t') {
            shown += QStringLiteral("\\t");
        } else if (u == '\n') {
            shown += QStringLiteral("\\n");
        } else if (u == '\r') {
            shown += QStringLiteral("\\r");
        } else if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
            shown += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        } else if (ReordersText(u)) {
            shown += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    if (shown.size() > limit) shown = shown.left(limit) + QChar(0x2026);
    return shown;
}

}  // namespace io
