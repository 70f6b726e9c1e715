#pragma once

#include <string>

namespace frostrow {

// A profile's picture, as the bytes of a square PNG: a snowflake on a disc, no two seeds alike. Empty
// when it cannot be drawn.
std::string DrawSnowflake(std::string_view seed, int side);

}  // namespace frostrow
