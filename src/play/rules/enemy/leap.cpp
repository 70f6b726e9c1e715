/*
 * Carries a jumper from its crouch to the chase after the landing. Jump sets the marker two cells
 * ahead, switches the follower off and starts the take-off sequence; Fly then moves the body
 * toward that marker at speedEnemy, which stays 0 until the crouch is over. Finish hands the enemy
 * back to the follower.
 */
#include "play/rules/enemy/leap.h"

#include "engine/base/random.h"
#include "engine/scene/log.h"
#include "play/rules/layers.h"

namespace frostrow {
namespace {

constexpr float kJumpCells = 2;
constexpr float kCrouchSeconds = 0.3f;
// Lets the follower get going before its standstill calls for the next jump.
constexpr float kRecoverSeconds = 0.04f;
constexpr std::array kSearchOrder{Direction::dir_Left, Direction::dir_Up, Direction::dir_Down,
                                  Direction::dir_Right};

}  // namespace

bool Leap::IsOpen(Direction way) const {
    const Vec2 here = enemy.self.Position();
    // A jump needs something to cross. From (3, 2) to the right, (4, 2) must be blocked and (5, 2)
    // free.
    return Probe(here + Step(way), enemy.whatStopsMovement) &&
           !Probe(here + Step(way) * kJumpCells, enemy.whatStopsMovement);
}

std::optional<Direction> Leap::FindDirectionEnemy8() const {
    std::vector<Direction> open;
    for (const Direction way : kSearchOrder) {
        if (!IsOpen(way)) continue;
        if (way == Direction::dir_Left) Log::Debug("1");
        open.push_back(way);
    }
    if (open.empty()) return std::nullopt;
    return Random::Shared().Pick(open);
}

bool Leap::JumpRandom() {
    const std::optional<Direction> way = FindDirectionEnemy8();
    if (!way) return false;
    enemy.direction = *way;
    Jump();
    return true;
}

void Leap::Jump() {
    enemy.SetMarker(enemy.self.Position() + Step(enemy.direction) * kJumpCells);
    enemy.follower->SetEnabled(false);
    enemy.action = ActionEnemy::jump;
    takeOff = enemy.self.StartSequence(StartJump());
}

Sequence Leap::StartJump() {
    co_await Seconds(kCrouchSeconds);
    speedEnemy = enemy.speed;
    co_await Seconds(riseSeconds);
    enemy.skelectionAnimation->sortingOrder = Order::kAirborne;
}

bool Leap::Fly(float landingDistance) {
    enemy.ApproachMarker(speedEnemy);
    if (Distance(enemy.self.Position(), enemy.Marker()) > landingDistance) return false;
    enemy.skelectionAnimation->sortingOrder = Order::kActor;
    return true;
}

void Leap::Finish() {
    // Other animations end too, and their ends must not restart the chase.
    if (enemy.action != ActionEnemy::jump) return;
    // Stopped first, since a take-off still waiting would set the speed or raise the drawing order
    // after the landing.
    Cancel();
    enemy.follower->SetEnabled(true);
    enemy.Chase();
    enemy.self.After(kRecoverSeconds, [this] { enemy.action = ActionEnemy::move; });
}

// Leaves the action and the follower as Jump set them; restoring both is up to the caller, as in
// Finish.
void Leap::Cancel() {
    takeOff.Stop();
    speedEnemy = 0;
    enemy.skelectionAnimation->sortingOrder = Order::kActor;
}

}  // namespace frostrow
