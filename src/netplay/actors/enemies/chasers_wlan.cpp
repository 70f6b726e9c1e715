/*
 * Runs a chaser and a jumper on the server's copy alone. The jumper keeps the chaser's start but
 * replaces its frame step with a choice by `action`: standing still while moving leads to a try at
 * a jump, jumping leads to flight, and all else to a new chase unless `moveRandom` is set.
 */
#include "netplay/actors/enemies/chasers_wlan.h"

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kLandingDistance = 0.1f;

}  // namespace

void Enemy7WLan::Start() {
    if (!IsServer()) return;
    StartFollowing("Target");
    Chase();
}

void Enemy7WLan::Update() {
    if (!IsServer()) return;
    ScanOnce();
    stalk.MoveEnemy7();
}

void Enemy7WLan::PlayerRevive() {
    EnemyBaseWLan::PlayerRevive();
    ResumeFollowing();
}

void Enemy8WLan::Update() {
    if (!IsServer() || Time::Scale() == 0) return;
    ScanOnce();
    if (action == ActionEnemy::move && IsStanding()) {
        TryJump();
    } else if (action == ActionEnemy::jump) {
        Fly();
    } else {
        Log::Debug("Move7");
        if (!moveRandom) {
            Log::Debug("Move8");
            Chase();
        }
    }
    SetDirectiomAstar();
    AnimEnemy();
}

void Enemy8WLan::TryJump() {
    Log::Debug("Move1");
    Log::Debug("Move2");
    if (leap.canJump()) {
        leap.Jump();
        Log::Debug("Move3");
    } else {
        if (!leap.JumpRandom()) stalk.GiveUpIfStuck();
        Log::Debug("Move4");
    }
}

void Enemy8WLan::Fly() {
    Log::Debug("Move5");
    // The jump action alone does not move the body: flight waits for the animation's "jump" event
    // to set the flag. Clearing it on landing makes the next jump wait for its own event.
    if (!isStartJumpMove || !leap.Fly(kLandingDistance)) return;
    Log::Debug("Move6");
    isStartJumpMove = false;
}

void Enemy8WLan::EventSkeletonStart(const std::string& name) {
    if (name == "jump") isStartJumpMove = true;
}

void Enemy8WLan::PlayerRevive() {
    leap.Cancel();
    Enemy7WLan::PlayerRevive();
}

}  // namespace frostrow::WLanKorvel
