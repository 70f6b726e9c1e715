/*
 * Decides what an ice request does, which skin is worn and which animation fits an action. It
 * keeps no state: the answers come from the grid, the stored choice of skin and the arguments.
 */
#include "play/rules/player_rules.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "play/rules/masks.h"

namespace frostrow::PlayerRules {
namespace {

constexpr float kIdlePace = 1.2f;
constexpr float kBuildPace = 1.6f;
constexpr float kBreakPace = 1.7f;
constexpr int kSkinWithSpacedNames = 4;

}  // namespace

std::optional<PlayerAction> IceActionAt(Vec2 cell) {
    const Collider* obstacle = Probe(cell, Mask::kStopsIce);
    if (!obstacle) return PlayerAction::create_Ice;
    // Walls, players, enemies and markers also stop ice but lack its tag, so a request on them
    // gives nothing.
    if (obstacle->HasTag(Tag::kIce)) return PlayerAction::destroy_Ice;
    return std::nullopt;
}

std::string WornSkin() {
    const int skin = GameData::SkinSelected();
    // The upper bound is exclusive: with 5 skins, 4 is kept, while 5 and -1 both become "0".
    return std::to_string(skin >= 0 && skin < GameConfig::NumberSkin ? skin : 0);
}

Animation AnimationOf(PlayerAction action, Direction facing, float walkPace) {
    switch (action) {
        case PlayerAction::move: return {Facing("di", facing), Loop::Yes, walkPace};
        case PlayerAction::create_Ice: {
            // One skin has its building animation under a name with a space, so the name depends
            // on the skin.
            const bool spaced = GameData::SkinSelected() == kSkinWithSpacedNames;
            return {Facing(spaced ? "tao bang" : "taobang", facing), Loop::No, kBuildPace};
        }
        case PlayerAction::destroy_Ice: return {Facing("phabang", facing), Loop::No, kBreakPace};
        case PlayerAction::win: return {"win", Loop::Yes, 1};
        case PlayerAction::die: return {"die", Loop::No, 1};
        // Leaves the switch for the return below, which is also what a value outside the enum
        // would get.
        case PlayerAction::idle: break;
    }
    return {Facing("idle", facing), Loop::Yes, kIdlePace};
}

}  // namespace frostrow::PlayerRules
