#pragma once

#include <string>

#include "engine/net/room.h"
#include "netplay/session/mode_play.h"

namespace frostrow::WLanKorvel {

// One device's place in the room: its skin and name, and the calls that keep both lobbies alike.
class NetworkRoomPlayerKorvel final : public NetworkRoomPlayer {
public:
    static constexpr std::string_view kClass = "WLanKorvel.NetworkRoomPlayerKorvel";

    // The room player with that slot index, or null.
    static NetworkRoomPlayerKorvel* InSlot(int slot);

    // `indexSkin`, or 0 where that is no skin.
    int Skin() const;

    void OnClientEnterRoom() override;

    Synced<int> indexSkin{this};
    Synced<std::string> namePlayer{this, "", nullptr, IsSoundName};

private:
    void OnSetIndexSkin(int newIndex, const std::string& name);

    Cmd<int, std::string> CmdSetIndexSkin{this, kClass, "CmdSetIndexSkin",
                                          &NetworkRoomPlayerKorvel::OnSetIndexSkin,
                                          [](int, const std::string& name) { return IsSoundName(name); }};
};

}  // namespace frostrow::WLanKorvel
