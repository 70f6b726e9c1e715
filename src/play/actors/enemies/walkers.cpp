/*
 * Moves the enemies that wander from cell to cell, three of them with a second behaviour on top: a
 * timed hunt, a charge or a spell underground. They share the step in MoveRandom and run it only
 * in the phases that allow it. Each Start calls Enemy1::Start first, since that makes the marker
 * and draws the first direction.
 */
#include "play/actors/enemies/walkers.h"

#include "core/events/event_dispatcher.h"
#include "play/rules/layers.h"

namespace frostrow::Tundrel {
namespace {

constexpr float kShifterWalkSpeed = 1;
constexpr float kShifterHuntSpeed = 3.5f;
constexpr float kRollSpeed = 3.5f;
constexpr float kSpeedAfterRoll = 1.5f;
constexpr float kSinkSeconds = 2;
constexpr float kUndergroundSeconds = 1.3f;

}  // namespace

void Enemy1::Start() {
    CreatePoin();
    directionValue = FindDirection();
}

void Enemy1::Update() {
    MoveRandom();
    SetDirection();
    ShowWalkOrWait();
}

void Enemy1::MoveRandom() {
    ApproachMarker(speed);
    // A refused step only draws a new direction, which is tried in the next frame; the marker is
    // still reached then, so this repeats until a step succeeds.
    if (IsOnMarker() && !TryStep(directionValue)) directionValue = FindDirection();
}

void Enemy4::OnEnable() {
    Enemy1::OnEnable();
    Listen(*this, EventID::DestroyIceComplete, [this] { Chase(); });
}

void Enemy4::Start() {
    Enemy1::Start();
    anchor = Object::Create("anchor");
    StartSequence(TimeFindPlayerEnemy4(Shift::kFormSeconds));
}

void Enemy4::Update() {
    SetDirection();
    if (shift.IsChanging()) return;

    if (shift.IsHunter()) {
        // A hunter is moved by its follower, so this only changes the target.
        if (shift.SetAnim()) FollowRandomPoint();
    } else {
        MoveRandom();
        shift.ShowWalker();
    }
}

Sequence Enemy4::TimeFindPlayerEnemy4(float time) {
    for (;;) {
        // The wait starts with the change itself, so the time that the change takes is part of
        // each form's share.
        co_await Seconds(time);
        shift.IntoHunter();
        co_await Seconds(time);
        shift.IntoWalker();
    }
}

void Enemy4::Animation_Complete() {
    // Does not ask which form was taken: Release gets both speeds, and the player replaces the
    // anchor as target either way.
    shift.Release(kShifterWalkSpeed, kShifterHuntSpeed);
    follower->SetTarget(player);
}

void Enemy4::OnTriggerEnter(Collider& other) {
    // After a touch it makes for a random point instead of staying on the player.
    if (other.HasTag(Tag::kPlayer)) FollowRandomPoint();
    Enemy1::OnTriggerEnter(other);
}

void Enemy4::FollowRandomPoint() {
    anchor->SetPosition(PickRandomPoint());
    follower->SetTarget(anchor);
}

void Enemy5::Start() {
    Enemy1::Start();
    action = ActionEnemy::move;
}

void Enemy5::Update() {
    if (action == ActionEnemy::move) {
        SetDirection();
        MoveRandom();
        SetAnimationMove();
        if (charge.Watch(PreyPosition())) speed = kRollSpeed;
    } else if (action == ActionEnemy::attack && charge.Attack()) {
        speed = kSpeedAfterRoll;
    } else if (action == ActionEnemy::idle) {
        // Shut in on every side, it asks for a way in every frame, as the walker does.
        MoveRandom();
        ShowWalkOrWait();
    }
}

void Enemy5::OnTriggerEnter(Collider& other) {
    charge.StopBefore(other);
    Enemy1::OnTriggerEnter(other);
}

void Enemy9::Start() {
    Enemy1::Start();
    action = ActionEnemy::move;
    StartSequence(NewTranform());
}

void Enemy9::Update() {
    if (action != ActionEnemy::move) return;
    SetDirection();
    MoveRandom();
    AnimEnemy();
}

Sequence Enemy9::NewTranform() {
    Collider& collider = *Owner().Get<Collider>();
    for (;;) {
        burrow.NewPost();
        co_await Seconds(Burrow::kWalkSeconds);
        burrow.Sink();

        // The collider stays on for the 2 seconds of sinking, so a touch still counts then. It is
        // off for the next 1.3, and on again from the moment of surfacing, before the walk
        // resumes.
        co_await Seconds(kSinkSeconds);
        collider.SetEnabled(false);
        co_await Seconds(kUndergroundSeconds);
        burrow.Surface();
        collider.SetEnabled(true);

        co_await Seconds(Burrow::kSurfaceSeconds);
        action = ActionEnemy::move;
    }
}

}  // namespace frostrow::Tundrel
