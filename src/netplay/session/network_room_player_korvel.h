#pragma once

#include <string>

#include "engine/net/room.h"
#include "netplay/session/mode_play.h"

namespace frostrow::WLanKorvel {

class SlotRoom;

// One device's place in the room: its skin and name, and the calls that keep both lobbies alike.
class NetworkRoomPlayerKorvel final : public NetworkRoomPlayer {
public:
    static constexpr std::string_view kClass = "WLanKorvel.NetworkRoomPlayerKorvel";

    // The room player with that slot index, or null.
    static NetworkRoomPlayerKorvel* InSlot(int slot);
    // The room player that this device owns, or null.
    static NetworkRoomPlayerKorvel* Mine();

    // `indexSkin`, or 0 where that is no skin.
    int Skin() const;
    // Builds this player's card in the lobby anew.
    void changeUI();

    void OnClientEnterRoom() override;
    void Update() override;
    void OnDestroy() override;

    Synced<int> indexSkin{this, 0, &NetworkRoomPlayerKorvel::SetSkinIndexCallback};
    Synced<std::string> namePlayer{this, "", &NetworkRoomPlayerKorvel::SetNameCallback, IsSoundName};
    // Makes a card, with a SlotRoom.
    Template slotRoomPrefat;

private:
    static bool IsPlayableScene(const std::string& path);

    void SetSkinIndexCallback(int, int) { changeUI(); }
    void SetNameCallback(const std::string&, const std::string&) {}
    void OnSetIndexSkin(int newIndex, const std::string& name);
    void OnViewModePlay(ModePlay mode);
    void OnChangeNameMap(const std::string& map);
    void OnScenePlay(const std::string& path);
    void OnCheckReadly(bool check);
    void OnActiveFadeBefore();

    Ref<SlotRoom> _slotRoomCreate;

public:
    Cmd<int, std::string> CmdSetIndexSkin{this, kClass, "CmdSetIndexSkin",
                                          &NetworkRoomPlayerKorvel::OnSetIndexSkin,
                                          [](int, const std::string& name) { return IsSoundName(name); }};
    Rpc<bool> RpcCheckReadly{this, kClass, "RpcCheckReadly", &NetworkRoomPlayerKorvel::OnCheckReadly};
    Cmd<bool> CmdCheckReadly{this, kClass, "CmdCheckReadly", RpcCheckReadly};
    Rpc<ModePlay> RpcViewModePlay{this, kClass, "RpcViewModePlay", &NetworkRoomPlayerKorvel::OnViewModePlay};
    Rpc<std::string> RpcChangeNameMap{this, kClass, "RpcChangeNameMap",
                                      &NetworkRoomPlayerKorvel::OnChangeNameMap, IsSoundName};
    Rpc<std::string> RpcScenePlay{this, kClass, "RpcScenePlay", &NetworkRoomPlayerKorvel::OnScenePlay,
                                  IsPlayableScene};
    Rpc<> RpcActiveFadeBefore{this, kClass, "RpcActiveFadeBefore",
                              &NetworkRoomPlayerKorvel::OnActiveFadeBefore};
};

}  // namespace frostrow::WLanKorvel
