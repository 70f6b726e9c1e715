#pragma once

#include "play/actors/enemies/enemy_base.h"
#include "play/rules/enemy/burrow.h"
#include "play/rules/enemy/charge.h"
#include "play/rules/enemy/flame.h"
#include "play/rules/enemy/shift.h"

namespace frostrow::Tundrel {

// The walker: straight on until it is stopped, then any free way.
class Enemy1 : public EnemyBase {
protected:
    void Start() override;
    void Update() override;

    // Walks toward the marker; once there, pushes it on, or else draws a new way.
    void MoveRandom();

private:
    int directionValue = 0;
};

// The shifter: a walker and a fast hunter by turns.
class Enemy4 final : public Enemy1 {
private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Animation_Complete() override;

    Sequence TimeFindPlayerEnemy4(float time);
    void FollowRandomPoint();

    Shift shift{*this};
    // What the follower follows in place of the player.
    Ref<Object> anchor;
};

// The roller: a walker that charges a player whom it sees. Boxed in, it waits until a side opens.
class Enemy5 final : public Enemy1 {
public:
    Charge charge{*this};

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

// The burrower: a walker that sinks, and comes up somewhere else. Underground it is harmless.
class Enemy9 final : public Enemy1 {
public:
    Burrow burrow{*this};

private:
    void Start() override;
    void Update() override;

    Sequence NewTranform();
};

// The fire tile.
class Fire1 final : public FireTile<EnemyBase> {};

}  // namespace frostrow::Tundrel
