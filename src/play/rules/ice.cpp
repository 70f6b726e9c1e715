/*
 * Runs a block of ice from its appearance to its return to the pool, showing either an animated
 * rig or a still sprite. Shattering and melting both go through Leave, which plays the animation
 * and lets Vanish despawn the block a second later. The path graph is updated over the block's
 * bounds after it appears, on request, and after it is gone.
 */
#include "play/rules/ice.h"

#include "core/audio/audio_manager.h"
#include "engine/path/path_graph.h"
#include "engine/scene/pool.h"
#include "play/rules/layers.h"

namespace frostrow {
namespace {

constexpr float kAppearSpeed = 1.7f;
constexpr float kShatterSpeed = 1.7f;
constexpr float kMeltSpeed = 1.5f;
constexpr float kSettleSeconds = 0.8f;
constexpr float kLeaveSeconds = 1;
constexpr float kScanDelay = 0.05f;

constexpr LayerMask kShowsInside{Layer::kFruit, Layer::kPickup};

}  // namespace

Ice* Ice::Of(const Collider* collider) {
    return collider && collider->HasTag(Tag::kIce) ? collider->Owner().Get<Ice>() : nullptr;
}

void Ice::OnEnable() {
    // A block from the pool may still carry the flag of its last end, and with it set Leave would
    // never start the timer that removes it.
    leaving = false;
    AnimCreateIce();
}

void Ice::AnimCreateIce() {
    ShowAnimation();
    skelectionAnimation->timeScale = kAppearSpeed;
    skelectionAnimation->Play("sinh ra", Loop::No, [this] { skelectionAnimation->Owner().SetActive(false); });
    settling = After(kSettleSeconds, [this] { sprite->SetActive(true); });
}

void Ice::DestroyCreateIce() { Leave("vo ra", kShatterSpeed); }

void Ice::DestroyIceFire() { Leave("tan", kMeltSpeed); }

void Ice::BreakIce() {
    PlaySound("break_ice");
    ShowAnimation();
    skelectionAnimation->timeScale = 1;
    skelectionAnimation->Play("break", Loop::No);
}

void Ice::Vanish() {
    Pool::Despawn(Owner());
    // Comes after the despawn, so that the update no longer meets this block.
    PathGraph::UpdateOver(colider->Bounds());
}

void Ice::ScanCreateIce() {
    After(kScanDelay, [this] { PathGraph::UpdateOver(colider->Bounds()); });
}

void Ice::OnTriggerEnter(Collider& other) {
    if (kShowsInside.Has(other.Owner().layer) && !leaving) inIce->SetActive(true);
}

void Ice::OnTriggerExit(Collider& other) {
    if (kShowsInside.Has(other.Owner().layer)) inIce->SetActive(false);
}

void Ice::ShowAnimation() {
    // A block that breaks while it appears must not show its still picture over the shards.
    settling.Stop();
    sprite->SetActive(false);
    inIce->SetActive(false);
    skelectionAnimation->Owner().SetActive(true);
}

void Ice::Leave(std::string_view animation, float speed) {
    ShowAnimation();
    skelectionAnimation->PlayUnlessCurrent(animation, Loop::No, speed);
    // A second blow may change the animation but starts no second timer, so the block is despawned
    // once, a second after the first blow.
    if (!std::exchange(leaving, true)) After(kLeaveSeconds, [this] { Vanish(); });
}

}  // namespace frostrow
