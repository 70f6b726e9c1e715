#pragma once

#include "play/rules/enemy/enemy_core.h"
#include "play/rules/level_data.h"

namespace frostrow {

// The burrower's way under the maze.
class Burrow {
public:
    static constexpr float kWalkSeconds = 5;
    static constexpr float kSurfaceSeconds = 2.1f;

    explicit Burrow(EnemyCore& enemy) : enemy(enemy) {}

    // Draws the cell of the next surfacing. It is not looked at again, so ice may cover it by then.
    void NewPost();
    void Sink();
    // Puts the enemy and its marker on the drawn cell, or on its own if the draw found none.
    void Surface();
    // Sets `targetPlayer` after two seconds.
    Sequence FinPlayer();

    CellBounds area;
    bool targetPlayer = false;

private:
    EnemyCore& enemy;
    std::optional<Vec2> newPost;
};

}  // namespace frostrow
