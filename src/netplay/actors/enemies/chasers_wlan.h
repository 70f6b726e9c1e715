#pragma once

#include "netplay/actors/enemies/enemy_base_wlan.h"
#include "play/rules/enemy/leap.h"
#include "play/rules/enemy/stalk.h"

namespace frostrow::WLanKorvel {

// The chaser: takes the shortest way to the nearest live player.
class Enemy7WLan : public EnemyBaseWLan {
public:
    Stalk stalk{*this};

protected:
    void Start() override;
    void Update() override;
    void PlayerRevive() override;
    Vec2 PreyPosition() override { return PositionOrRandom(NearestLivePlayerOrWander()); }
};

// The jumper: a chaser that, where its way ends, hops over a single wall or block.
class Enemy8WLan final : public Enemy7WLan {
private:
    static constexpr float kRiseSeconds = 0.2f;

    void Update() override;
    void PlayerRevive() override;
    void EventSkeletonStart(const std::string& name) override;
    void Animation_Complete() override { leap.Finish(); }

    void TryJump();
    void Fly();

    Leap leap{*this, kRiseSeconds};
    // From the animation's "jump" until it lands.
    bool isStartJumpMove = false;
};

}  // namespace frostrow::WLanKorvel
