#pragma once

#include <optional>
#include <string>

#include "engine/anim/rig.h"
#include "play/rules/direction.h"

namespace frostrow {

enum class PlayerAction { move, create_Ice, destroy_Ice, idle, win, die };

// What the characters of both level engines have in common.
namespace PlayerRules {

// In cells a second, while the speed item is active. Above kTrailSpeed the character leaves ghosts.
inline constexpr float kBoostedSpeed = 6;
inline constexpr float kTrailSpeed = 5;
// Time scales of the walking animation, without and with the speed item.
inline constexpr float kWalkPace = 1.5f;
inline constexpr float kBoostedWalkPace = 1.7f;
// From an ice request until its row starts.
inline constexpr float kBuildDelay = 0.4f;
inline constexpr float kBreakDelay = 0.3f;

constexpr bool IsWorkingIce(PlayerAction action) {
    return action == PlayerAction::create_Ice || action == PlayerAction::destroy_Ice;
}

// Items and ice requests are ignored then.
constexpr bool IsOutOfPlay(PlayerAction action) {
    return action == PlayerAction::win || action == PlayerAction::die;
}

// Walking or standing: neither of the above.
constexpr bool IsFree(PlayerAction action) { return !IsWorkingIce(action) && !IsOutOfPlay(action); }

// What an ice request on that cell means: create_Ice, destroy_Ice, or nothing.
std::optional<PlayerAction> IceActionAt(Vec2 cell);

// The hero rig's skin that the player chose; the first, where the stored choice is none of them.
std::string WornSkin();

struct Animation {
    std::string name;
    Loop loop;
    float speed;
};

// `walkPace` is the time scale of walking. The name of building follows the stored choice of skin.
Animation AnimationOf(PlayerAction action, Direction facing, float walkPace);

}  // namespace PlayerRules
}  // namespace frostrow
