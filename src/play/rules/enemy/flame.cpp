#include "play/rules/enemy/flame.h"

#include "play/rules/layers.h"

namespace frostrow {
namespace {

constexpr float kRelightStage = 4;

}  // namespace

void Flame::Light() {
    tile.SetAnimation("lua_chay", Loop::Yes, 1);
    tile.self.Owner().tag = Tag::kEnemy;
}

void Flame::OnTriggerEnter(const Collider& other) {
    tile.skelectionAnimation->sortingOrder = Order::kUnderfoot;
    if (!other.HasTag(Tag::kIce)) return;
    canFire = false;
    tile.SetAnimation("lua_tat", Loop::Yes, 1);
    tile.self.Owner().tag = Tag::kUntagged;
}

void Flame::OnTriggerExit(const Collider& other) {
    tile.skelectionAnimation->sortingOrder = Order::kActor;
    if (!other.HasTag(Tag::kIce)) return;
    canFire = true;
    tile.self.StartSequence(Fire());
}

// Each block that leaves starts one of these, and each that finds no ice at either look lights the tile.
Sequence Flame::Fire() {
    co_await Seconds(kRelightStage);
    if (!canFire) co_return;
    // An older one may have lit it meanwhile, and a tile that burns must not look harmless.
    if (tile.self.Owner().tag != Tag::kEnemy) tile.SetAnimation("lua_sapchay", Loop::Yes, 1);

    co_await Seconds(kRelightStage);
    if (!canFire) co_return;
    Light();
    // Whoever stands on the tile touches it anew.
    Collider& collider = *tile.self.Owner().Get<Collider>();
    collider.SetEnabled(false);
    collider.SetEnabled(true);
}

}  // namespace frostrow
