/*
 * Walks the player's character over the grid and turns its buttons and collisions into ice work,
 * death or revival. Each frame it closes in on a marker, movePoint, and only when it stands
 * exactly there can the steering put the marker on another cell. It shares action and canMove with
 * PlayerBase: ice work sets them here, and PlayerBase gives them back when the animation ends.
 */
#include "play/actors/character_movement.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/ports/device.h"
#include "engine/scene/time.h"
#include "play/level/level_manager.h"
#include "play/rules/ice.h"
#include "services/facade/sdk.h"

namespace frostrow::Tundrel {

using namespace PlayerRules;

void CharacterMovement::Awake() {
    steering = Steering(LevelEngine::Local, SDK::ApiInfor().timeButton, SDK::ApiInfor().timeJoystic);
}

void CharacterMovement::OnEnable() {
    Listen(*this, EventID::Victory, &PlayerBase::Victory);
    Listen(*this, EventID::CAIceClick, &CharacterMovement::CAIce);
    Listen(*this, EventID::Revive, &CharacterMovement::Revive);
    Listen(*this, EventID::ShieldClick, &PlayerBase::UseShield);
    Listen(*this, EventID::SpeedClick, &PlayerBase::UseSpeed);
    Listen(*this, EventID::ShieldEnd, &PlayerBase::BreakingShield);
    Listen(*this, EventID::SpeedEnd, &PlayerBase::TimeUpSpeed);
}

void CharacterMovement::Update() {
    const Controls controls = Controls::Read(joystick.Get());
    Move(controls);
    SetDirection(controls);
}

void CharacterMovement::Move(const Controls& controls) {
    if (action == Action::die) return;
    SetPosition(MoveTowards(Position(), movePoint->Position(), moveSpeed * Time::Delta()));
    skelectionAnimation->ghostTrail = moveSpeed > kTrailSpeed;

    // IsOnMarker compares for equality, so MoveTowards has to end exactly on its target; a near
    // miss would leave the character without a next step.
    if (IsOnMarker() && canMove) {
        const auto [marker, walks] =
            steering.Decide(controls, Position(), direction, action, whatStopsMovement);
        movePoint->SetPosition(marker);
        if (walks) action = Action::move;
        if (controls.iceKey) CAIce();
    }
    // Asked again because the marker may just have moved on: then the walk goes on, and only a
    // character that was given no new cell falls back to idle.
    if (IsOnMarker() && IsFree(action)) action = Action::idle;
}

void CharacterMovement::SetDirection(const Controls& controls) {
    AnimPlayer();
    if (canMove) direction = Steering::Face(controls, Position(), movePoint->Position(), direction);
}

void CharacterMovement::CAIce() {
    LevelManager* level = LevelManager::Existing();
    if (!IsFree(action) || !level || !level->iceCheckCollision) return;

    // Counted from the marker, not from the character: a click halfway from (2,0) to (3,0), facing
    // right, works on (4,0).
    level->iceCheckCollision->SetPosition(movePoint->Position() + Step(direction));
    const std::optional<Action> work = IceActionAt(level->iceCheckCollision->Position());
    if (!work) return;

    action = *work;
    // Holds the character and its facing until Animation_Complete, while the button stays closed
    // 0.5 or 0.7 seconds longer.
    canMove = false;
    AllowIceButton(false);
    const bool builds = action == Action::create_Ice;
    After(builds ? kBuildDelay : kBreakDelay, [level, builds, way = direction] {
        if (builds) {
            level->CreateIce(*level->iceCheckCollision, way);
        } else {
            level->DestroyIce(*level->iceCheckCollision, way);
        }
    });
}

void CharacterMovement::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::kEnemy)) TouchEnemy();
    if (Ice* block = Ice::Of(&other)) block->Vanish();
}

void CharacterMovement::TouchEnemy() {
    if (haveShield) return BreakingShield();
    // With the collider off, no second enemy can touch the dead character; a shielded one returns
    // above and keeps its collider.
    boxCollider->SetEnabled(false);
    Death();
    if (GameData::Vibration()) Use<Device>().Vibrate();
}

void CharacterMovement::Revive() {
    Owner().SetLocalPosition(startPort);
    // The marker is detached from the character and does not come along. Left behind, it would
    // draw the character back to where it died.
    movePoint->SetPosition(Position());
    boxCollider->SetEnabled(true);
    PlayerBase::Revive();
}

}  // namespace frostrow::Tundrel
