/*
 * Moves the burrower under the maze: NewPost draws a cell that Surface uses later, and FinPlayer
 * delays the targeting.
 */
#include "play/rules/enemy/burrow.h"

#include "play/rules/grid.h"

namespace frostrow {
namespace {

constexpr float kTargetDelay = 2;

}  // namespace

void Burrow::NewPost() { newPost = DrawFreeCell(area, enemy.whatStopsMovement); }

void Burrow::Sink() {
    enemy.action = ActionEnemy::inGroud;
    enemy.SetAnimation("don_tho", Loop::No, 1);
}

void Burrow::Surface() {
    // The marker goes first, since the position is then taken from it.
    enemy.SetMarker(newPost.value_or(enemy.Marker()));
    enemy.self.SetPosition(enemy.Marker());
    enemy.SetAnimation("chui_len", Loop::No, 1);
}

Sequence Burrow::FinPlayer() {
    // Once set, there is no second wait.
    if (targetPlayer) co_return;
    co_await Seconds(kTargetDelay);
    targetPlayer = true;
}

}  // namespace frostrow
