#include "play/actors/player_base.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "play/level/controll_ui_setting.h"
#include "play/level/level_manager.h"

namespace frostrow::Tundrel {

using namespace PlayerRules;

namespace {

// How long the ice button stays closed after the animation.
constexpr float kRestAfterBuild = 0.5f;
constexpr float kRestAfterBreak = 0.7f;

}  // namespace

void PlayerBase::Start() {
    movePoint->Detach();
    startPort = Owner().LocalPosition();
    speedDefault = moveSpeed;
}

void PlayerBase::AnimPlayer() {
    const Animation shown = AnimationOf(action, direction, timeAnimMoving);
    skelectionAnimation->PlayUnlessCurrent(shown.name, shown.loop, shown.speed,
                                           [this] { Animation_Complete(); });
}

void PlayerBase::Animation_Complete() {
    if (!IsWorkingIce(action)) return;
    After(action == Action::create_Ice ? kRestAfterBuild : kRestAfterBreak, [] { AllowIceButton(true); });
    canMove = true;
    action = Action::idle;
    // Or a request in the very next frame would find its animation current, and wait for its end for ever.
    AnimPlayer();
}

void PlayerBase::AllowIceButton(bool allowed) { ControllUISetting::Instance().canClick = allowed; }

void PlayerBase::SetShield(bool on) {
    if (IsOutOfPlay(action)) return;
    haveShield = on;
    LevelManager::Instance().playerHaveShield = on;
    timeShield->SetActive(on);
    shield->SetActive(on);
}

Sequence PlayerBase::TimeUpShield() {
    co_await Seconds(GameData::TimeShield());
    BreakingShield();
}

void PlayerBase::UseSpeed() {
    if (IsOutOfPlay(action)) return;
    SetPace(kBoostedSpeed, kBoostedWalkPace);
    timeSpeed->SetActive(true);
    LevelManager::Instance().playerhaveSpeed = true;
}

void PlayerBase::TimeUpSpeed() {
    if (IsOutOfPlay(action)) return;
    SetPace(speedDefault, kWalkPace);
    LevelManager::Instance().playerhaveSpeed = false;
}

void PlayerBase::SetPace(float speed, float walkPace) {
    moveSpeed = speed;
    timeAnimMoving = walkPace;
    // Passing through idle sets the walk anew, at its new pace.
    for (const Action shown : {Action::idle, Action::move}) {
        action = shown;
        AnimPlayer();
    }
    canMove = true;
    AllowIceButton(true);
}

void PlayerBase::Victory() {
    canMove = false;
    action = Action::win;
    PlaySound("Smile");
    boxCollider->SetEnabled(false);
    if (LevelManager* level = LevelManager::Existing()) level->isVictory = true;
}

void PlayerBase::Death() {
    // A local level is played alone, so its play stands still for the beat.
    if (deathBeat) deathBeat->Play(true);
    canMove = false;
    action = Action::die;
    LevelManager::Instance().False();
    PlaySound("die");
}

void PlayerBase::Revive() {
    direction = Direction::dir_Down;
    action = Action::idle;
    canMove = true;
    AllowIceButton(true);
}

}  // namespace frostrow::Tundrel
