/*
 * Runs two chasers: enemy7 leaves its steps to stalk, and Enemy8 puts a leap before them, checking
 * for being stuck only when neither kind of jump comes about.
 */
#include "play/actors/enemies/chasers.h"

#include "engine/scene/time.h"

namespace frostrow::Tundrel {
namespace {

constexpr float kLandingDistance = 0.3f;

}  // namespace

void enemy7::Start() {
    StartFollowing("Target");
    Chase();
}

void enemy7::PlayerRevive() {
    EnemyBase::PlayerRevive();
    ResumeFollowing();
}

void Enemy8::Update() {
    // Any other scale stops it, slow motion as well as a pause.
    if (Time::Scale() == 1) Move();
}

void Enemy8::Move() {
    if (action == ActionEnemy::jump) {
        leap.Fly(kLandingDistance);
    } else if (!IsStanding()) {
        Chase();
    } else if (leap.canJump()) {
        leap.Jump();
    } else if (!leap.JumpRandom()) {
        stalk.GiveUpIfStuck();
    }
    SetDirectiomAstar();
    AnimEnemy();
}

void Enemy8::PlayerRevive() {
    // Cancelled first, so that following does not resume in the middle of a jump.
    leap.Cancel();
    enemy7::PlayerRevive();
    Chase();
}

}  // namespace frostrow::Tundrel
