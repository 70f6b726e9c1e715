#pragma once

#include "play/rules/enemy/enemy_core.h"

namespace frostrow {

// A fire tile's life: deadly while it burns, out under ice, and alight again eight seconds after that.
class Flame {
public:
    explicit Flame(EnemyCore& tile) : tile(tile) {}

    void Light();
    void OnTriggerEnter(const Collider& other);
    void OnTriggerExit(const Collider& other);

private:
    Sequence Fire();

    EnemyCore& tile;
    // No ice covers the tile.
    bool canFire = true;
};

}  // namespace frostrow
