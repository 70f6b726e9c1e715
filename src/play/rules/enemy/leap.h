#pragma once

#include <optional>

#include "play/rules/enemy/enemy_core.h"

namespace frostrow {

// The jumper's hop over one blocked cell onto the free one behind it. It lasts one cycle of its animation.
class Leap {
public:
    // The body is drawn above what it crosses from `riseSeconds` after the crouch.
    Leap(EnemyCore& enemy, float riseSeconds) : enemy(enemy), riseSeconds(riseSeconds) {}

    // Whether it could jump the way that it faces.
    bool canJump() const { return IsOpen(enemy.direction); }
    // Jumps that way.
    void Jump();
    // Jumps one of the ways that it can, each as likely. False when there is none.
    bool JumpRandom();
    // One frame of the flight. True once it is that close to its cell.
    bool Fly(float landingDistance);
    // For the end of an animation's cycle: a jump under way gives way to the chase.
    void Finish();
    // Drops a jump under way.
    void Cancel();

private:
    bool IsOpen(Direction way) const;
    std::optional<Direction> FindDirectionEnemy8() const;
    Sequence StartJump();

    EnemyCore& enemy;
    float riseSeconds;
    // Of the flight: 0 during the crouch, and once the follower has taken over.
    float speedEnemy = 0;
    SequenceHandle takeOff;
};

}  // namespace frostrow
