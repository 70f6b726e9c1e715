#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace frostrow {

// The four ways of the grid. The numbers travel over the network.
enum class DirectionIce { dir_Left, dir_Right, dir_Up, dir_Down };
constexpr int EnumCount(DirectionIce) { return 4; }

// Players, fruits and enemies face the same four ways that ice grows in.
using Direction = DirectionIce;

inline constexpr std::array kDirections{Direction::dir_Left, Direction::dir_Right, Direction::dir_Up,
                                        Direction::dir_Down};

// One cell in that direction.
constexpr Vec2 Step(Direction direction) {
    constexpr std::array<Vec2, 4> kSteps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    return kSteps[static_cast<std::size_t>(direction)];
}

// The member of an animation family that faces that way: "di" and dir_Left give "di_trai".
std::string Facing(std::string_view family, Direction direction);

}  // namespace frostrow
