// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/visible_text.h"

namespace io {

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
        } else if (u < 0x20 || u == 0x7f) {
            shown += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    if (shown.size() > limit) shown = shown.left(limit) + QChar(0x2026);
    return shown;
}

}  // namespace io
