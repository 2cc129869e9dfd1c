// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detail/phrase_layout.h"

#include <algorithm>

#include "core/number_format.h"

namespace core::detail {

namespace {

std::string Blanks(int count) {
    // A negative count gives no blanks, so a text wider than its column is neither padded nor cut.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

}  // namespace

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 to %9 count as marks; "%0", "%%" and a final "%" are copied as they are.
        const bool mark = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                          pattern[i + 1] <= '9';
        const std::size_t index = mark ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // A mark past the argument list is copied character by character: the '%' now and the
        // digit on the next pass.
        if (mark && index < args.size()) {
            out += *(args.begin() + index);
            // Skips the digit. The argument went into `out`, which is never scanned, so marks
            // inside it stay literal.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string PadRight(std::string_view text, int width) {
    return std::string(text) + Blanks(width - CharCount(text));
}

std::string Centred(std::string_view text, int width) {
    const int missing = width - CharCount(text);
    // The odd blank goes left: width 21 and 16 characters leave 5 missing, so 3 go left and 2
    // right.
    const int left = missing > 0 ? (missing + 1) / 2 : 0;
    return Blanks(left) + std::string(text) + Blanks(missing - left);
}

int ColumnWidth(int designed, std::initializer_list<std::string_view> texts, int gap) {
    int width = designed;
    for (std::string_view text : texts) width = std::max(width, CharCount(text) + gap);
    return width;
}

void AppendEndingAt(std::string& line, std::string_view word, int end, int gap) {
    // A 20-character line, a 5-character word and end 28 give 3 blanks, so the word ends in column
    // 28.
    line += Blanks(std::max(gap, end - CharCount(line) - CharCount(word)));
    line += word;
}

}  // namespace core::detail
