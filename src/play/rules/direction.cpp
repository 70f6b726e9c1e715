/*
 * Builds directional animation names; the suffixes must stay in the order of the enum's numbers.
 */
#include "play/rules/direction.h"

namespace frostrow {

std::string Facing(std::string_view family, Direction direction) {
    constexpr std::array kSuffixes{"_trai", "_phai", "_len", "_xuong"};
    return std::string(family) + kSuffixes[static_cast<std::size_t>(direction)];
}

}  // namespace frostrow
