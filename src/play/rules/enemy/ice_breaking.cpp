/*
 * Finds the next block for a breaker that stands still, and shatters blocks by cell. The search
 * leaves the marker on the block that it picked, and StepAsBreaker probes the marker, so a later
 * frame breaks what this one turned to.
 */
#include "play/rules/enemy/ice_breaking.h"

#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "play/rules/grid.h"
#include "play/rules/ice.h"

namespace frostrow {

bool IsBesideWall(Vec2 cell, LayerMask wall) {
    return std::ranges::any_of(kDirections, [&](Direction way) { return Probe(cell + Step(way), wall); });
}

int TurnToIce(EnemyCore& enemy, LayerMask wall) {
    const Vec2 here = enemy.self.Position();
    enemy.SetMarker(here);

    std::vector<Direction> blocked;
    for (const Direction way : kDirections) {
        if (Probe(here + Step(way), enemy.whatStopsMovement)) blocked.push_back(way);
    }
    if (!blocked.empty()) {
        enemy.TurnTo(Random::Shared().Pick(blocked));
        return StepValue(enemy.direction);
    }
    if (!IsBesideWall(here, wall)) return kOpenGround;
    enemy.self.StartSequence(enemy.RandomMove());
    return kWallsAround;
}

void ShatterIceAt(Vec2 cell, LayerMask ice) {
    Ice* block = Ice::Of(Probe(cell, ice));
    // Neither an empty cell nor a collider without the ice tag gives a block, so both stay silent.
    if (!block) return;
    PlaySound("destroyIce");
    block->DestroyCreateIce();
}

void Enemy6DestroyIce::DestroyIce() {
    for (const Ref<Object>& point : check) ShatterIceAt(point->Position(), ice);
    Owner().SetActive(false);
}

}  // namespace frostrow
