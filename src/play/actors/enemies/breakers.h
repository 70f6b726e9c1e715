#pragma once

#include "play/actors/enemies/enemy_base.h"

// Chasers that break the ice in their way.
namespace frostrow::Tundrel {

// Where its way ends, it goes for the block ahead, or else for one beside it.
class AimingBreaker : public EnemyBase {
public:
    LayerMask wall;

protected:
    // Its marker lies on no block.
    virtual void FindIce();
    // Breaks from its marker's cell.
    virtual void DestoyIce() = 0;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(Collider& other) override { RandomMove1(other); }
    void PlayerRevive() override;

    void SetMove();
};

// The block breaker.
class Enemy3 final : public AimingBreaker {
private:
    void FindIce() override;
    void DestoyIce() override;
    void AnimDestroyIce() override { ShowBreaking("_2"); }

    void CheckMoveOke();

    SequenceHandle recovery;
};

// The row breaker.
class Enemy12 final : public AimingBreaker {
private:
    void DestoyIce() override;
    void AnimDestroyIce() override { ShowBreaking("_4"); }
};

// The ring breaker: wherever it stops, it bursts all the ice around it.
class Enemy6 final : public EnemyBase {
public:
    // A child that is switched off and carries an Enemy6DestroyIce.
    Ref<Object> checkIce;

private:
    void Start() override;
    void Update() override;
    void PlayerRevive() override;
    void AnimDestroyIce() override { ShowBreaking("_5"); }
};

}  // namespace frostrow::Tundrel
