#pragma once

#include "engine/net/network_manager.h"
#include "engine/net/remote.h"
#include "engine/net/synced.h"

namespace frostrow {

// Stands for one device in a room. It lasts as long as that device's connection, through every scene.
class NetworkRoomPlayer : public NetworkBehaviour {
public:
    static constexpr std::string_view kClass = "NetworkRoomPlayer";

    Synced<bool> readyToBegin{this};
    // 0 for the host.
    Synced<int> index{this, 0, nullptr, &NetworkRoomPlayer::IsSlot};
    Cmd<bool> CmdChangeReadyState{this, kClass, "CmdChangeReadyState",
                                  &NetworkRoomPlayer::OnChangeReadyState};

    void Awake() override { Owner().SetLasting(true); }
    void OnDestroy() override;

    // On every device, when this player joins the room and each time that the room scene comes back.
    virtual void OnClientEnterRoom() {}

protected:
    void OnStartClient() override;

private:
    friend class NetworkRoomManager;

    static bool IsSlot(int slot);
    void OnChangeReadyState(bool ready);

    // Known to the server only.
    ConnectionId connection = kHostConnection;
};

// A session that gathers in a room scene. In any other scene each room player gets a gameplay player.
class NetworkRoomManager : public NetworkManager {
public:
    // In slot order. Empty in a session that never was in the room.
    const std::vector<Ref<NetworkRoomPlayer>>& RoomSlots() const { return roomSlots; }
    bool CheckIsSceneRoom() const;

    // Build paths.
    std::string roomScene;
    std::string gameplayScene;
    // A resource name.
    std::string roomPlayerTemplate;
    int minPlayers = 1;
    // Server: enough players are in the room, and all of them are ready.
    bool allPlayersReady = false;

protected:
    bool AcceptsGuest() const override;
    void OnServerSceneReady(ConnectionId connection) override;
    void OnServerAddPlayer(ConnectionId connection) override;
    void OnClientSceneChanged() override;

    // Server: the gameplay player is about to be spawned, unless this answers false.
    virtual bool OnRoomServerSceneLoadedForPlayer(NetworkRoomPlayer& /*roomPlayer*/, Object& /*gamePlayer*/) {
        return true;
    }
    // Server: allPlayersReady has come true.
    virtual void OnRoomServerPlayersReady() { ServerChangeScene(gameplayScene); }
    // Every device: it has come into the room scene, or left it for another.
    virtual void OnRoomClientEnter() {}
    virtual void OnRoomClientExit() {}
    virtual void OnRoomStopServer() {}
    virtual void OnRoomStopClient() {}

    void OnStopServer() final { OnRoomStopServer(); }
    void OnStopClient() final { OnRoomStopClient(); }

private:
    friend class NetworkRoomPlayer;

    void CheckReadyToBegin();

    std::vector<Ref<NetworkRoomPlayer>> roomSlots;
    bool inRoom = false;
};

}  // namespace frostrow
