#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/rules/level_data.h"

namespace frostrow {

// The text of a level file, made from one drawing in the maze's symbols. In it, 'o', 'p' and 'q' are the
// fruit of the first, second and third wave; "o+" lies under ice. Without a '2', both players start on the
// '1'. Without an 'o', two rows are added on top that wall in one fruit, so the level runs for ever.
// A drawing of a single line is a corridor, and gets its walls above and below. `settings` are
// further lines of the file, such as a burrow area.
//
//     DrawnLevel(R"(
//         #######
//         #1.=.o#
//         #######)", {FruitKind::Pear});
std::string DrawnLevel(std::string_view drawing, const std::vector<FruitKind>& fruits = {},
                       std::string_view settings = "");

}  // namespace frostrow
