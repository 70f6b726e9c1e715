#include "play/rules/enemy/shift.h"

#include "engine/path/path_graph.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

constexpr float kWalkerTimeScale = 1.3f;
constexpr float kHunterTimeScale = 1.2f;
constexpr float kLaterStallSeconds = 0.1f;

}  // namespace

void Shift::IntoHunter() {
    findPlayer = true;
    enemy.speed = 0;
    enemy.follower->speed = 0;
    enemy.follower->SetEnabled(true);
    // Left behind, the marker would stop rows of ice on an empty cell.
    enemy.poin->SetActive(false);
    enemy.SetAnimation("bienhinh_mochoa", Loop::No, 1);
}

void Shift::IntoWalker() {
    findPlayer = false;
    enemy.speed = 0;
    enemy.follower->SetEnabled(false);
    // A walk that began between two centres would graze the walls from then on.
    enemy.SetMarker(PathGraph::CentreOf(enemy.self.Position()));
    enemy.poin->SetActive(true);
    enemy.SetAnimation("bienhinh_mathoa", Loop::No, 1);
}

void Shift::Release(float walkSpeed, float huntSpeed) {
    enemy.speed = walkSpeed;
    enemy.follower->speed = huntSpeed;
}

void Shift::ShowWalker() { enemy.SetAnimationMoveString("di_cham", Loop::Yes, kWalkerTimeScale); }

bool Shift::SetAnim() {
    enemy.Face(enemy.follower->Velocity());
    enemy.SetAnimationMoveString("di_nhanh", Loop::Yes, kHunterTimeScale);
    if (!enemy.IsStanding()) return false;

    time -= Time::Delta();
    if (time > 0) return false;
    time = kLaterStallSeconds;
    return true;
}

}  // namespace frostrow
