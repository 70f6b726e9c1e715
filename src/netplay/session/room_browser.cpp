/*
 * Lists the rooms that discovery has found and lets the player host one or join one.
 * ReloadListRoom shows the searching state and hands ViewListRoom to FindServer as its callback;
 * ViewListRoom then has FillList build the rows from discoveredServers and gives each row its
 * click handler. Select keeps the chosen row in selectItem, which JoinClick reads. The two pages
 * differ mainly in that RoomPanel waits for a click, while PVPPanel selects rows as they are
 * added. ChangeModeWLan has to set up the manager before a room is hosted or joined.
 */
#include "netplay/session/room_browser.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/localization.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "netplay/session/network_manager_korvel.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

NetworkDiscoveryHUDKorvel& Hud() { return NetworkDiscoveryHUDKorvel::Instance(); }

}  // namespace

std::string ItemListRoom::ModeText(ModePlay mode) {
    switch (mode) {
        case ModePlay::NoMode: return Localization::Text("room.no_mode");
        case ModePlay::SecretMap: return Localization::Text("room.secret_map");
        // Any mode other than the two above reads as a level map; PVPPanel::IteamClick picks its
        // icon by the same rule.
        default: return Localization::Text("room.level_map");
    }
}

std::string ItemListRoom::SplitIp(const std::string& uri) {
    std::size_t start = 0;
    for (int piece = 0; piece < 2; ++piece) {
        start = uri.find('/', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    // With no further slash, find gives npos; npos minus start is still a huge count, which substr
    // clamps to the end of the string.
    const std::string third = uri.substr(start, uri.find('/', start) - start);
    return third.substr(0, third.find(':'));
}

void ItemListRoom::AddClickButton(const ServerResponseKorvel& found) {
    // The row keeps its own copy, because Select and JoinClick read it long after the search.
    info = found;
    nameServer->SetText(info.nameRoom.value_or(""));
    imgSkin->SetSkin(Hud().SkinPicture(info.indexSkin));
    nameMap->SetText(ModeText(info.modePlay) + ": " +
                     NetworkDiscoveryHUDKorvel::ShownMapName(
                         NetworkDiscoveryHUDKorvel::EditNameLevelView(info.nameMap.value_or(""))));
    numberPlayer->SetText(fmt::format("{}/{}", info.numberPlayer, kRoomSize));
}

void ItemListRoom::SetSelect(bool on) { select->SetActive(on); }

void RoomListPanel::ChangeModeWLan() {
    // RoomPanel::btnClose sets this flag and the minimum number of players back for one player.
    GameData::CheckPlayMode1Player.Set(false);
    NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    manager.SetMinPlayer(kRoomSize);
    manager.onlineScene = sceneRoom;
    UIManager::Instance().ShowPage("RoomPanel");
}

void RoomListPanel::OnEnable() {
    // Rows from an earlier showing must not stay selected, or JoinClick would act on an old
    // search.
    selectItem = nullptr;
    Listen(*this, EventID::ReloadListRoom, [this] { ReloadListRoom(true); });
}

void RoomListPanel::OnDisable() { selectItem = nullptr; }

void RoomListPanel::ClickCreateRoom() {
    PlaySound("button");
    FadeMgr::Instance().FadeBefore(Bind([this] { StartHostCovered(); }));
}

void RoomListPanel::StartHostCovered() {
    Hud().StartHost();
    FadeMgr::Instance().FadeLater();
}

void RoomListPanel::JoinClick() {
    if (!selectItem) return;
    // Copied, because a new search may destroy the row before the fade calls back.
    const ServerResponseKorvel info = selectItem->info;
    // The count dates from the last search. At 2 of 2 the click only turns the button off.
    if (info.numberPlayer >= kRoomSize) {
        joinButton->SetInteractable(false);
        return;
    }
    joinButton->SetInteractable(true);
    PlaySound("button");
    FadeMgr::Instance().FadeBefore(Bind([this, info] {
        NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
        manager.StartClient(info.uri);
        // The lobby shows this id when it is enabled, and ShowButton shows a guest the map and
        // mode set below, so the guest sees the host's choice from the start.
        Hud().IDRoom = info.nameRoom.value_or("");
        manager.nameMap = info.nameMap.value_or("");
        manager.modePlay = info.modePlay;
        FadeMgr::Instance().FadeLater(Bind([this] {
            // Still being in the menu after the fade means that the join did not lead to the room
            // scene. The event reaches the listener set in OnEnable, which searches again.
            if (Scenes::Active().name == "Menu") PostEvent(*this, EventID::ReloadListRoom);
        }));
    }));
}

bool RoomListPanel::FillList(const std::function<void(ItemListRoom&)>& listed) {
    for (Object* row : content->Children()) {
        // Gone from the layout at once, though destroyed only at the end of the frame.
        row->SetActive(false);
        row->Destroy();
    }
    // The selected row was among those just destroyed; Select would otherwise try to unmark it.
    selectItem = nullptr;
    const std::string& filter = inputSearch->Text();
    bool any = false;
    for (const auto& [id, info] : Hud().discoveredServers) {
        // The whole id must match: "12" does not find "123". A room without an id passes only
        // while the search field is empty.
        if (!filter.empty() && info.nameRoom != filter) continue;
        ItemListRoom& row = *Object::Instantiate(room, {}, content.Get()).Get<ItemListRoom>();
        row.AddClickButton(info);
        row.SetSelect(false);
        // Called last, because PVPPanel selects the row in here, and a later SetSelect(false)
        // would take the mark off again.
        listed(row);
        any = true;
    }
    return any;
}

void RoomListPanel::Select(ItemListRoom& row) {
    // Unmarking comes first so that clicking the selected row again leaves it marked.
    if (selectItem) selectItem->SetSelect(false);
    selectItem = row;
    row.IteamClick();
    textMapInfo->SetText(row.nameMap->Text());
    joinButton->SetInteractable(row.info.numberPlayer < kRoomSize);
}

void RoomListPanel::ShowSearching(const std::string& text, bool isTerm) {
    isTerm ? TextNoRoom->SetTerm(text) : TextNoRoom->SetText(text);
    TextNoRoom->Owner().SetActive(true);
    ScrollView->Owner().SetActive(false);
    // Joining stays off until Select finds a room with a free place.
    joinButton->SetInteractable(false);
}

void RoomPanel::OnEnable() {
    RoomListPanel::OnEnable();
    ChangeModeWLan();
    ReloadListRoom(true);
    btnCreateRoom->OnClick("RoomPanel.btnCreateRoom", *this, [this] { ClickCreateRoom(); });
}

void RoomPanel::ReloadListRoom(bool checkReload) {
    PlaySound("button");
    // True empties the filter, so the search lists every room found; false keeps what the player
    // typed.
    if (checkReload) inputSearch->SetText("");
    ShowSearching("SEARCHING", true);
    Hud().FindServer(Bind([this] { ViewListRoom(); }));
}

void RoomPanel::ViewListRoom() {
    const bool found = FillList([this](ItemListRoom& row) {
        row.Owner().Get<Button>()->OnClick("RoomPanel.IteamClick:" + row.info.nameRoom.value_or(""), *this,
                                           [this, &row] { IteamClick(row); });
    });
    if (!found) {
        // The rest of the searching layout stays: the label is visible, the list hidden and
        // joining off.
        TextNoRoom->SetTerm("NO ROOM");
        return;
    }
    TextNoRoom->Owner().SetActive(false);
    ScrollView->Owner().SetActive(true);
    // No row is selected yet, so there is no map to describe.
    textMapInfo->SetText("");
}

void RoomPanel::IteamClick(ItemListRoom& row) { Select(row); }

void RoomPanel::btnClose() {
    PlaySound("button");
    GameData::CheckPlayMode1Player.Set(true);
    NetworkManagerKorvel::Instance().SetMinPlayer(1);
    UIManager::Instance().ShowDefaultPage();
    SDK::Instance().HideBanner();
}

}  // namespace frostrow::WLanKorvel

namespace frostrow {

using namespace WLanKorvel;

void PVPPanel::OnEnable() {
    RoomListPanel::OnEnable();
    details = OrvoAnalytic::ProgressDetails();
    NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    // A choice left from an earlier room would otherwise be shown by ShowButton as the choice of
    // the next one.
    manager.modePlay = ModePlay::NoMode;
    manager.nameMap = "";
    // The room browser takes over at once; a search of this page's own would take the place of its.
    ChangeModeWLan();
    if (IsRunning() && Owner().IsActiveInHierarchy()) ReloadListRoom(true);
}

// Hides the base method, which is not virtual, so the click is reported only when called on a
// PVPPanel.
void PVPPanel::ClickCreateRoom() {
    OrvoAnalytic::i_buttonClick(ChannelID::PvPPopup, ButtonID::CreateRoom, details);
    RoomListPanel::ClickCreateRoom();
}

void PVPPanel::ReloadListRoom(bool checkReload) {
    if (checkReload) inputSearch->SetText("");
    ShowSearching("Searching...", false);
    Hud().FindServer(Bind([this] { ViewListRoom(); }));
}

void PVPPanel::ViewListRoom() {
    infoSelect.reset();
    const bool found = FillList([this](ItemListRoom& row) {
        const ServerResponseKorvel info = row.info;
        row.Owner().Get<Button>()->OnClick("PVPPanel.IteamClick:" + info.nameRoom.value_or(""), *this,
                                           [this, &row, info] { IteamClick(row, info); });
        // Each row is selected as it is added, so the last one listed ends up selected: with three
        // rooms, the third. That fills the details frame without a click.
        IteamClick(row, info);
    });
    buttonGroup1->SetActive(found);
    frameInfo->SetActive(found);
    buttonGroup2->SetActive(!found);
    if (!found) {
        TextNoRoom->SetText("No room");
        textMapInfo->SetText("None");
        return;
    }
    ScrollView->Owner().SetActive(true);
    TextNoRoom->Owner().SetActive(false);
}

void PVPPanel::IteamClick(ItemListRoom& row, const ServerResponseKorvel& info) {
    Select(row);
    infoSelect = info;
    iconMode->picture = info.modePlay == ModePlay::NoMode      ? noMode
                        : info.modePlay == ModePlay::SecretMap ? secretMode
                                                               : levelMapMode;
}

}  // namespace frostrow
