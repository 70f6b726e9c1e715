#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "netplay/session/network_discovery_korvel.h"

namespace frostrow::WLanKorvel {

// Searches for rooms, and hosts or joins one. It shares the room manager's object, and so lasts through
// a session.
class NetworkDiscoveryHUDKorvel final : public SceneSingleton<NetworkDiscoveryHUDKorvel> {
public:
    // "level_12" reads "Level 12"; other names stay as they are.
    static std::string EditNameLevelView(const std::string& nameLevel);
    // A name as the lobby sends it, "Map 3" or "Level 12", in the player's language; others stay as they are.
    static std::string ShownMapName(const std::string& name);

    // Starts a search in place of any earlier one, and ends it with ShowListServer if there is a viewList.
    void FindServer(std::function<void()> viewList);
    // Runs viewList unless this device hosts or has joined.
    void ShowListServer(const std::function<void()>& viewList) const;
    // True once the search is over.
    bool Sreaching() const { return timeDelay <= 0; }
    void OnDiscoveredServer(const ServerResponseKorvel& info);

    // Hosts and advertises a new room. If either cannot be done, the log says why and neither happens.
    void StartHost();
    void NameServer(const std::string& name);
    std::string RandomNameRoom();
    void Connect(const ServerResponseKorvel& info);

    // A skin outside the list shows skin 0.
    const std::string& SkinPicture(int indexSkin) const;

    void Update() override;

    Ref<NetworkDiscoveryKorvel> networkDiscovery;
    std::vector<std::string> listImgSkin;
    // The rooms of the latest search, by server id.
    std::map<std::int64_t, ServerResponseKorvel> discoveredServers;
    // Of the room that this device hosts or joined.
    std::string IDRoom;

private:
    Sequence FinishSearch(std::function<void()> viewList);

    float timeDelay = 0;
    SequenceHandle search;
};

}  // namespace frostrow::WLanKorvel
