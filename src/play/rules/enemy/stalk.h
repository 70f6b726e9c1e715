#pragma once

#include "play/rules/enemy/enemy_core.h"

namespace frostrow {

// The chaser's pursuit: after the player while there is a way, and aimless for a while when there is none.
class Stalk {
public:
    explicit Stalk(EnemyCore& enemy) : enemy(enemy) {}

    // One frame.
    void MoveEnemy7();
    // Gives up the chase for `time`, unless it is moving or has given up already.
    void GiveUpIfStuck();

    // In seconds.
    float time = 4;

private:
    Sequence MoveRandom();

    EnemyCore& enemy;
};

}  // namespace frostrow
