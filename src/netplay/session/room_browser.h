#pragma once

#include <optional>
#include <string>

#include "engine/anim/rig.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "netplay/session/network_discovery_korvel.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// One room of the browser's list.
class ItemListRoom final : public Component {
public:
    // "No Mode", "Secret Map" or "Level Map", in the player's language.
    static std::string ModeText(ModePlay mode);
    // The host of a join address: "enet://10.0.0.7:7777" gives "10.0.0.7".
    static std::string SplitIp(const std::string& uri);

    void AddClickButton(const ServerResponseKorvel& info);
    void SetSelect(bool on);
    void IteamClick() { SetSelect(true); }

    Ref<Label> nameServer;
    Ref<Label> nameMap;
    Ref<Label> numberPlayer;
    // Shows the host in its skin.
    Ref<Rig> imgSkin;
    Ref<Object> select;
    // The room that it shows.
    ServerResponseKorvel info;
};

// What the two pages of the room browser share: a search, its list, a filter by room id, hosting and
// joining.
class RoomListPanel : public Component {
public:
    // Searches again; a reload keeps the search text, a fresh search empties it.
    virtual void ReloadListRoom(bool checkReload) = 0;
    virtual void ViewListRoom() = 0;
    // Not for one player: rooms take two, and start in the room scene.
    void ChangeModeWLan();
    void ClickCreateRoom();
    // Joins the selected room, unless there is none or it is full. If the room scene does not follow,
    // the page searches again.
    void JoinClick();

    void OnEnable() override;
    void OnDisable() override;

    std::string sceneRoom;
    Ref<Object> content;
    Ref<frostrow::ScrollView> ScrollView;
    Ref<Label> TextNoRoom;
    Ref<Label> textMapInfo;
    Ref<Button> btnCreateRoom;
    Ref<InputField> inputSearch;
    // Makes a row, with an ItemListRoom and a Button.
    Template room;
    Ref<Image> iconMode;
    Ref<Button> joinButton;
    Ref<ItemListRoom> selectItem;

protected:
    // Empties the list and fills it with the rooms that pass the filter. False when it stays empty, which
    // the page tells as it tells of a search that found nothing.
    bool FillList(const std::function<void(ItemListRoom&)>& listed);
    void Select(ItemListRoom& row);
    void ShowSearching(const std::string& text, bool isTerm);

private:
    void StartHostCovered();
};

// The page "RoomPanel": the room browser that a player meets.
class RoomPanel final : public RoomListPanel {
public:
    void ReloadListRoom(bool checkReload) override;
    void ViewListRoom() override;
    void IteamClick(ItemListRoom& row);
    // Back home, for one player again.
    void btnClose();

    void OnEnable() override;
};

}  // namespace frostrow::WLanKorvel

namespace frostrow {

// The page "PvPPage", the home screen's way to the room browser, which it opens at once. It lists the
// rooms with the details of the one selected.
class PVPPanel final : public WLanKorvel::RoomListPanel {
public:
    using ServerResponseKorvel = WLanKorvel::ServerResponseKorvel;

    void ReloadListRoom(bool checkReload) override;
    void ViewListRoom() override;
    void IteamClick(WLanKorvel::ItemListRoom& row, const ServerResponseKorvel& info);
    void ClickCreateRoom();

    void OnEnable() override;

    std::string noMode;
    std::string secretMode;
    std::string levelMapMode;
    Ref<Object> buttonGroup1;
    Ref<Object> buttonGroup2;
    Ref<Object> frameInfo;
    std::optional<ServerResponseKorvel> infoSelect;
    Details details;
};

}  // namespace frostrow
