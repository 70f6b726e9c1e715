#pragma once

#include "play/rules/fruit_rules.h"
#include "play/rules/masks.h"

namespace frostrow::Tundrel {

// A fruit of a local level. It counts itself into its wave when it starts.
class FruitBase : public Component {
public:
    // Takes it off the board and out of the wave's count; the last one ends the wave.
    virtual void CollectFruit();
    void CollectFruit1(const Collider& /*toucher*/) { FruitBase::CollectFruit(); }
    // Only takes it off the board.
    void CollectFruitMaze();
    // Whether a block of ice lies on it.
    bool IsInIce() const;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Rig> skelectionAnimation;
    Ref<Collider> boxCollider;
    LayerMask whatStopsMovement = Mask::kSolid;

protected:
    virtual void OnPlayerTouch() = 0;

    void SetAnimation(std::string_view name, Loop loop);
    void PlaySpawn();

    // The player has taken it.
    bool collisionPlayer = false;
};

// A fruit for show: a touch neither scores nor removes it, so a wave that holds one never ends.
class Fruit final : public FruitBase {
private:
    void OnPlayerTouch() override { SetAnimation("die", Loop::No); }
};

// One of the ten kinds: collecting it scores and feeds its achievements.
class ScoringFruit : public FruitBase {
public:
    void CollectFruit() override;

    const FruitKind kind;

protected:
    explicit ScoringFruit(FruitKind kind) : kind(kind) {}

private:
    void OnPlayerTouch() override;
};

}  // namespace frostrow::Tundrel
