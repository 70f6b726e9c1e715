#pragma once

#include "play/rules/enemy/enemy_core.h"

namespace frostrow {

// The roller's attack. A point runs from its marker toward a player in its row or column, a cell a frame;
// if the player is the first thing that it meets, the roller rolls that way as far as it can.
class Charge {
public:
    explicit Charge(EnemyCore& enemy) : enemy(enemy) {}

    // One frame of a walking roller. True when the charge begins: `action` is then `attack`.
    bool Watch(Vec2 player);
    // One frame of the roll. True when it is over: `action` is then `move`.
    bool Attack();
    // For a contact that begins: ice in its row or column sets it back onto the cell before the block.
    void StopBefore(const Collider& other);

    // What the point can meet: players, and whatever hides them.
    LayerMask layerAttack;

private:
    void DirectionAttack(Vec2 player);
    bool CheckAttak(Vec2 player);

    EnemyCore& enemy;
    // The point is on its way, or has found the player.
    bool attack = false;
    Vec2 checkPlayerPoint;
};

}  // namespace frostrow
