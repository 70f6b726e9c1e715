#pragma once

#include "engine/net/synced.h"
#include "netplay/actors/enemies/enemy_base_wlan.h"
#include "play/rules/enemy/burrow.h"
#include "play/rules/enemy/charge.h"
#include "play/rules/enemy/flame.h"
#include "play/rules/enemy/shift.h"

namespace frostrow::WLanKorvel {

// The walker: straight on until it is stopped, then any free way. Every copy walks behind its own marker.
class Enemy1WLan : public EnemyBaseWLan {
public:
    Synced<int> directionValue{this};

protected:
    void Start() override;
    void Update() override;

    // Server: once on the marker, pushes it on, or else draws a new way.
    void MoveRandom();
};

// The shifter: a walker and a fast hunter by turns.
class Enemy4WLan final : public Enemy1WLan {
private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Animation_Complete() override;

    Sequence TimeFindPlayerEnemy4(float time);
    void FindPlayer();

    Shift shift{*this};
};

// The burrower: a walker that sinks, and comes up somewhere else. It is deadly throughout.
class Enemy9WLan final : public Enemy1WLan {
public:
    Burrow burrow{*this};

private:
    void Start() override;
    void Update() override;

    void MoveEnemy9();
    Sequence NewTranform();
};

// The roller: a walker that curls up and charges a player whom it sees. Boxed in, it waits until a side
// opens.
class Enemy5WLan final : public EnemyBaseWLan {
public:
    Synced<int> directionValue{this};
    Charge charge{*this};
    // In cells a second.
    float speedRolling = 1.5f;
    float speedMove = 1.5f;

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void FindPlayer();
    void MoveRandom();
    void SetAnimationFall();
    void Roll();

    Ref<Object> player;
    // It has finished curling up.
    bool isFall = false;
};

// The fire tile. Each copy goes by the ice of its own device, and asks the server for its animations.
class Fire1WLan final : public FireTile<EnemyBaseWLan> {
private:
    void SetAnimation(const std::string& name, Loop loop, float time) override;
};

}  // namespace frostrow::WLanKorvel
