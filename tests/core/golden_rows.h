// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting rows of the default design at 20 steps (alpha 44, r 623, R 2300, E 378, N 12),
// as the gore table and the printed report both list them; each adds its own head, lower-end
// label and closing lines.

#include <initializer_list>
#include <string>
#include <vector>

namespace golden_rows {

// Crown ring, top edge and the 19 steps above the lower end.
inline const std::vector<std::string> kTwentyStepRows = {
    "Breite am Kronen Ring  7786 mm         0 mm", "Breite am TopRand      7408 mm       198 mm",
    "                       7038 mm       391 mm", "                       6667 mm       579 mm",
    "                       6297 mm       757 mm", "                       5926 mm       921 mm",
    "                       5556 mm      1066 mm", "                       5186 mm      1189 mm",
    "                       4815 mm      1286 mm", "                       4445 mm      1354 mm",
    "                       4074 mm      1393 mm", "                       3704 mm      1401 mm",
    "                       3334 mm      1378 mm", "                       2963 mm      1324 mm",
    "                       2593 mm      1241 mm", "                       2222 mm      1131 mm",
    "                       1852 mm      1000 mm", "                       1482 mm       865 mm",
    "                       1111 mm       730 mm", "                        741 mm       596 mm",
    "                        370 mm       461 mm",
};

// The lower-end row after its 21-character label.
inline const std::string kLowerEndColumns = "     0 mm       326 mm";

// The blocks one after the other.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> blocks) {
    std::vector<std::string> lines;
    for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

}  // namespace golden_rows
