/*
 * Steers the follower each frame toward the prey or, after a standstill, to random points until
 * the wander is over and the chase resumes.
 */
#include "play/rules/enemy/stalk.h"

namespace frostrow {

void Stalk::MoveEnemy7() {
    GiveUpIfStuck();
    if (!enemy.moveRandom) {
        enemy.Chase();
    } else if (enemy.IsStanding()) {
        enemy.Stray();
    }
    enemy.SetDirectiomAstar();
    enemy.AnimEnemy();
}

void Stalk::GiveUpIfStuck() {
    if (enemy.IsStanding() && !enemy.moveRandom) enemy.self.StartSequence(MoveRandom());
}

Sequence Stalk::MoveRandom() {
    co_await enemy.Wander(time);
    enemy.Chase();
}

}  // namespace frostrow
