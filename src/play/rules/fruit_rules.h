#pragma once

#include <functional>
#include <optional>

#include "engine/anim/rig.h"
#include "play/rules/grid.h"
#include "play/rules/level_engine.h"

// What the fruits of both level engines have in common.
namespace frostrow::FruitRules {

enum class Gait { Stands, Walks, Hops, Teleports };

// From "spawn" to "idle", and from a fruit's collection until it is gone.
inline constexpr float kSpawnSeconds = 0.5f;
inline constexpr float kFadeSeconds = 0.5f;
// In cells a second: every moving fruit's at first, and a pineapple's once it has risen or landed.
inline constexpr float kWalkSpeed = 1.5f;
inline constexpr float kHopperSpeed = 1.5f;
// The local heights of a pineapple's rig.
inline constexpr float kGroundHeight = -0.348f;
inline constexpr float kFlyingHeight = 0.15f;

Gait GaitOf(FruitKind kind);
// From the live remote record, without the time bonus.
int ScoreOf(FruitKind kind, LevelEngine engine);
// The kind's lasting achievement and its daily one.
std::array<int, 2> AchievementsOf(FruitKind kind);

// For a fruit that stands on `cell`: the cell that its move leads to. Where that is blocked there is none,
// and `directionValue` is drawn anew for the next frame.
std::optional<Vec2> NextCell(Vec2 cell, int& directionValue, Gait gait, LayerMask obstacles);

// Raises a pineapple's rig into the air, or lowers it. Its `speed`, a field of `fruit`, is 0 meanwhile.
void ChangeHeight(const Component& fruit, float& speed, Rig& rig, bool rising);

// A pineapple in the air is drawn over all that stands on the ground, so that it clears the walls. Over an
// enemy it lets the enemy show through, for nothing that can be picked up may hide one. Called every frame.
void ShowEnemiesThrough(Rig& rig);

// The parts of a cherry that its cycle works on.
struct Teleporter {
    CellBounds area;
    LayerMask obstacles;
    std::function<bool()> isFrozen;
    // Plays a looping animation.
    std::function<void(const std::string&)> play;
    // Puts the cherry on that cell and plays kReappearing once.
    std::function<void(Vec2)> reappear;
};

inline constexpr const char* kReappearing = "teleport_xuathien";

// Moves a cherry to a free cell every few seconds. It ends for good when it finds the cherry frozen.
Sequence TeleportCycle(Teleporter cherry);

}  // namespace frostrow::FruitRules
