/*
 * Ties an enemy to the revive event, and sends it on a detour of random length, 0.5 to 2 seconds,
 * when it bumps into another enemy.
 */
#include "play/actors/enemies/enemy_base.h"

#include "core/events/event_dispatcher.h"
#include "engine/base/random.h"
#include "play/rules/layers.h"

namespace frostrow::Tundrel {
namespace {

constexpr float kShortestDetour = 0.5f;
constexpr float kLongestDetour = 2;

}  // namespace

void EnemyBase::OnEnable() { Listen(*this, EventID::Revive, &EnemyBase::PlayerRevive); }

void EnemyBase::RandomMove1(const Collider& other) {
    if (!other.HasTag(Tag::kEnemy)) return;
    StartSequence(RandomMove(Random::Shared().Range(kShortestDetour, kLongestDetour)));
}

}  // namespace frostrow::Tundrel
