#pragma once

#include <string>

#include "engine/net/room.h"
#include "netplay/session/mode_play.h"

namespace frostrow::WLanKorvel {

class NetworkDiscoveryKorvel;

// The session manager of every campaign level, alone or together, and of every versus game.
class NetworkManagerKorvel final : public NetworkRoomManager {
public:
    // Null, or for Instance an exception, where neither the scene nor a session has one.
    static NetworkManagerKorvel* Existing();
    static NetworkManagerKorvel& Instance() { return *Ref(Existing()); }
    // The build path of the first scene with exactly that name; empty when there is none.
    static std::string GetIndexByName(std::string_view sceneName);

    // Both the fewest and the most players: 1 for a solo level, 2 for a room.
    void SetMinPlayer(int number);
    int GetNumberRoomSlots() const { return static_cast<int>(RoomSlots().size()); }

    // Server: these take every device to a level by its name, to the gameplay scene, and to the room.
    void NextLevel(std::string_view sceneName);
    void StartGame();
    void ReturnRoom();

    // Stops answering room searches, and searching.
    void StopDiscovery();
    // Ends the session and the discovery, as host or as guest; the home screen follows.
    void EndSession();

    void Start() override;
    void Update() override;

    Ref<NetworkDiscoveryKorvel> networkDiscovery;
    bool showStartButton = false;
    // The scene name of the chosen level or map.
    std::string nameMap;
    ModePlay modePlay = ModePlay::NoMode;
    // The most room slots seen, until the lobby has heard that the guest left.
    int numberPlayer = 0;

private:
    bool OnRoomServerSceneLoadedForPlayer(NetworkRoomPlayer& roomPlayer, Object& gamePlayer) override;
    void OnRoomServerPlayersReady() override;
    // A guest in the room has found what it searched for.
    void OnRoomClientEnter() override;
    void OnRoomClientExit() override {}
    void OnRoomStopServer() override { ReturnIntoScene(); }
    void OnRoomStopClient() override { ReturnIntoScene(); }

    void ReturnIntoScene();
};

}  // namespace frostrow::WLanKorvel
