/*
 * Handles the life of a fruit from spawning to being eaten. A touch is answered on each copy at
 * once with sound and animation, but only the server withdraws the fruit, lowers the wave's count
 * and adds the score. A guest instead starts a timer that makes the fruit available again if it
 * still exists. The two public collect methods bypass the touch and tell the copies by call.
 */
#include "netplay/actors/fruit_base_wlan.h"

#include "core/audio/audio_manager.h"
#include "core/events/achievements.h"
#include "netplay/actors/animation_relay.h"
#include "netplay/level/player_score.h"
#include "netplay/spawn/fruit_manager_wlan.h"
#include "netplay/spawn/spaw_fruit.h"
#include "play/rules/fruit_rules.h"
#include "play/rules/layers.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kLocalPace = 1.5f;
// A fruit that the guest still has this long after a touch was not collected by the server.
constexpr float kVerdictSeconds = 1.5f;

}  // namespace

void FruitBaseWLan::Start() {
    ++SpawFruit::Instance().fruitInMap;
    Appear();
}

void FruitBaseWLan::Appear() {
    SetAnimation("spawn", Loop::No);
    After(FruitRules::kSpawnSeconds, [this] { SetAnimation("idle", Loop::Yes); });
}

void FruitBaseWLan::OnTriggerEnter(Collider& other) {
    if (!available || !other.HasTag(Tag::kPlayer)) return;
    // Cleared before anything else, so a second player who touches the fruit while it fades gets
    // neither sound nor score.
    available = false;
    // Comes before "die", so that a running sequence, such as the cherry's teleport cycle, cannot
    // play over it.
    StopSequences();
    PlaySound("eatFruit");
    // A strawberry feeds the achievements on the server's copy only, the other kinds on each copy
    // that notices the touch.
    if (kind != FruitKind::Strawberry || IsServer()) AchievementFruit();
    SetAnimation("die", Loop::No);

    if (IsServer()) {
        CollectFruit1(other);
    } else {
        After(kVerdictSeconds, [this] { ComeBack(); });
    }
}

void FruitBaseWLan::CollectFruit1(const Collider& player) {
    Withdraw();
    SpawFruit& waves = SpawFruit::Instance();
    // The last fruit of a wave takes the count from 1 to 0, which triggers the check.
    if (--waves.fruitInMap <= 0) waves.CheckFruit();
    LevelManagerBase::Current().addScore(FruitRules::ScoreOf(kind, LevelEngine::Networked),
                                         Ref(player.Owner().Get<PlayerScore>())->index);
}

void FruitBaseWLan::CollectFruit() {
    CollectFruitMaze();
    FruitManagerWLan& waves = FruitManagerWLan::Instance();
    waves.fruitInMap -= 1;
    if (waves.fruitInMap <= 0) waves.CheckFruit();
}

void FruitBaseWLan::CollectFruitMaze() {
    // No touch has started "die" on the copies in this case, so it has to be sent.
    RpcSetAnimation("die", false, 1);
    Withdraw();
}

void FruitBaseWLan::Withdraw() {
    // The object outlives its collection by the fade, and without its collider it can't be touched
    // meanwhile.
    collider->SetEnabled(false);
    Owner().Destroy(FruitRules::kFadeSeconds);
}

void FruitBaseWLan::AchievementFruit() {
    // The flag stays set when a fruit comes back, so touching the same one again adds no progress.
    if (std::exchange(achievementsFed, true)) return;
    for (const int id : FruitRules::AchievementsOf(kind)) Achievements::AddProgress(id);
}

void FruitBaseWLan::ComeBack() {
    available = true;
    FruitBaseWLan::Appear();
}

bool FruitBaseWLan::TouchesIce() const {
    return std::ranges::any_of(collider->Touching(),
                               [](const Collider* other) { return other->HasTag(Tag::kIce); });
}

void FruitBaseWLan::SetAnimation(std::string_view name, Loop loop) {
    // A name that is already playing is not restarted, which lets the moving kinds call this in
    // every frame.
    skelectionAnimation->PlayUnlessCurrent(name, loop, kLocalPace);
}

bool FruitBaseWLan::IsSoundAnimation(const std::string& name, bool /*loop*/, float time) const {
    return CanPlay(*skelectionAnimation, name, time);
}

void FruitBaseWLan::OnSetAnimation(const std::string& name, bool loop, float time) {
    skelectionAnimation->PlayUnlessCurrent(name, Loop{loop}, time);
}

}  // namespace frostrow::WLanKorvel
