#pragma once

#include "engine/physics/collider.h"

namespace frostrow {

namespace Tag {

inline constexpr const char* kPlayer = "Player";
// Anything that is deadly to touch, a burning fire tile included.
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kIce = "Ice";
inline constexpr const char* kWall = "wall";
// The marker on the cell that an enemy is walking into.
inline constexpr const char* kMarker = "poin";
inline constexpr const char* kUntagged = "Untagged";

}  // namespace Tag

// What probes tell apart.
namespace Layer {

inline constexpr int kWall = 8;
inline constexpr int kIce = 9;
inline constexpr int kFruit = 10;
inline constexpr int kPlayer = 11;
inline constexpr int kEnemy = 12;
inline constexpr int kChanger = 13;
inline constexpr int kFire = 14;
inline constexpr int kPickup = 16;
inline constexpr int kMarker = 17;

}  // namespace Layer

// What is drawn over what. Things of one order overlap by their rows.
namespace Order {

inline constexpr int kGround = -20;
inline constexpr int kFloorTile = -10;
inline constexpr int kUnderfoot = -1;
inline constexpr int kActor = 0;
inline constexpr int kAirborne = 1;
inline constexpr int kPages = 100;
// A star on its way from the maze to the HUD.
inline constexpr int kFly = 101;
inline constexpr int kToast = 200;
inline constexpr int kWipe = 300;
inline constexpr int kDialog = 400;
inline constexpr int kAd = 500;

}  // namespace Order

// What occupies a cell, for every decision on the grid: null when it is free of those layers.
inline Collider* Probe(Vec2 cell, LayerMask mask) {
    constexpr float kProbeRadius = 0.2f;
    return OverlapCircle(cell, kProbeRadius, mask);
}

}  // namespace frostrow
