// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the core are UTF-8 and join the lines of a multi-line caption with carriage return
// + line feed; a Qt label wants one "\n" per row.

#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString CaptionText(std::string_view utf8);

std::string Utf8(const QString& text);

}  // namespace ui
