#pragma once

#include "play/rules/enemy/enemy_core.h"

namespace frostrow::Tundrel {

// The base of a local level's enemies. They take no notice of a death or a victory, only of a revive.
class EnemyBase : public Component, public EnemyCore {
public:
    Ref<Object> player;

protected:
    EnemyBase() : EnemyCore(this) {}

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { ClearIceAfterRevive(other); }
    Vec2 PreyPosition() override { return player->Position(); }

    // For a collision: after bumping into another enemy, it wanders off for a moment.
    void RandomMove1(const Collider& other);
};

// Marks an object as an enemy that does nothing.
class Enemy10 final : public Component {};

}  // namespace frostrow::Tundrel
