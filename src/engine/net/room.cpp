/*
 * Runs a room scene in which each connection has a room player, and gives it a game player in
 * later scenes. The server spawns room players, and OnStartClient enters each in roomSlots on its
 * device. Ready changes lead to CheckReadyToBegin, which reports once when all are ready.
 */
#include "engine/net/room.h"

#include "engine/scene/log.h"
#include "engine/scene/scenes.h"

namespace frostrow {
namespace {

// Also null when the manager is of another kind, so callers test it.
NetworkRoomManager* Room() { return dynamic_cast<NetworkRoomManager*>(NetworkManager::Singleton()); }

}  // namespace

void NetworkRoomPlayer::OnDestroy() {
    NetworkRoomManager* room = Room();
    if (!room) return;
    std::erase(room->roomSlots, Ref(this));
    // Whoever remains must pass CheckReadyToBegin anew, which can then report again.
    room->allPlayersReady = false;
}

void NetworkRoomPlayer::OnStartClient() {
    NetworkRoomManager* room = Room();
    if (!room) return;
    room->roomSlots.emplace_back(this);
    // Covers a player that spawns when the room is already active; OnClientSceneChanged covers
    // those listed before the scene woke.
    if (room->CheckIsSceneRoom()) OnClientEnterRoom();
}

bool NetworkRoomPlayer::IsSlot(int slot) { return slot >= 0 && Room() && slot < Room()->maxConnections; }

void NetworkRoomPlayer::OnChangeReadyState(bool ready) {
    NetworkRoomManager* room = Room();
    if (!room || !room->CheckIsSceneRoom()) return;
    readyToBegin = ready;
    room->CheckReadyToBegin();
}

bool NetworkRoomManager::CheckIsSceneRoom() const { return Scenes::Active().path == roomScene; }

bool NetworkRoomManager::AcceptsGuest() const {
    return CheckIsSceneRoom() && std::ssize(roomSlots) < maxConnections;
}

void NetworkRoomManager::OnServerSceneReady(ConnectionId connection) {
    const auto slot =
        std::ranges::find(roomSlots, connection, [](const auto& player) { return player->connection; });
    // No room player yet means a new arrival. One who is back in the room keeps the room player it
    // has.
    if (slot == roomSlots.end()) return OnServerAddPlayer(connection);
    if (CheckIsSceneRoom()) return;

    NetworkRoomPlayer& roomPlayer = **slot;
    // Cleared on leaving the room, so that a later return starts with nobody ready.
    roomPlayer.readyToBegin = false;
    allPlayersReady = false;
    Object& gamePlayer = CreatePlayer(static_cast<std::size_t>(roomPlayer.index.Get()));
    // The hook sees the game player before it is spawned, and false keeps it from being spawned
    // here.
    if (OnRoomServerSceneLoadedForPlayer(roomPlayer, gamePlayer)) {
        AddPlayerForConnection(connection, gamePlayer, playerTemplate);
    }
}

void NetworkRoomManager::OnServerAddPlayer(ConnectionId connection) {
    if (!CheckIsSceneRoom()) return NetworkManager::OnServerAddPlayer(connection);
    if (std::ssize(roomSlots) >= maxConnections) return;

    allPlayersReady = false;
    Log::Debug("Adding a room player from {}", roomPlayerTemplate);
    Object& object = Resources::Instantiate(roomPlayerTemplate);
    const Ref<NetworkRoomPlayer> player = object.Get<NetworkRoomPlayer>();
    // Set before the spawn, so that they are in place when OnStartClient runs on the server. The
    // player is not in roomSlots yet, so the first gets index 0.
    player->connection = connection;
    player->index = static_cast<int>(roomSlots.size());
    AddPlayerForConnection(connection, object, roomPlayerTemplate);
}

void NetworkRoomManager::OnClientSceneChanged() {
    // From room to room this enters again without an exit; between two other scenes it does
    // nothing.
    const bool wasInRoom = std::exchange(inRoom, CheckIsSceneRoom());
    if (!inRoom) {
        if (wasInRoom) OnRoomClientExit();
        return;
    }
    OnRoomClientEnter();
    for (const Ref<NetworkRoomPlayer>& player : roomSlots) player->OnClientEnterRoom();
}

void NetworkRoomManager::CheckReadyToBegin() {
    // all_of holds for an empty list, so only minPlayers can hold back an empty room.
    const bool ready =
        std::ssize(roomSlots) >= minPlayers &&
        std::ranges::all_of(roomSlots, [](const auto& player) { return player->readyToBegin.Get(); });
    const bool wasReady = std::exchange(allPlayersReady, ready);
    // Fires on the change from not ready to ready, so a repeated check does not start the game
    // twice.
    if (ready && !wasReady) OnRoomServerPlayersReady();
}

}  // namespace frostrow
