/*
 * Builds two pages that browse rooms, RoomPanel and PvPPage, from one common layout. AddBrowser
 * fills the fields that both panels take from RoomListPanel: the search field, the scrolled list,
 * and the card about the selected room. Each page then sets its own icons, wires its own clicks,
 * and PvPPage also sorts the details into groups. The rows are not made here; the panel gets
 * FurnishRoomRow to build them with.
 */
#include "meta/achievements/achievement_view.h"
#include "netplay/session/room_browser.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/session/session_manager.h"

namespace frostrow {

using namespace Kit;
using WLanKorvel::ItemListRoom;
using WLanKorvel::RoomListPanel;
using WLanKorvel::RoomPanel;

namespace {

constexpr float kRowHeight = 132;
constexpr float kRowSpacing = 14;
constexpr int kRowsInView = 4;
// Four rows with a gap above, between and below them: 4 * (132 + 14) + 14 = 598.
constexpr float kListLength = kRowsInView * (kRowHeight + kRowSpacing) + kRowSpacing;
// A room id has six digits.
constexpr std::size_t kIdLength = 6;

// Turns an empty object into a row. The texts stay empty and are handed to ItemListRoom, which has
// the handles to fill them.
void FurnishRoomRow(Object& row) {
    row.name = "Room";
    row.size = {1000, kRowHeight};
    auto& item = row.Add<ItemListRoom>();
    // Lies behind the plain card and reaches 8 beyond it on each side, so a selected row shows a
    // gold rim. Added after the card, it would cover it.
    item.select = AddCard(row, Fill(-8), Tone::Gold);
    Object& card = AddCard(row, Fill());
    item.imgSkin = AddSkinFigure(card, 0, {-420, -44}, 0.7f);
    item.nameServer = AddText(card, "", Left(350, 24, 400, 56), Ink(46, Align::Left));
    item.nameMap = AddText(card, "", Left(400, -30, 500, 44), Ink(32, Align::Left));
    Image& count = AddPicture(card, "ui/pill", Right(-110, 0, 170, 70));
    AddPicture(count, "icon/person", Left(34, 0, 48, 48));
    item.numberPlayer = AddText(count, "", Inset(60, 4, 16, 4), Outlined(38));
    MakeButton(row);
}

struct Browser {
    Object& page;
    // The card on the right, which tells about the selected room.
    Object& details;
};

// The panel must already sit on its page, since the page is taken from its owner. pageName must be
// the name under which that page was added.
Browser AddBrowser(Menu& menu, RoomListPanel& panel, const std::string& pageName) {
    Object& page = panel.Owner();
    AddBackdrop(page, "backdrop/page");
    AddRibbon(page, Term{"room.title"}, Top(0, -80, 500, 120));
    panel.sceneRoom = WLanKorvel::NetworkManagerKorvel::GetIndexByName(kRoomScene);
    panel.room = FurnishRoomRow;

    Object& list = AddPicture(page, "ui/panel", At(-300, -70, 1160, 830)).Owner();
    panel.inputSearch = AddInput(list, Term{"room.search"}, Top(-70, -90, 640, 100), kIdLength);
    // Searches again for the id that is typed.
    AddIconButton(list, "icon/refresh", Top(330, -90, 104, 104))
        .OnClick(pageName + ".ReloadListRoom", panel, [&panel] { panel.ReloadListRoom(false); });
    panel.TextNoRoom = AddText(list, "", At(0, -60, 900, 80), Prose(48));
    panel.ScrollView = AddScroll(list, Inset(60, 170, 60, 50), Axis::Vertical, kListLength);
    // The content is reached through ScrollView, so the scroll has to be stored first. The layout
    // uses the same spacing that kListLength counts with.
    panel.content = panel.ScrollView->content;
    panel.content->Add<Merita::RowLayout>(kRowSpacing);

    Object& details = AddCard(page, At(620, -70, 560, 830));
    AddText(details, Term{"room.selected"}, Top(0, -70, 480, 60), Ink(44));
    panel.iconMode = AddPicture(details, "icon/map", At(0, 170, 190, 190));
    panel.textMapInfo = AddText(details, "", At(0, 30, 500, 60), Ink(36));
    panel.joinButton = AddButton(details, Term{"room.join"}, At(0, -130, 420, 130), Tone::Green, "icon/play");
    panel.btnCreateRoom =
        AddButton(details, Term{"room.create"}, Bottom(0, 100, 420, 130), Tone::Blue, "icon/plus");
    // The wallet layer compares this name with the page being shown, so a different spelling would
    // leave the counters behind the page.
    menu.ShowCountersOn(pageName);
    return {page, details};
}

void AddRoomPanel(Menu& menu) {
    Object& page = menu.pages.Add("RoomPanel");
    RoomPanel& panel = page.Add<RoomPanel>();
    AddBrowser(menu, panel, "RoomPanel");
    // Replaces the map icon that AddBrowser gives to both pages.
    panel.iconMode->picture = "icon/friends";
    panel.joinButton->Calls<&RoomPanel::JoinClick>(panel);
    AnswersEscape(AddIconButton(page, "icon/close", TopRight(-84, -76, 104, 104), Tone::Red))
        .Calls<&RoomPanel::btnClose>(panel);
}

void AddPvPPage(Menu& menu) {
    Object& page = menu.pages.Add("PvPPage");
    PVPPanel& panel = page.Add<PVPPanel>();
    const Browser browser = AddBrowser(menu, panel, "PvPPage");
    panel.noMode = "icon/info";
    panel.secretMode = "icon/versus";
    panel.levelMapMode = "icon/map";
    panel.btnCreateRoom->Calls<&PVPPanel::ClickCreateRoom>(panel);

    // The boxes take over widgets that AddBrowser has already made, so that the panel can switch
    // them by group: the icon and text in one, the join button in the second, the hint to host a
    // room in the third. The create button stays directly on the card, and so outside these
    // groups.
    panel.frameInfo = AddBox(browser.details, "Info");
    panel.iconMode->Owner().SetParent(panel.frameInfo.Get());
    panel.textMapInfo->Owner().SetParent(panel.frameInfo.Get());
    panel.buttonGroup1 = AddBox(browser.details, "Found");
    panel.joinButton->Owner().SetParent(panel.buttonGroup1.Get());
    panel.joinButton->Calls<&PVPPanel::JoinClick>(panel);
    panel.buttonGroup2 = AddBox(browser.details, "NoneFound");
    AddText(*panel.buttonGroup2, Term{"room.host_one"}, At(0, 60, 460, 200), Prose(40));
    menu.AddWayHome(page);
}

}  // namespace

void AddRoomBrowserPages(Menu& menu) {
    AddRoomPanel(menu);
    AddPvPPage(menu);
}

}  // namespace frostrow
