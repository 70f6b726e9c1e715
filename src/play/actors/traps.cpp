/*
 * Goals and hazards end a run here: each acts on the spot, then asks the last woken director to
 * load "Game" again after a delay. A trap copies its shot on a timer, turned the way the trap is.
 * Projectiles and spinners scale their steps by frame time, so their pace holds at any frame rate.
 */
#include "play/actors/traps.h"

#include "core/audio/audio_manager.h"
#include "engine/path/path_graph.h"
#include "engine/ports/speaker.h"
#include "engine/scene/time.h"
#include "play/rules/layers.h"

namespace frostrow {
namespace {

constexpr float kRestartAfterGoal = 2.5f;
constexpr float kRestartAfterKill = 3;
constexpr float kLauncherLingers = 0.1f;
constexpr float kRescanSeconds = 1;
constexpr float kWanderSeconds = 6;

struct Director {
    Ref<GameManager> last;
};

void PlayClip(const std::string& clip) { Use<Speaker>().PlayOnce(clip, AudioManager::sfxVolume()); }

// Without a director nothing reloads, though the goal or the hit has still taken effect.
void RestartAfter(float delay) {
    if (GameManager* director = GameManager::instance()) director->RestartGame(delay);
}

}  // namespace

GameManager* GameManager::instance() { return Static<Director>().last.Get(); }

void GameManager::Awake() { Static<Director>().last = this; }

// The wait runs on the director, so it outlives the goal or hazard that asked for it.
void GameManager::RestartGame(float delay) {
    After(delay, [] { Scenes::Load("Game"); });
}

void GameManager::PlayShootingSfx() const { PlayClip(shootClip); }

void Goal::OnTriggerEnter(Collider& other) {
    PlayClip(clip);
    other.Owner().Destroy();
    RestartAfter(kRestartAfterGoal);
}

void Hazard::Start() {
    if (const GameManager* director = GameManager::instance()) director->PlayShootingSfx();
}

void Hazard::OnCollisionEnter(Collider& other) {
    if (!other.HasTag(Tag::kPlayer)) {
        if (Object* parent = Owner().Parent()) parent->Destroy(kLauncherLingers);
        return Owner().Destroy();
    }
    if (auto* picture = Owner().Get<Image>()) picture->picture = hitSprite;
    RestartAfter(kRestartAfterKill);
    // The overlap is worked out first, because SprayBlood destroys the victim whose bounds it
    // needs.
    const Rect contact = Owner().Get<Collider>()->Bounds().Intersection(other.Bounds());
    SprayBlood(kRestartAfterKill, contact.Centre(), other.Owner());
}

void Hazard::SprayBlood(float delay, Vec2 position, Object& victim) const {
    Object::Instantiate(bloodSpray, position).Destroy(delay);
    victim.Destroy();
}

// With the defaults the first shot comes after 2 + 0.1 = 2.1 seconds and the next at 4.1, 6.1 and
// so on. A shot lasts 3 seconds, so two can be in flight together.
Sequence ShootingTrap::ShootObject(float delay) {
    for (;; delay = shootInterval) {
        co_await Seconds(delay + shootStartDelay);
        shootStartDelay = 0;
        Object& fired = Object::Instantiate(shot, Position());
        fired.SetRotation(Owner().Rotation());
        fired.Destroy(destroyItemDelay);
    }
}

void Projectile::Update() {
    const Vec2 right = Affine::From({}, Owner().Rotation()).xAxis;
    Owner().SetLocalPosition(Owner().LocalPosition() + right * (speed * Time::Delta()));
}

void RotationScript::Start() {
    // The draw overwrites the lower bound, so the object keeps one rate from then on.
    if (randomRotationEnabled)
        rotationsPerMinute = Random::Shared().Range(rotationsPerMinute, rotationsPerMinuteMax);
}

void RotationScript::Update() {
    if (rotationEnabled) Owner().SetRotation(Owner().Rotation() + rotationsPerMinute * Time::Delta());
}

Sequence EnemyAI::DespawIce() {
    for (;;) {
        co_await Seconds(kRescanSeconds);
        PathGraph::UpdateOver(Owner().Get<Collider>()->Bounds());
    }
}

// Measured from where the object stands now, so repeated walks can drift far from its first place.
Vec2 EnemyRandom::PickRandomPoint() const {
    return Position() + Random::Shared().InsideUnitSphere() * radius;
}

// Time ends the walk, not arrival, and each call makes one walk only.
Sequence EnemyRandom::RandomMove() {
    moveRandom = true;
    Owner().Get<Follower>()->SetDestination(PickRandomPoint());
    co_await Seconds(kWanderSeconds);
    moveRandom = false;
}

}  // namespace frostrow
