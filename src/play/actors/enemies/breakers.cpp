/*
 * Drives the enemies that stop to break ice when their way to the player ends. The aiming ones
 * give StepAsBreaker two callbacks, one to break and one to look for ice, while Enemy6 watches for
 * its own standstill. A break begins with BeginBreaking and takes effect after a delay, and the
 * aiming ones fix its cell at the start.
 */
#include "play/actors/enemies/breakers.h"

#include "play/level/level_manager.h"
#include "play/rules/enemy/ice_breaking.h"
#include "play/rules/layers.h"

namespace frostrow::Tundrel {
namespace {

constexpr float kPeckSeconds = 0.8f;
constexpr float kPeckRecovery = 2;
constexpr float kRamSeconds = 1.1f;
constexpr float kRingSeconds = 1.2f;

}  // namespace

void AimingBreaker::Start() {
    StartFollowing();
    Chase();
    StartSequence(ActionMove());
}

void AimingBreaker::Update() {
    SetMove();
    AnimEnemy();
    // Renewed every frame, except while moveRandom is set, as it would cut the detour short.
    if (!moveRandom) Chase();
}

void AimingBreaker::SetMove() {
    StepAsBreaker(
        *this, [this] { DestoyIce(); }, [this] { FindIce(); });
}

void AimingBreaker::FindIce() { TurnToIce(*this, wall); }

void AimingBreaker::PlayerRevive() {
    EnemyBase::PlayerRevive();
    follower->speed = kBreakerSpeed;
    ResumeFollowing();
}

void Enemy3::FindIce() {
    AimingBreaker::FindIce();
    // Having turned, it strikes in the same call if the marker's cell is blocked, without waiting
    // for another step.
    if (Probe(Marker(), whatStopsMovement)) DestoyIce();
}

void Enemy3::DestoyIce() {
    BeginBreaking();
    // The last break's check would take this one's standstill for being stuck.
    recovery.Stop();
    After(kPeckSeconds, [this, cell = Marker()] {
        ShatterIceAt(cell, whatStopsMovement);
        CheckMoveOke();
    });
}

void Enemy3::CheckMoveOke() {
    // Falls 0.8 + 2 = 2.8 seconds after the break began; an enemy that has left its place by then
    // is not touched.
    recovery = After(kPeckRecovery, [this] {
        if (IsStanding()) action = ActionEnemy::move;
    });
}

void Enemy12::DestoyIce() {
    BeginBreaking();
    After(kRamSeconds,
          [cell = Marker(), way = direction] { LevelManager::Instance().rows->Break(cell, way); });
}

void Enemy6::Start() {
    StartFollowing();
    follower->SetTarget(player);
    StartSequence(ActionMove());
}

void Enemy6::Update() {
    SetDirectiomAstar();
    if (IsStanding() && action == ActionEnemy::move) {
        BeginBreaking();
        After(kRingSeconds, [this] { checkIce->SetActive(true); });
    }
    AnimEnemy();
}

void Enemy6::PlayerRevive() {
    EnemyBase::PlayerRevive();
    ResumeFollowing();
}

}  // namespace frostrow::Tundrel
