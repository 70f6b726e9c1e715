#pragma once

#include <vector>

#include "play/rules/enemy/enemy_core.h"
#include "play/rules/layers.h"

// What the three breakers share. For them `whatStopsMovement` holds the ice alone.
namespace frostrow {

// The answers of a search that finds no ice beside the enemy.
inline constexpr int kWallsAround = -1;
inline constexpr int kOpenGround = -2;

bool IsBesideWall(Vec2 cell, LayerMask wall);

// Turns a standing enemy to one of the blocks beside it, each as likely, and answers that side's step value.
// With no block but a wall there, the enemy wanders off.
int TurnToIce(EnemyCore& enemy, LayerMask wall);

// A breaker's frame: it walks its plan until it stands; standing, and free to act, it breaks the block on its
// marker, or else turns to one beside it. How it breaks and turns is its own.
template <class Break, class Seek>
void StepAsBreaker(EnemyCore& breaker, Break breakIce, Seek seekIce) {
    if (!breaker.IsStanding()) return breaker.SetDirectiomAstar();
    if (breaker.action != ActionEnemy::move) return;
    if (Probe(breaker.Marker(), breaker.whatStopsMovement)) {
        breakIce();
    } else {
        seekIce();
    }
}

// Shatters the block on that cell, with its sound. Anything else there is left alone.
void ShatterIceAt(Vec2 cell, LayerMask ice);

// The ring breaker's blow: each time that its object is switched on, it shatters the ice at its check points
// and switches the object off again.
class Enemy6DestroyIce final : public Component {
public:
    void DestroyIce();

    std::vector<Ref<Object>> check;
    LayerMask ice;

private:
    void OnEnable() override { DestroyIce(); }
};

}  // namespace frostrow
