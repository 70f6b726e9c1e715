#include "netplay/actors/player_base_wlan.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "netplay/actors/animation_relay.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/level/level_manager_base.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr Vec2 kWinningPoseOffset{0, -0.06f};
// Walking toward the player is shown a little slower than walking the other ways.
constexpr float kSlowerWalkDown = 0.2f;

}  // namespace

using PlayerRules::IsOutOfPlay;

void PlayerBaseWlan::AnimPlayer() {
    if (action == PlayerAction::win && !std::exchange(isSet, true)) {
        Object& body = skelectionAnimation->Owner();
        body.SetLocalPosition(body.LocalPosition() + kWinningPoseOffset);
    }
    auto [name, loop, speed] = PlayerRules::AnimationOf(action, direction, timeAnimMoving);
    if (action == PlayerAction::move && direction == Direction::dir_Down) speed -= kSlowerWalkDown;
    CmdSetAnimation(name, loop == Loop::Yes, speed);
}

void PlayerBaseWlan::UseShield() {
    if (!IsOutOfPlay(action)) SetShield(true);
}

void PlayerBaseWlan::UseShieldFor(float seconds) {
    SetShield(true);
    shieldTimer = After(seconds, [this] { SetShield(false); });
}

void PlayerBaseWlan::BreakingShield() {
    if (!IsOutOfPlay(action)) SetShield(false);
}

void PlayerBaseWlan::SetShield(bool active) {
    shieldTimer.Stop();
    haveShield = active;
    LevelManagerBase::Current().playerHaveShield = active;
    UIControllerWLan::Instance().timeShield->SetActive(active);
    CmdActiveShield(active);
}

void PlayerBaseWlan::UseSpeed() {
    if (IsOutOfPlay(action)) return;
    SetBoosted(true);
    UIControllerWLan::Instance().timeSpeed->SetActive(true);
}

void PlayerBaseWlan::TimeUpSpeed() {
    speedRanOutWhileDead = action == PlayerAction::die;
    if (!IsOutOfPlay(action)) SetBoosted(false);
}

void PlayerBaseWlan::SetBoosted(bool boosted) {
    CmdChangeSpeed(boosted ? PlayerRules::kBoostedSpeed : kNormalSpeed, IsServer());
    timeAnimMoving = boosted ? PlayerRules::kBoostedWalkPace : PlayerRules::kWalkPace;
    // A copy ignores the animation that it already shows, so the new pace needs another one in between.
    for (const PlayerAction shown : {PlayerAction::idle, PlayerAction::move}) {
        action = shown;
        AnimPlayer();
    }
    skelectionAnimation->ghostTrail = false;
    canMove = true;
    LevelManagerBase::Current().playerhaveSpeed = boosted;
}

void PlayerBaseWlan::Victory() {
    canMove = false;
    action = PlayerAction::win;
    PlaySound("Smile");
    collider->SetEnabled(false);
    LevelManagerBase::Current().isVictory = true;
}

void PlayerBaseWlan::Death() {
    action = PlayerAction::die;
    canMove = false;
    LevelManagerBase::Current().False();
    PlaySound("die");
    PostEvent(*this, EventID::Die);
}

void PlayerBaseWlan::Revive() {
    direction = Direction::dir_Down;
    action = PlayerAction::idle;
    canMove = true;
    if (speedRanOutWhileDead) TimeUpSpeed();
}

void PlayerBaseWlan::Animation_Complete() {
    if (!PlayerRules::IsWorkingIce(action)) return;
    canMove = true;
    action = PlayerAction::idle;
    // Without this, an ice request in the very next frame would ask for the animation that has just
    // ended, which would be ignored and so never complete.
    if (IsLocalPlayer()) AnimPlayer();
}

bool PlayerBaseWlan::IsSoundSpeed(float speed, bool /*fromServer*/) {
    return speed > 0 && speed <= PlayerRules::kBoostedSpeed;
}

bool PlayerBaseWlan::IsSoundAnimation(const std::string& name, bool /*loop*/, float time) const {
    return CanPlay(*skelectionAnimation, name, time);
}

void PlayerBaseWlan::OnSetAnimation(const std::string& name, bool loop, float time) {
    skelectionAnimation->PlayUnlessCurrent(name, Loop{loop}, time, [this] { Animation_Complete(); });
}

// The sender's own copy is on the side that the flag names, and its copy on the other device is not.
void PlayerBaseWlan::OnChangeSpeed(float speed, bool fromServer) {
    if (IsLocalPlayer() == (fromServer == IsServer())) moveSpeed = speed;
}

}  // namespace frostrow::WLanKorvel
