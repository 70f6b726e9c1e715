/*
 * Handles what a player touches in a maze. The shared trigger handler filters for the player, lets
 * the subclass collect, then removes the object. Keys and skill items go to the stock and set a
 * flag for the level; an item offered for a video starts its power-up by an event, or joins the
 * stock if it can't start now.
 */
#include "play/level/pickups.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "engine/ports/store.h"
#include "play/level/networked_level.h"
#include "play/rules/ice.h"
#include "play/rules/layers.h"
#include "services/facade/sdk.h"

namespace frostrow {
namespace {

constexpr float kMeltDelay = 1.5f;

// Starts the power-up if it `canStart` and the player lives; else the item waits in the stock.
void UseOrKeep(bool canStart, const StoredValue<int>& stock, int achievement, EventID click) {
    const NetworkedPad* pad = NetworkedPad::Current();
    if (pad && pad->isDrag) return;
    // A missing pad counts as unable to use items, so the item is kept. When the power-up does
    // start, the stock is left alone here.
    if (!canStart || !pad || !pad->canUseIteam) return stock.Add(1);
    Achievements::AddProgress(achievement);
    EventDispatcher::PostEvent(click);
}

}  // namespace

void Pickup::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::kPlayer)) return;
    PlaySound("CollectKey");
    Collect();
    // Off at once, or a second player could take it in the same frame.
    Owner().SetActive(false);
    Owner().Destroy();
}

void OncePerLevelPickup::Awake() {
    // The flag set by MarkTaken hides the pickup on later visits. For a key in "level_5" it is
    // stored under "keylevel_5".
    if (Use<Store>().GetInt(prefix + Scenes::Active().name) != 0) Owner().SetActive(false);
}

void OncePerLevelPickup::MarkTaken() const { Use<Store>().SetInt(prefix + Scenes::Active().name, 1); }

void ColectKey::Collect() {
    CollectKey();
    MarkTaken();
}

void ColectKey::CollectKey() {
    // Capping before adding keeps the count at three: 1 becomes 2, and 3 becomes min(3, 2) + 1 =
    // 3.
    GameData::Key.Set(std::min(GameData::Key(), kMostKeys - 1) + 1);
    PostEvent(*this, EventID::CollectKey);
}

void CollectSkill::Collect() {
    (isShield ? GameData::Shield : GameData::Speed).Add(1);
    MarkTaken();
    PostEvent(*this, EventID::CollectedSkill);
}

void ColectIteamAd::Collect() {
    // The type is copied into the callback, because the pickup is destroyed right after this
    // returns. A video that earns nothing gives nothing.
    SDK::Instance().ShowReward([type = typeIteam](bool earned) {
        if (earned) UseNow(type);
    });
}

void ColectIteamAd::UseNow(TypeIteam type) {
    // A Magnet matches neither line and has no effect.
    if (type == TypeIteam::Shield) UseShield();
    if (type == TypeIteam::Speed) UseSpeed();
}

void ColectIteamAd::UseShield() {
    const NetworkedLevel* level = NetworkedLevel::Current();
    UseOrKeep(level && !level->playerHaveShield, GameData::Shield, Achievements::kShieldUsed,
              EventID::ShieldClickWLan);
}

void ColectIteamAd::UseSpeed() {
    const NetworkedLevel* level = NetworkedLevel::Current();
    // Speed also needs one in stock. With none, the item is kept, the stock goes from 0 to 1 and
    // no event is posted.
    UseOrKeep(level && !level->playerhaveSpeed && GameData::Speed() > 0, GameData::Speed,
              Achievements::kSpeedUsed, EventID::SpeedClickWLan);
}

void ColectIteamAd::NotUseNow() {
    if (typeIteam == TypeIteam::Shield) GameData::Shield.Add(1);
    if (typeIteam == TypeIteam::Speed) GameData::Speed.Add(1);
    PostEvent(*this, EventID::CollectedSkill);
}

void FireIteam::OnTriggerEnter(Collider& other) {
    // Anything but ice gives null and passes unharmed.
    Ice* block = Ice::Of(&other);
    if (!block) return;
    // The wait runs on the block, so it ends when the pool takes the block back.
    block->After(kMeltDelay, [block] {
        // Asked again after the wait, since the block may have begun to leave in those 1.5
        // seconds.
        if (!block->IsLeaving()) block->DestroyIceFire();
    });
}

}  // namespace frostrow
