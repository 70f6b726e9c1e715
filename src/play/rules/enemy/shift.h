#pragma once

#include "play/rules/enemy/enemy_core.h"

namespace frostrow {

// The shifter's two forms. A change stops it, by a `speed` of 0, until its animation has completed.
class Shift {
public:
    static constexpr float kFormSeconds = 10;

    explicit Shift(EnemyCore& enemy) : enemy(enemy) {}

    void IntoHunter();
    void IntoWalker();
    // Ends a change.
    void Release(float walkSpeed, float huntSpeed);
    bool IsChanging() const { return enemy.speed == 0; }
    // From the beginning of the change into the hunter to that of the change back.
    bool IsHunter() const { return findPlayer; }

    void ShowWalker();
    // One frame of the hunter. True when it has stood long enough to try somewhere else.
    bool SetAnim();

private:
    EnemyCore& enemy;
    bool findPlayer = false;
    // The seconds of standing that are left; moving does not give them back.
    float time = 0.2f;
};

}  // namespace frostrow
