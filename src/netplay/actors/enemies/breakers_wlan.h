#pragma once

#include <array>

#include "netplay/actors/enemies/enemy_base_wlan.h"

// Chasers that break the ice in their way. The server says when; each device breaks its own blocks.
namespace frostrow::WLanKorvel {

// The block breaker: cracks and then shatters one block beside it, on the player's side if it can.
class Enemy3WLan final : public EnemyBaseWLan {
public:
    static constexpr std::string_view kClass = "WLanKorvel.Enemy3WLan";

    Rpc<float, float> RpcDestroySync{this, kClass, "RpcDestroySync", &Enemy3WLan::DestroyInClient,
                                     InPlayArea};

    LayerMask wall;
    // This close on both axes counts as being there.
    float delta = 0.3f;

private:
    void Start() override;
    void Update() override;
    void PlayerRevive() override;
    void AnimDestroyIce() override { ShowBreaking("_2"); }
    void EventSkeletonStart(const std::string& name) override;

    void SetMove3();
    void FindActionDestroy();
    int FindIceDirect();
    std::array<Direction, 4> SidesToward(Vec2 prey) const;
    bool IsAt(Vec2 point) const;
    void DestroyIce2(Vec2 cell);
    void DestroyInClient(float x, float y);
    void CheckMoveOke();
    Sequence WanderOff();

    // Where it was heading when it last moved.
    Vec2 oldTarget;
    // The cell of the block that it pecks at. The block itself may be back in the pool by then.
    std::optional<Vec2> iceCell;
    // It has made its choice at this stop, and makes no other until it has moved.
    bool isFind = false;
};

// The ring breaker: wherever it stops, it bursts all the ice around it.
class Enemy6Wlan final : public EnemyBaseWLan {
public:
    static constexpr std::string_view kClass = "WLanKorvel.Enemy6Wlan";

    Rpc<> RpcSetActiveCheck{this, kClass, "RpcSetActiveCheck", &Enemy6Wlan::OnSetActiveCheck};

    // A child that is switched off and carries an Enemy6DestroyIce.
    Ref<Object> checkIce;

private:
    void Start() override;
    void Update() override;
    void PlayerRevive() override;
    void AnimDestroyIce() override { ShowBreaking("_5"); }

    Sequence Enemy6DestroyIce();
    void OnSetActiveCheck() { checkIce->SetActive(true); }
};

// The row breaker: rams the block ahead, or one beside it, and the whole row goes.
class Enemy11WLan final : public EnemyBaseWLan {
public:
    LayerMask wall;

private:
    void Start() override;
    void Update() override;
    void PlayerRevive() override;
    void AnimDestroyIce() override { ShowBreaking("_4"); }
    Vec2 PreyPosition() override { return PositionOrRandom(NearestLivePlayerOrWander()); }

    void SetMove();
    void FindIce();
    void DestoyIce();
};

}  // namespace frostrow::WLanKorvel
