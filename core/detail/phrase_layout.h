// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Phrases set into the fixed columns of the designed texts. Widths count characters, not
// bytes, and a text is never cut: a phrase longer than its column widens the column instead.

#include <initializer_list>
#include <string>
#include <string_view>

namespace core::detail {

// `pattern` with %1 … %9 replaced by `args`, in one pass: an inserted text (a gore count as
// typed) is never read for marks again. A mark without an argument stays as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args);

// Blanks after the text until it has `width` characters.
std::string PadRight(std::string_view text, int width);

// The text in the middle of `width` characters, the odd blank on the left.
std::string Centred(std::string_view text, int width);

// `designed`, or wider where the longest of `texts` would leave fewer than `gap` blanks after
// it.
int ColumnWidth(int designed, std::initializer_list<std::string_view> texts, int gap);

// Blanks, then `word`, so that the word ends in column `end` (counted from 1); at least `gap`
// blanks where the line is already too long for that.
void AppendEndingAt(std::string& line, std::string_view word, int end, int gap = 1);

}  // namespace core::detail
