#pragma once

#include "play/actors/enemies/enemy_base.h"
#include "play/rules/enemy/leap.h"
#include "play/rules/enemy/stalk.h"

namespace frostrow::Tundrel {

// The chaser: takes the shortest way to the player.
class enemy7 : public EnemyBase {
public:
    Stalk stalk{*this};

protected:
    void Start() override;
    void Update() override { stalk.MoveEnemy7(); }
    void OnCollisionEnter(Collider& other) override { RandomMove1(other); }
    void PlayerRevive() override;
};

// The jumper: a chaser that, where its way ends, hops over a single wall or block.
class Enemy8 final : public enemy7 {
private:
    static constexpr float kRiseSeconds = 0.1f;

    void Update() override;
    // Ice that it is put back into at a revive stays.
    void OnTriggerEnter(Collider& /*other*/) override {}
    void PlayerRevive() override;
    void Animation_Complete() override { leap.Finish(); }

    void Move();

    Leap leap{*this, kRiseSeconds};
};

}  // namespace frostrow::Tundrel
