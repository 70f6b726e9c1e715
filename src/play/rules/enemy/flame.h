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

// A fire tile of either level engine, on that engine's enemy component: it lights at its start, and its
// flame hears its contacts.
template <class Enemy>
class FireTile : public Enemy {
private:
    // It has no start to return to at a revive.
    void OnEnable() override {}
    void Start() override { flame.Light(); }
    void OnTriggerEnter(Collider& other) override { flame.OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { flame.OnTriggerExit(other); }

    Flame flame{*this};
};

}  // namespace frostrow
