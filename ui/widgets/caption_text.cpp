// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/caption_text.h"

namespace ui {

// The conversion takes the view's length, so the text needs no terminating NUL. "a\r\nb" becomes
// "a\nb"; a lone "\r" is left as it is.
QString CaptionText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// No "\n" is turned back into "\r\n" here.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace ui
