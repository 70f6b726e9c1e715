/*
 * Builds the lobby scene and the player card used in it. BuildRoomScene puts one UILobbyController
 * on the canvas, and the helpers then create the page, the mode card and the overlays, storing
 * references in the controller's fields. Choices flow back through button actions and signals that
 * call the controller, while the overlays are closed by handlers added here. The helpers hold the
 * controller by reference, so it has to exist before they run.
 */
#include "scenes/session/room_scene.h"

#include "core/data/campaign.h"
#include "core/data/game_config.h"
#include "engine/ports/assets.h"
#include "netplay/session/ui_lobby_controller.h"
#include "play/rules/level_file.h"
#include "scenes/kit/pages.h"
#include "scenes/kit/prizes.h"
#include "scenes/menu/level_button.h"

namespace frostrow {

using namespace Kit;
using WLanKorvel::MapInfo;
using WLanKorvel::PlayerSlot;
using WLanKorvel::SlotRoom;
using WLanKorvel::UILobbyController;

namespace {

// Shared by the placeholder and by the player's card, so that a card covers the placeholder
// exactly. Change both through this one value.
constexpr Vec2 kCardSize{420, 560};
// The middle between the two slots. With the pitch of 470 their centres lie at -655 and -185, and
// cards 420 wide leave a gap of 50.
constexpr float kSlotsX = -420;
constexpr float kSlotPitch = 470;
constexpr int kMaps = 6;
constexpr int kMapColumns = 3;
constexpr int kLevelColumns = 8;
constexpr float kLevelPitch = 190;

// Adds a handler that hides the overlay, and returns the same button so that calls can be chained.
// The handler keeps a reference to the overlay, so the overlay must live as long as the button;
// here the buttons stand inside the overlay they close.
Button& AddClosing(Button& button, Object& overlay, const std::string& name) {
    return button.OnClick(name + ".Close", overlay, [&overlay] { overlay.SetActive(false); });
}

PlayerSlot& AddPlaceholder(Object& parent, float x) {
    Object& place = AddCard(parent, At(x, 40, kCardSize.x, kCardSize.y), Tone::Grey);
    place.name = "PlayerSlot";
    AddPicture(place, "icon/person", At(0, 60, 200, 200)).color = Colour("white").WithAlpha(0.6f);
    AddText(place, Term{"lobby.waiting"}, At(0, -150, 360, 110), Prose(38));
    return place.Add<PlayerSlot>();
}

// Offers the two modes as cards. A click both reports the mode to the lobby and closes the
// overlay.
void AddModeChoice(UILobbyController& lobby, Object& canvas) {
    const auto [overlay, panel] = AddOverlay(canvas, Term{"lobby.mode"}, {1180, 640});
    lobby.selectModePanel = overlay;
    AddClosing(AnswersEscape(AddCloseButton(panel)), overlay, "selectModePanel");
    const std::array<std::pair<const char*, const char*>, 2> modes{
        {{"icon/versus", "lobby.secret_map"}, {"icon/map", "lobby.level_map"}}};
    // Modes count from 1 for ChangeMode, but the table counts from 0. Mode 1 takes entry 0, the
    // versus icon on a purple card; mode 2 takes entry 1, the map icon on a green one.
    for (int mode = 1; mode <= 2; ++mode) {
        const auto& [icon, term] = modes[static_cast<std::size_t>(mode - 1)];
        Object& card = AddCard(panel, At(Spread(mode - 1, 2, 500), -40, 440, 400),
                               mode == 1 ? Tone::Purple : Tone::Green);
        AddPicture(card, icon, At(0, 50, 200, 200));
        AddText(card, Term{term}, Bottom(0, 70, 380, 70), Outlined(46));
        Button& button = Clicks(MakeButton(card)).Calls<&UILobbyController::ChangeMode>(lobby, mode);
        AddClosing(button, overlay, "selectModePanel");
    }
}

void AddWarning(UILobbyController& lobby, Object& canvas) {
    const auto [overlay, panel] = AddOverlay(canvas, Term{"lobby.not_yet"}, {900, 520}, Tone::Red);
    lobby.warningPanel = overlay;
    AddPicture(panel, "icon/warning", At(0, 70, 130, 130));
    AddText(panel, Term{"lobby.choose_first"}, At(0, -50, 760, 110), Prose(40));
    AddClosing(Clicks(AddButton(panel, "OK", Bottom(0, 80, 300, 110))), overlay, "warningPanel");
    AddClosing(AnswersEscape(AddCloseButton(panel)), overlay, "warningPanel");
}

// What stands in the mazes of the map's theme. A map that cannot be read keeps the plain sign, and is
// reported when it is played.
std::string PictureOfMap(const std::string& scene) {
    // The whole level is loaded just to learn its theme, once for each map while the scene is
    // built. An AssetError falls back to the plain sign; an exception of another type would leave
    // the scene half built.
    try {
        return fmt::format("theme/{}/prop_1", NameOf(LoadLevel(Use<Assets>(), scene).theme));
    } catch (const AssetError&) {
        return "icon/versus";
    }
}

// Lays the maps out in a grid, three to a row. Each card carries its own MapInfo, which receives
// the click, and the same click closes the overlay.
void AddMapChooser(UILobbyController& lobby, Object& canvas) {
    const auto [overlay, panel] = AddOverlay(canvas, Term{"lobby.choose_map"}, {1500, 860}, Tone::Purple);
    lobby.changeMap = overlay;
    AddClosing(AnswersEscape(AddCloseButton(panel)), overlay, "changeMap");
    for (int map = 0; map < kMaps; ++map) {
        // The remainder gives the column and the quotient the row: map 4 stands in column 1 of row
        // 1. The row count, 6 / 3 = 2, is exact only while kMaps is a multiple of kMapColumns;
        // otherwise it has to be rounded up.
        Object& card =
            AddCard(panel, At(Spread(map % kMapColumns, kMapColumns, 440),
                              -30 - Spread(map / kMapColumns, kMaps / kMapColumns, 320), 400, 290));
        MapInfo& info = card.Add<MapInfo>();
        // Set before the picture is chosen, because PictureOfMap loads the level by this name.
        // Names count from 1, so index 0 becomes "Map1", while the shown name has a space: "Map
        // 1".
        info.buidIndex = fmt::format("Map{}", map + 1);
        AddPicture(card, PictureOfMap(info.buidIndex), At(0, 52, 190, 190));
        AddPicture(card, "icon/versus", TopLeft(56, -52, 76, 76));
        info.mapName = fmt::format("Map {}", map + 1);
        info.mapNameTMP =
            AddText(AddPicture(card, "ui/pill", Bottom(0, 50, 300, 64)), "", Fill(), Outlined(40));
        AddClosing(Numbered(MakeButton(card).Calls<&MapInfo::OnClickMap>(info), map + 1), overlay,
                   "changeMap");
    }
}

// Fills a scrolling grid with a button for each level from 1 to kLastLevel. A pick reaches the
// lobby as a scene name and a label through the button's signal.
void AddLevelChooser(UILobbyController& lobby, Object& canvas) {
    const auto [overlay, panel] = AddOverlay(canvas, Term{"lobby.choose_level"}, {1640, 900}, Tone::Green);
    lobby.changeLevel = overlay;
    AddClosing(AnswersEscape(AddCloseButton(panel)), overlay, "changeLevel");
    // Rounded up, so that a last row that is only partly filled still gets its height: 20 levels
    // in 8 columns would need (20 + 7) / 8 = 3 rows.
    constexpr int kRows = (kLastLevel + kLevelColumns - 1) / kLevelColumns;
    ScrollView& view = AddScroll(panel, Inset(60, 120, 60, 50), Axis::Vertical, kRows * kLevelPitch + 40);
    for (int level = 1; level <= kLastLevel; ++level) {
        const int column = (level - 1) % kLevelColumns;
        const int row = (level - 1) / kLevelColumns;
        // Heights are measured from the middle of the content, with the first row on top. With 3
        // rows the centres lie at 285 - 95 = 190, then 0, then -190.
        SelectLevel& button =
            AddLevelButton(*view.content, level,
                           {Spread(column, kLevelColumns, kLevelPitch),
                            kRows * kLevelPitch / 2 - (static_cast<float>(row) + 0.5f) * kLevelPitch});
        button.typeMode = SelectLevel::TypeMode::online;
        // These buttons get the overlay itself, where the other choosers add a closing handler
        // with AddClosing.
        button.levelSelectPanel = overlay;
        button.chosen.Connect(lobby, [&lobby](const std::string& scene, const std::string& label) {
            lobby.ChangeNameScene(scene, label);
        });
    }
}

// Builds the card that shows the chosen mode and map. The prompt, the picture and the map name are
// all handed to the lobby, and none of them is hidden here.
void AddModeCard(UILobbyController& lobby, Object& canvas) {
    Object& card = AddPicture(canvas, "ui/panel", At(560, 40, 700, 640)).Owner();
    AddText(card, Term{"lobby.mode"}, Top(0, -70, 500, 64), Ink(48));
    // The prompt shares its space with the picture and the map name below, so they would overlap
    // if all were shown with content.
    lobby.selectModeTxt = AddText(card, Term{"lobby.pick_mode"}, At(0, 40, 560, 160), Prose(42)).Owner();
    lobby.imgSelectMode = AddPicture(card, "icon/map", At(0, 120, 190, 190));
    // Same order as the table in AddModeChoice: mode 1 matches entry 0 and mode 2 entry 1. Keep
    // the two in step.
    lobby.imgMode = {"icon/versus", "icon/map"};
    lobby.nameMap = AddText(card, "", At(0, -20, 560, 64), Ink(46));
    lobby.btnChange =
        AddButton(card, Term{"lobby.change_level"}, At(0, -112, 420, 100), Tone::Blue, "icon/next");
    lobby.btnSelectMode =
        AddButton(card, Term{"lobby.mode"}, Bottom(0, 90, 420, 100), Tone::Purple, "icon/settings");
    Clicks(*lobby.btnChange);
    Clicks(*lobby.btnSelectMode);
}

}  // namespace

// Turns an empty object into a player's card. The figures, the crown and the ready mark are all
// created at once and listed in SlotRoom, so later changes need only switch objects on or off.
void FurnishSlotRoom(Object& card) {
    card.name = "ItemRoom";
    card.size = kCardSize;
    SlotRoom& slot = card.Add<SlotRoom>();
    Object& face = AddCard(card, Fill(), Tone::Blue);
    AddRays(face, At(0, 40, 420, 420));
    // The figures stand on one spot, and the index in listSkin is the skin's number. Skipping a
    // skin here would shift those after it.
    for (int skin = 0; skin < GameConfig::NumberSkin; ++skin) {
        slot.listSkin.emplace_back(AddSkinFigure(face, skin, {0, -80}, 2.2f).Owner());
    }
    slot.checkServer = AddPicture(face, "icon/crown", TopLeft(60, -56, 96, 96)).Owner();
    // The tick and the word are children of the pill, so switching this one object shows or hides
    // the whole mark.
    Object& ready = AddPicture(face, "ui/pill", Bottom(0, 60, 300, 70)).Owner();
    AddTick(ready, {-110, 0}, 60);
    AddText(ready, Term{"lobby.ready"}, Inset(70, 4, 20, 4), Outlined(40));
    slot.checkReadly = ready;
}

// Builds the page first, then the overlays. The overlays hang on the canvas and not on the page,
// so they do not depend on the page being active.
void BuildRoomScene() {
    Object& canvas = AddCanvas("Room");
    Pages pages(canvas);
    Object& page = pages.AddDefault("Lobby");
    AddBackdrop(page, "backdrop/page");
    AddRibbon(page, Term{"lobby.title"}, Top(0, -80, 560, 120));

    // Has to come before the parts below, since they are stored in its fields or call its methods.
    UILobbyController& lobby = canvas.Add<UILobbyController>();
    lobby.IDRoom = AddText(AddPicture(page, "ui/pill", TopLeft(230, -80, 360, 80)), "", Fill(), Outlined(42));
    lobby.slotServer = AddPlaceholder(page, kSlotsX - kSlotPitch / 2);
    lobby.slotClient = AddPlaceholder(page, kSlotsX + kSlotPitch / 2);
    AddText(page, Term{"lobby.host"}, At(kSlotsX - kSlotPitch / 2, 360, 400, 60), Outlined(44));
    AddText(page, Term{"lobby.guest"}, At(kSlotsX + kSlotPitch / 2, 360, 400, 60), Outlined(44));
    lobby.parentSlotItemRoom = AddBox(page, "Cards");
    AddModeCard(lobby, page);

    lobby.btnLeave =
        Clicks(AddButton(page, Term{"lobby.leave"}, BottomLeft(260, 100, 400, 130), Tone::Red, "icon/back"));
    lobby.btnRealdy =
        AddButton(page, Term{"lobby.ready"}, BottomRight(-260, 100, 420, 130), Tone::Green, "icon/check")
            .Calls<&UILobbyController::ReadyGame>(lobby);
    // Takes exactly the same place as the ready button above. Both are created, and the lobby
    // holds both, so whichever is not wanted has to be hidden.
    lobby.btnStartGame =
        AddButton(page, Term{"lobby.start"}, BottomRight(-260, 100, 420, 130), Tone::Green, "icon/play")
            .Calls<&UILobbyController::StartGame>(lobby);

    AddModeChoice(lobby, canvas);
    AddMapChooser(lobby, canvas);
    AddLevelChooser(lobby, canvas);
    AddWarning(lobby, canvas);
}

}  // namespace frostrow
