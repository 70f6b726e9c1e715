#pragma once

#include "play/rules/enemy/enemy_core.h"
#include "play/rules/level_data.h"
#include "play/rules/masks.h"

// The look, colliders, masks and speeds of the enemies, which are the same in both level engines.
namespace frostrow {

// What a roller's look along its row or column can meet.
inline constexpr LayerMask kRollerSees = Mask::kSolid | LayerMask{Layer::kPlayer};

// Both furnish the object of that component.
void AddEnemyBody(EnemyCore& enemy, EnemyKind kind);
void AddFireBody(EnemyCore& fire);

// The ring breaker's child that bursts the ice on the eight cells around it. It is off.
Object& AddIceRing(Object& breaker);

// Lets the enemy bump into others that have this too.
void AddBumper(Object& enemy);

}  // namespace frostrow
