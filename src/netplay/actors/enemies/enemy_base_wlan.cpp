/*
 * Joins the shared enemy rules to the network and finds the players for them. Animations and
 * marker moves start on the server, go out as calls and are applied by the `On...` handlers. The
 * target search goes through a cached player list, and its helpers turn an empty result into a
 * wander and a random point.
 */
#include "netplay/actors/enemies/enemy_base_wlan.h"

#include <limits>

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/path/path_graph.h"
#include "netplay/actors/animation_relay.h"
#include "netplay/actors/character_movement_wlan.h"
#include "netplay/session/network_manager_korvel.h"

namespace frostrow::WLanKorvel {

void EnemyBaseWLan::Awake() {
    skelectionAnimation->event.Connect(*this, [this](const std::string& name) { EventSkeletonStart(name); });
}

void EnemyBaseWLan::OnEnable() {
    if (GameData::CheckPlayMode1Player()) Listen(*this, EventID::ReviveWLan, &EnemyBaseWLan::PlayerRevive);
}

void EnemyBaseWLan::PlayerRevive() {
    // The base goes first, so the marker sent afterwards is the one that its reset has left.
    EnemyCore::PlayerRevive();
    SendMarker();
}

void EnemyBaseWLan::SetAnimation(const std::string& name, Loop loop, float time) {
    if (!IsServer()) return;
    // This copy does not wait for its call: the old animation could complete meanwhile, and pass for the new.
    EnemyCore::SetAnimation(name, loop, time);
    RpcSetAnimation(name, loop == Loop::Yes, time);
}

bool EnemyBaseWLan::CanShow(const std::string& name, bool /*loop*/, float time) const {
    return CanPlay(*skelectionAnimation, name, time);
}

void EnemyBaseWLan::OnSetAnimation(const std::string& name, bool loop, float time) {
    // The qualified call matters: a virtual one would lead back to the override that sends the
    // animation, and so to another call instead of playing it.
    EnemyCore::SetAnimation(name, loop ? Loop::Yes : Loop::No, time);
}

void EnemyBaseWLan::SendMarker() {
    if (IsServer()) RpcChangePoint(Marker().x, Marker().y);
}

void EnemyBaseWLan::OnChangePoint(float x, float y) {
    if (poin) SetMarker({x, y});
}

void EnemyBaseWLan::ScanOnce() {
    // The flag is set in the same step that reads it, so this is cheap enough to call in every
    // frame.
    if (!std::exchange(isScan, true)) PathGraph::ScanAll();
}

bool EnemyBaseWLan::CheckNumberPlayer() const {
    const NetworkManagerKorvel* manager = NetworkManagerKorvel::Existing();
    // With two room slots and one listed player, 2 > 1 asks for a new search. Without a manager,
    // only an empty list does.
    return playerList.empty() || (manager && manager->RoomSlots().size() > playerList.size());
}

const std::vector<EnemyBaseWLan::Player>& EnemyBaseWLan::Players() {
    if (CheckNumberPlayer()) {
        const std::vector<CharacterMovementWLan*> found = FindAll<CharacterMovementWLan>();
        playerList.assign(found.begin(), found.end());
    }
    return playerList;
}

Object* EnemyBaseWLan::NearestLivePlayer(Measure measure) {
    Object* minPlayer = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Player& player : Players()) {
        // The cached list can hold players that are gone or dead, so each entry is tested at each
        // search.
        if (!player || player->isDie) continue;
        const float distance = measure(player->Position() - Position());
        if (distance >= least) continue;
        least = distance;
        minPlayer = &player->Owner();
    }
    return minPlayer;
}

Object* EnemyBaseWLan::NearestLivePlayerOrWander() {
    Object* nearest = NearestLivePlayer();
    // Asking for prey thus has a side effect: with nobody alive, each call starts a wander, and
    // the caller still has to handle null.
    if (!nearest) StartSequence(Wander(kWanderSeconds));
    return nearest;
}

Vec2 EnemyBaseWLan::PositionOrRandom(const Object* player) const {
    return player ? player->Position() : PickRandomPoint();
}

}  // namespace frostrow::WLanKorvel
