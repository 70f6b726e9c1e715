/*
 * Gives the lobby its room search and its hosting. FindServer starts the broadcasts and a timer
 * that Update counts down; meanwhile OnDiscoveredServer fills discoveredServers, and when the
 * timer ends FinishSearch runs the caller's viewList. StartHost names the room, advertises it and
 * then starts the session, while Connect joins a room by the address in its reply.
 */
#include "netplay/session/network_discovery_hud_korvel.h"

#include "core/data/game_data.h"
#include "engine/scene/time.h"
#include "engine/ui/localization.h"
#include "netplay/session/network_manager_korvel.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kSearchSeconds = 1.5f;
constexpr int kRoomIds = 1'000'000;
// One stranger can answer under any number of ids.
constexpr std::size_t kMaxRooms = 32;

}  // namespace

std::string NetworkDiscoveryHUDKorvel::ShownMapName(const std::string& name) {
    for (const auto& [english, term] :
         {std::pair{"Map ", "lobby.map"}, std::pair{"Level ", "level_map.level"}}) {
        const std::string_view prefix = english;
        // The cut starts one character before the end of the prefix, which keeps the blank: "Map
        // 3" adds " 3" to the translated word. A bare "Map " has nothing to add and is returned
        // unchanged.
        if (name.starts_with(prefix) && name.size() > prefix.size())
            return Localization::Text(term) + name.substr(prefix.size() - 1);
    }
    return name;
}

std::string NetworkDiscoveryHUDKorvel::EditNameLevelView(const std::string& nameLevel) {
    const std::size_t separator = nameLevel.find('_');
    if (separator == std::string::npos) return nameLevel;
    const std::string rest = nameLevel.substr(separator + 1);
    // Only the part between the first and second underscore is kept, so "level_12_b" gives "Level
    // 12". Without a second underscore, substr runs to the end.
    return "Level " + rest.substr(0, rest.find('_'));
}

void NetworkDiscoveryHUDKorvel::FindServer(std::function<void()> viewList) {
    discoveredServers.clear();
    // Must be set before StartDiscovery, which copies it into the listener.
    networkDiscovery->checkClientListenAsync = true;
    Log::Guard("Rooms cannot be searched", [this] { networkDiscovery->StartDiscovery(); });
    // Without a viewList no timer is started, so this call sets no end to the listening.
    if (!viewList) return;

    timeDelay = kSearchSeconds;
    // Drops the wait of an earlier search, so its viewList does not run as well.
    search.Stop();
    search = StartSequence(FinishSearch(std::move(viewList)));
}

Sequence NetworkDiscoveryHUDKorvel::FinishSearch(std::function<void()> viewList) {
    co_await Until([this] { return Sreaching(); });
    networkDiscovery->checkClientListenAsync = false;
    ShowListServer(viewList);
}

void NetworkDiscoveryHUDKorvel::ShowListServer(const std::function<void()>& viewList) const {
    if (NetworkManager::Singleton() && !NetworkManager::ClientActive()) viewList();
}

void NetworkDiscoveryHUDKorvel::OnDiscoveredServer(const ServerResponseKorvel& info) {
    // A full list still takes new data for a room that it already holds, so player counts stay
    // current; only a new id is dropped.
    if (discoveredServers.size() < kMaxRooms || discoveredServers.contains(info.serverId)) {
        discoveredServers[info.serverId] = info;
    } else {
        Log::Warning("Dropped a room from {}: the list is full", info.EndPoint.Host());
    }
}

void NetworkDiscoveryHUDKorvel::StartHost() {
    networkDiscovery->checkClientListenAsync = false;
    discoveredServers.clear();
    // The name, skin and map must be in place before advertising starts, because replies are built
    // from them.
    NameServer(RandomNameRoom());

    // Advertising comes first because it is the easier of the two to take back.
    NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    try {
        networkDiscovery->AdvertiseServer();
        // If AdvertiseServer throws, this line is not reached and no session starts. If the
        // session does not start, the advertising is withdrawn.
        if (!manager.StartHost()) manager.StopDiscovery();
    } catch (const NetworkError& error) {
        Log::Error("The room cannot be advertised: {}", error.what());
    }
}

void NetworkDiscoveryHUDKorvel::NameServer(const std::string& name) {
    networkDiscovery->nameRoom = name;
    networkDiscovery->indexSkin = GameData::SkinSelected();
    std::string& nameMap = NetworkManagerKorvel::Instance().nameMap;
    // A map chosen earlier is kept; only an empty name is replaced.
    if (nameMap.empty()) nameMap = kNoMap;
}

std::string NetworkDiscoveryHUDKorvel::RandomNameRoom() {
    // Padded with zeros to six digits, so 42 becomes "000042".
    IDRoom = fmt::format("{:06}", Random::Shared().Range(0, kRoomIds));
    return IDRoom;
}

void NetworkDiscoveryHUDKorvel::Connect(const ServerResponseKorvel& info) {
    NetworkManagerKorvel::Instance().StartClient(info.uri);
}

const std::string& NetworkDiscoveryHUDKorvel::SkinPicture(int indexSkin) const {
    const bool listed = indexSkin >= 0 && indexSkin < std::ssize(listImgSkin);
    // With three pictures, -1 and 5 both give the first. An empty list makes at() throw.
    return listImgSkin.at(listed ? static_cast<std::size_t>(indexSkin) : 0);
}

void NetworkDiscoveryHUDKorvel::Update() {
    if (timeDelay > 0) timeDelay -= Time::Delta();
}

}  // namespace frostrow::WLanKorvel
