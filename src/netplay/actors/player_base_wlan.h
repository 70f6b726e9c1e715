#pragma once

#include <string>

#include "engine/anim/rig.h"
#include "engine/net/remote.h"
#include "engine/physics/collider.h"
#include "play/rules/death_beat.h"
#include "play/rules/direction.h"
#include "play/rules/player_rules.h"

namespace frostrow::WLanKorvel {

// The state of a networked character, and how it comes to be seen on every device. The owning copy
// decides; the others only show. Unless said otherwise, these are for the owning copy to call.
class PlayerBaseWlan : public NetworkBehaviour {
public:
    // Sends the animation of the current action and facing.
    void AnimPlayer();

    // A player who has won or died takes no notice of these four.
    void UseShield();
    void BreakingShield();
    void UseSpeed();
    void TimeUpSpeed();

    // On every copy.
    void Victory();
    void Death();
    virtual void Revive();

    Ref<Rig> skelectionAnimation;
    Ref<Collider> collider;
    Ref<Object> shield;
    // Every copy plays it as the player is marked dead.
    Ref<DeathBeat> deathBeat;
    // The centre of the cell that the character glides to.
    Ref<Object> movePoint;

    // In cells a second.
    float moveSpeed = kNormalSpeed;
    Direction direction = Direction::dir_Down;
    PlayerAction action = PlayerAction::idle;
    // A new step may begin.
    bool canMove = true;
    bool haveShield = false;

protected:
    // A shield that ends by itself after that time, unless an enemy breaks it first.
    void UseShieldFor(float seconds);

private:
    static constexpr std::string_view kClass = "WLanKorvel.PlayerBaseWlan";
    static constexpr float kNormalSpeed = 3.5f;

    static bool IsSoundSpeed(float speed, bool fromServer);
    bool IsSoundAnimation(const std::string& name, bool loop, float time) const;

    void SetShield(bool active);
    void SetBoosted(bool boosted);
    void Animation_Complete();

    void OnSetAnimation(const std::string& name, bool loop, float time);
    void OnActiveShield(bool active) { shield->SetActive(active); }
    void OnChangeSpeed(float speed, bool fromServer);

    Rpc<std::string, bool, float> RpcSetAnimation{
        this, kClass, "RpcSetAnimation", &PlayerBaseWlan::OnSetAnimation, &PlayerBaseWlan::IsSoundAnimation};
    Rpc<bool> RpcActiveShield{this, kClass, "RpcActiveShield", &PlayerBaseWlan::OnActiveShield};
    Rpc<float, bool> RpcChangeSpeed{this, kClass, "RpcChangeSpeed", &PlayerBaseWlan::OnChangeSpeed,
                                    IsSoundSpeed};
    Cmd<std::string, bool, float> CmdSetAnimation{this, kClass, "CmdSetAnimation", RpcSetAnimation};
    Cmd<bool> CmdActiveShield{this, kClass, "CmdActiveShield", RpcActiveShield};
    Cmd<float, bool> CmdChangeSpeed{this, kClass, "CmdChangeSpeed", RpcChangeSpeed};

    // The time scale of walking.
    float timeAnimMoving = PlayerRules::kBoostedWalkPace;
    SequenceHandle shieldTimer;
    bool speedRanOutWhileDead = false;
    // The rig has been lowered into the winning pose.
    bool isSet = false;
};

}  // namespace frostrow::WLanKorvel
