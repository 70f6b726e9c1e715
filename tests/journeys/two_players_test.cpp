/*
 * Runs a host, a guest and at times further devices in one process, and leads them through finding
 * a room, choosing what to play, playing it and going home. One device is selected at a time.
 * Taps, stored values and singletons such as NetworkManagerKorvel::Instance() refer to that one,
 * so each helper selects the device it needs and leaves it selected. What one device does reaches
 * another only after the network's delay, so its effects are waited for and not checked at once.
 * The whole suite runs without a delay and with one.
 */
#include <gmock/gmock.h>

#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "engine/net/memory_network.h"
#include "engine/ports/assets.h"
#include "engine/ports/datagrams.h"
#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "engine/ports/transport.h"
#include "netplay/level/level_manager_wlan.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "netplay/session/network_manager_korvel.h"
#include "netplay/session/room_browser.h"
#include "netplay/session/ui_lobby_controller.h"
#include "support/drawn_level.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using namespace WLanKorvel;

// Loops over both devices go host first and guest second, so the guest is selected when they end.
constexpr int kHost = 0;
constexpr int kGuest = 1;
// Must be the port that the game's own room search uses, because two journeys open it to block the
// search or to listen in.
constexpr std::uint16_t kDiscoveryPort = 47777;

// Two players meet through the home screen's pages, on one in-memory network.
class TwoPlayers : public Journey, public testing::WithParamInterface<double> {
protected:
    // Ends with the guest selected, so a journey has to select its device or begin with a helper
    // that does.
    void SetUp() override {
        drive.Network().SetDelay(GetParam());
        for (const int device : {kHost, kGuest}) Prepare(device);
    }

    // Also used for a third or fourth device, before it is led to its menu. The device stays
    // selected afterwards.
    void Prepare(int device) {
        drive.Select(device);
        for (const auto& flag : {GameData::IsTutorial, GameData::IsTutorialMenu, GameData::FirstPlayLevel}) {
            flag.Set(true);
        }
        // With today as the first day, no daily reward stands in the way of the menu.
        GameData::FirstDay.Set(DayOfYear(Use<Device>().Now()));
        for (const int level : {1, 2}) {
            // Each device reads its own files, so both need the same small level. The three o's
            // lie in a line to the right of the 1, which lets the host win by holding one key.
            Use<Assets>().Override("levels/" + LevelSceneName(level) + ".toml", DrawnLevel(R"(
                #######
                #1ooo.#
                #2....#
                #######)"));
        }
    }

    void On(int device) { drive.Select(device); }

    // From the home screen's two-player button.
    std::string Host() {
        On(kHost);
        WaitForScene("Menu");
        Tap("UIMenuController.PVPClick");
        WaitForPage("RoomPanel");
        Tap("RoomPanel.btnCreateRoom");
        WaitForScene("Room");
        // The id can be read once the room is open, and it is what a guest looks for in the list.
        return NetworkDiscoveryHUDKorvel::Instance().IDRoom;
    }

    // By way of the level map's "with a friend".
    void Join(int device, const std::string& room) {
        On(device);
        WaitForScene("Menu");
        Tap("UIMenuController.PlayLevelClick");
        Tap("SelectLevel.ButtonClick:1");
        Tap("SelectPanel.PlayWithFriend");
        WaitForPage("RoomPanel");
        // The row carries the room's id in its button name, so the room must already be advertised
        // when this is tapped.
        Tap("RoomPanel.IteamClick:" + room);
        Tap("RoomPanel.JoinClick");
        WaitForScene("Room");
        // The scene may open before the list of players has arrived, so the second slot is awaited
        // separately.
        WaitUntil("both cards", [] { return NetworkManagerKorvel::Instance().GetNumberRoomSlots() == 2; });
    }

    // The mode comes first, since the button after it opens the list that belongs to the mode:
    // levels for 2, maps for 1. Leaves the host selected.
    void ChooseLevel(int level) {
        On(kHost);
        Tap("UILobbyController.btnSelectMode");
        Tap("UILobbyController.ChangeMode:2");
        Tap("UILobbyController.ChangeMapOrLevel");
        Tap(fmt::format("SelectLevel.ButtonClick:{}", level));
    }

    void WaitUntilBothAreHome() {
        for (const int device : {kHost, kGuest}) {
            On(device);
            WaitForScene("Menu");
            // Being back in the menu is not enough: the connection must be closed too.
            EXPECT_FALSE(NetworkManager::ClientActive());
        }
    }

    // The guest marks ready, and the host's start button comes on.
    void GuestIsReady() {
        On(kGuest);
        Tap("UILobbyController.ReadyGame");
        On(kHost);
        // The ready mark has to travel to the host first, so the button is waited for and not read
        // at once.
        WaitUntil("the start button", CanStart);
    }

    // The host starts, and both devices enter the scene in the mode that it belongs to.
    void StartAndEnter(const std::string& scene, bool bigMap) {
        On(kHost);
        Tap("UILobbyController.StartGame");
        // The guest is the last one visited and stays selected, which callers rely on when they
        // tap right after this.
        for (const int device : {kHost, kGuest}) {
            On(device);
            WaitForScene(scene);
            EXPECT_EQ(GameData::PlayModeBigMap(), bigMap);
            EXPECT_EQ(GameData::CheckPlayModeLevel(), !bigMap);
        }
    }

    // In the drawn level the host need only walk right.
    void HostWalksToTheWin() {
        On(kHost);
        Step(2);
        drive.Send(KeyEvent{KeyCode::Right, true});
        // The win shows in the highest open level going above 1. This works only for the first win
        // of a journey, because afterwards the condition is true from the start.
        WaitUntil("the win", [] { return GameData::LevelUnlock() > 1; });
        drive.Send(KeyEvent{KeyCode::Right, false});
    }

    static const UILobbyController& Lobby() { return UILobbyController::Instance(); }
    bool Lists(const std::string& room) const {
        const std::string row = "RoomPanel.IteamClick:" + room;
        // Compares the whole name, so a room whose id merely begins the same does not count.
        return std::ranges::any_of(State().buttons,
                                   [&row](const auto& button) { return button.name == row; });
    }

    static const SlotRoom* GuestCard() {
        for (const SlotRoom* card : FindAll<SlotRoom>()) {
            // Index 0 is the host's card. Null is a normal answer while the guest's card has not
            // come yet or is gone, and callers wait for it or test for it.
            if (card->index == 1) return card;
        }
        return nullptr;
    }

    static bool GuestCardShows(int skin) {
        const SlotRoom* card = GuestCard();
        // The skin is the index of the picture that is switched on, and at() throws if there is no
        // such skin.
        return card && card->listSkin.at(static_cast<std::size_t>(skin))->IsActive();
    }

    static bool CanStart() { return Lobby().btnStartGame->IsInteractable(); }
};

TEST_P(TwoPlayers, WinALevelTogetherGoBackToTheRoomForTheNextAndGoHome) {
    const std::string room = Host();
    EXPECT_THAT(room, testing::MatchesRegex("[0-9]{6}"));
    Join(kGuest, room);
    EXPECT_EQ(Lobby().IDRoom->Text(), "ID: " + room);

    ChooseLevel(1);
    On(kGuest);
    WaitForText("Level 1");
    // The guest sees the choice but has no button to change it.
    EXPECT_FALSE(Lobby().btnChange->Owner().IsActive());
    GuestIsReady();
    EXPECT_TRUE(GuestCard()->checkReadly->IsActive());
    StartAndEnter("level_1", false);

    HostWalksToTheWin();
    for (const int device : {kHost, kGuest}) {
        On(device);
        WaitForScene("Room");
        WaitForText("Level 2");
        WaitUntil("the guest's card", [] { return GuestCard() != nullptr; });
        // The ready mark must not survive the level, or the host could start the next one before
        // the guest agrees.
        EXPECT_FALSE(GuestCard()->checkReadly->IsActive());
        EXPECT_EQ(NetworkManagerKorvel::Instance().nameMap, "level_2");
        // The win has moved the choice on from level_1 to level_2, on both devices and without a
        // tap.
        EXPECT_EQ(NetworkManagerKorvel::Instance().gameplayScene,
                  NetworkManagerKorvel::GetIndexByName("level_2"));
    }
    // The guest is still selected here and can mark itself ready again.
    EXPECT_TRUE(Lobby().btnRealdy->IsInteractable());

    On(kHost);
    // The host closes the room by leaving it, and this sends the guest home as well.
    Tap("UILobbyController.btnLeave");
    WaitUntilBothAreHome();
}

TEST_P(TwoPlayers, TheHostStartsNothingWithoutAMapOfTheChosenMode) {
    // Host() runs to its end as an argument, before Join selects the guest, so the room exists by
    // then.
    Join(kGuest, Host());
    GuestIsReady();
    // Closes the warning again after looking at it, so that the next call starts without one. The
    // start button itself is on all the while, because the guest is ready.
    const auto startShowsTheWarning = [this] {
        Tap("UILobbyController.StartGame");
        const bool warned = Lobby().warningPanel->IsActive();
        Tap("warningPanel.Close");
        return warned;
    };
    EXPECT_TRUE(startShowsTheWarning());

    // A mode without a level chosen in it is not enough.
    Tap("UILobbyController.btnSelectMode");
    Tap("UILobbyController.ChangeMode:2");
    EXPECT_TRUE(startShowsTheWarning());

    // Now level 1 is chosen, but then the mode changes to maps. A level must not pass for a map,
    // so the warning comes again.
    Tap("UILobbyController.ChangeMapOrLevel");
    Tap("SelectLevel.ButtonClick:1");
    Tap("UILobbyController.btnSelectMode");
    Tap("UILobbyController.ChangeMode:1");
    EXPECT_TRUE(startShowsTheWarning());

    // A name without a scene chooses nothing, least of all the first scene of all.
    UILobbyController::Instance().ChangeNameScene("Map9", "Map 9");
    Step(0.5);
    EXPECT_EQ(NetworkManagerKorvel::Instance().gameplayScene,
              NetworkManagerKorvel::GetIndexByName("level_1"));
    EXPECT_TRUE(startShowsTheWarning());
    // Gives a start that slipped through time to show itself as another scene.
    Step(1);
    EXPECT_EQ(Scenes::Active().name, "Room");
}

TEST_P(TwoPlayers, AGuestWhoComesLaterSeesTheChoiceAsItIsNow) {
    const std::string room = Host();
    // The level is chosen while the host is alone. The guest must therefore get it from the state
    // of the room on joining, because the change itself was sent before it came.
    ChooseLevel(1);
    On(kGuest);
    WaitForScene("Menu");
    // Stored before the join, since the guest brings its skin along with it.
    GameData::SkinSelected.Set(4);
    Join(kGuest, room);
    WaitForText("Level 1");
    // The card has to wear the skin on the guest's own screen and on the host's.
    for (const int device : {kGuest, kHost}) {
        On(device);
        WaitUntil("the guest's card in its skin", [] { return GuestCardShows(4); });
    }
    On(kGuest);
    EXPECT_TRUE(Lobby().imgSelectMode->Owner().IsActive());
    EXPECT_EQ(NetworkManagerKorvel::Instance().modePlay, ModePlay::LevelMap);
    EXPECT_EQ(NetworkManagerKorvel::Instance().gameplayScene,
              NetworkManagerKorvel::GetIndexByName("level_1"));
}

TEST_P(TwoPlayers, WhenTheGuestLeavesTheRoomTakesANewOne) {
    const std::string room = Host();
    Join(kGuest, room);
    GuestIsReady();

    On(kGuest);
    // The guest leaves while it is marked ready, so the host's start button has to go off along
    // with the card.
    Tap("UILobbyController.btnLeave");
    WaitForScene("Menu");
    On(kHost);
    WaitUntil("the empty slot", [] { return Lobby().slotClient->Owner().IsActive(); });
    EXPECT_FALSE(CanStart());
    EXPECT_EQ(NetworkManagerKorvel::Instance().numberPlayer, 1);
    Step(0.5);
    // Of the two cards only the host's is left, after a moment for the other one to be removed.
    EXPECT_EQ(Lobby().parentSlotItemRoom->Children().size(), 1U);

    // The room keeps its id, so the guest can come back by the same one.
    Join(kGuest, room);
    On(kHost);
    WaitUntil("the guest's card", [] { return !Lobby().slotClient->Owner().IsActive(); });
    EXPECT_EQ(NetworkManagerKorvel::Instance().numberPlayer, 2);
}

TEST_P(TwoPlayers, WhenTheHostLeavesTheGuestGoesHome) {
    Join(kGuest, Host());
    On(kHost);
    Tap("UILobbyController.btnLeave");
    On(kGuest);
    WaitForScene("Menu");
    EXPECT_FALSE(NetworkManager::ClientActive());
}

TEST_P(TwoPlayers, AThirdDeviceFindsTheRoomFullAndCannotJoin) {
    constexpr int kThird = 2;
    const std::string room = Host();
    Join(kGuest, room);
    Prepare(kThird);
    On(kThird);
    WaitForScene("Menu");
    Tap("UIMenuController.PVPClick");
    Tap("RoomPanel.IteamClick:" + room);
    WaitForText("2/2");
    // The room is still listed and can be selected, but not joined.
    EXPECT_FALSE(Find<RoomPanel>()->joinButton->IsInteractable());

    // Also a device that knocks without asking first gets no place.
    NetworkManagerKorvel::Instance().StartClient(Find<RoomPanel>()->selectItem->info.uri);
    Step(2);
    EXPECT_NE(Scenes::Active().name, "Room");
    On(kHost);
    EXPECT_EQ(NetworkManagerKorvel::Instance().GetNumberRoomSlots(), 2);
}

TEST_P(TwoPlayers, GoingHomeFromALevelTakesBothHome) {
    const std::string room = Host();
    ChooseLevel(1);
    Join(kGuest, room);
    GuestIsReady();
    StartAndEnter("level_1", false);
    Step(2);
    // The guest is still selected after StartAndEnter, so it is the guest who goes home here, and
    // the host has to follow.
    Tap("UIControllerWLan.PauseClick");
    Tap("UIControllerWLan.GoHomeClick");
    WaitUntilBothAreHome();
}

// As when the guest's phone dies: nothing more comes from it, until the host gives up on it.
TEST_P(TwoPlayers, WhenTheGuestVanishesMidLevelTheHostGoesHomeAndKeepsItsProgress) {
    const std::string room = Host();
    ChooseLevel(1);
    Join(kGuest, room);
    GuestIsReady();
    StartAndEnter("level_1", false);
    HostWalksToTheWin();
    WaitForScene("Room");
    // The ready mark was cleared by the win, so the guest has to give it once more. The choice has
    // already moved on to level_2.
    GuestIsReady();
    StartAndEnter("level_2", false);
    On(kHost);
    Step(2);
    // Taken before the line goes dead, with the score and coins of the won level in them.
    const int total = GameData::TotalScore();
    const int coins = GameData::Diamond();
    ASSERT_GT(total, 0);

    drive.Network().GoQuiet();
    // One second short of the limit the host must still be in the level, so that a mere pause in
    // the traffic does not end a game.
    Step(std::chrono::duration<double>(Transport::kSilenceLimit).count() - 1);
    EXPECT_EQ(Scenes::Active().name, "level_2");
    WaitForScene("Menu");
    EXPECT_FALSE(NetworkManager::ServerActive());
    EXPECT_EQ(GameData::LevelUnlock(), 2);
    EXPECT_EQ(GameData::TotalScore(), total);
    // The coins may have grown since, but the lost connection must not take any away.
    EXPECT_GE(GameData::Diamond(), coins);
    // Level 1 is the only level won so far, so its stored best score is the whole total.
    EXPECT_EQ(Use<Store>().GetInt("scorelevel_1"), total);
    // The guest hears nothing either and has to give up by itself, as no message can tell it to.
    On(kGuest);
    WaitForScene("Menu");
    EXPECT_FALSE(NetworkManager::ClientActive());
}

TEST_P(TwoPlayers, AGuestThatFallsSilentInTheRoomIsDroppedAndMayComeBack) {
    const std::string room = Host();
    Join(kGuest, room);
    drive.Network().GoQuiet();
    On(kHost);
    WaitUntil("the empty slot", [] { return Lobby().slotClient->Owner().IsActive(); });
    EXPECT_EQ(NetworkManagerKorvel::Instance().numberPlayer, 1);
    On(kGuest);
    WaitForScene("Menu");
    EXPECT_FALSE(NetworkManager::ClientActive());

    // The same room takes the guest again. Nothing has to be undone on the network first, because
    // the silence does not hold for the new connection.
    Join(kGuest, room);
    On(kHost);
    WaitUntil("the guest's card", [] { return !Lobby().slotClient->Owner().IsActive(); });
}

TEST_P(TwoPlayers, TheSearchListsOnlyTheRoomWithExactlyThatId) {
    constexpr int kOther = 2;
    const std::string room = Host();
    Prepare(kOther);
    On(kOther);
    WaitForScene("Menu");
    Tap("UIMenuController.PVPClick");
    Tap("RoomPanel.btnCreateRoom");
    WaitForScene("Room");
    const std::string other = NetworkDiscoveryHUDKorvel::Instance().IDRoom;
    // Two rooms with one id could not be told apart in the list, and the checks below would mean
    // nothing.
    ASSERT_NE(other, room);

    On(kGuest);
    WaitForScene("Menu");
    Tap("UIMenuController.PVPClick");
    WaitUntil("both rooms", [&] { return Lists(room) && Lists(other); });
    // With 123456 as the room, typing all six digits lists it, while 12345 finds nothing although
    // the id begins that way.
    for (const auto& [typed, listed] : {std::pair{room, true}, {room.substr(0, 5), false}}) {
        Find<RoomPanel>()->inputSearch->SetText(typed);
        Tap("RoomPanel.ReloadListRoom");
        Step(2);
        EXPECT_EQ(Lists(room), listed) << typed;
        // The note that there is no room must show exactly when the list is empty.
        EXPECT_EQ(Find<RoomPanel>()->TextNoRoom->Owner().IsActive(), !listed) << typed;
        EXPECT_FALSE(Lists(other)) << typed;
    }
}

TEST_P(TwoPlayers, TheHostPicksAVersusMapAndBothPlayItToADrawBackToTheRoomAndHome) {
    Join(kGuest, Host());
    for (const int device : {kHost, kGuest}) {
        On(device);
        // The same map has to lie on both devices, because each loads it from its own files.
        Use<Assets>().Override("levels/Map1.toml", DrawnLevel("#1...2#"));
    }
    On(kGuest);
    // The guest is ready before there is a map, so the start button is waited for again once the
    // host has chosen.
    Tap("UILobbyController.ReadyGame");
    On(kHost);
    Tap("UILobbyController.btnSelectMode");
    Tap("UILobbyController.ChangeMode:1");
    Tap("UILobbyController.ChangeMapOrLevel");
    Tap("MapInfo.OnClickMap:1");
    WaitUntil("the start button", CanStart);
    StartAndEnter("Map1", true);
    for (const int device : {kHost, kGuest}) {
        On(device);
        WaitForText("Player1");
        WaitForText("Player2");
    }

    On(kHost);
    // Only the host's clock is cut to three seconds. The guest's game ends with it, which shows
    // that the host's time counts for both.
    LevelManagerWLan::Instance().timeGame = 3;
    for (const int device : {kHost, kGuest}) {
        On(device);
        WaitForPage("Victory");
        WaitForText("DRAW");
        EXPECT_TRUE(Shows("00 : 00"));
    }
    On(kGuest);
    // The guest taps, and both go back to the room with the map and its mode still chosen.
    Tap("LevelManagerWLan.GoRoom");
    for (const int device : {kHost, kGuest}) {
        On(device);
        WaitForScene("Room");
        WaitForText("Map1");
        EXPECT_EQ(NetworkManagerKorvel::Instance().modePlay, ModePlay::SecretMap);
    }

    On(kGuest);
    Tap("UILobbyController.btnLeave");
    for (const int device : {kHost, kGuest}) {
        On(device);
        // A guest who leaves goes alone, and the host keeps its room open. Only when the host
        // leaves does the server stop.
        WaitForScene(device == kGuest ? "Menu" : "Room");
    }
    On(kHost);
    Tap("UILobbyController.btnLeave");
    WaitForScene("Menu");
    EXPECT_FALSE(NetworkManager::ServerActive());
}

TEST_P(TwoPlayers, TheJoinButtonFollowsTheSelectedRoom) {
    constexpr int kThird = 2;
    constexpr int kFourth = 3;
    const std::string full = Host();
    Join(kGuest, full);
    Prepare(kFourth);
    On(kFourth);
    WaitForScene("Menu");
    Tap("UIMenuController.PVPClick");
    Tap("RoomPanel.btnCreateRoom");
    WaitForScene("Room");
    const std::string free = NetworkDiscoveryHUDKorvel::Instance().IDRoom;

    Prepare(kThird);
    On(kThird);
    WaitForScene("Menu");
    Tap("UIMenuController.PVPClick");
    WaitUntil("both rooms", [&] { return Lists(full) && Lists(free); });
    RoomPanel& browser = *Find<RoomPanel>();
    // Nothing is selected yet, so there is nothing to join.
    EXPECT_FALSE(browser.joinButton->IsInteractable());
    // Called directly, as the button cannot be tapped. It must not open a connection without a
    // selected room.
    browser.JoinClick();
    Step(1.5);
    EXPECT_FALSE(NetworkManager::ClientActive());

    Tap("RoomPanel.IteamClick:" + full);
    EXPECT_FALSE(browser.joinButton->IsInteractable());
    // The selection moves from the full room to the free one, and the join must go to the room
    // selected last.
    Tap("RoomPanel.IteamClick:" + free);
    Tap("RoomPanel.JoinClick");
    WaitForScene("Room");
    EXPECT_EQ(NetworkDiscoveryHUDKorvel::Instance().IDRoom, free);
}

TEST_P(TwoPlayers, AHostWhosePortIsTakenStaysOnTheBrowserAndTheLogSaysWhy) {
    On(kHost);
    WaitForScene("Menu");
    // Holds the port on the host's own device until the journey ends. It has to be opened before
    // the room is created, or the game would get the port first.
    const std::unique_ptr<DatagramSocket> squatter = Use<Datagrams>().Open(kDiscoveryPort);
    Tap("UIMenuController.PVPClick");
    Tap("RoomPanel.btnCreateRoom");
    Step(3);
    EXPECT_EQ(State().page, "RoomPanel");
    EXPECT_FALSE(NetworkManager::ClientActive());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The room cannot be advertised")));
    // The browser still answers after the failed attempt.
    Tap("RoomPanel.ReloadListRoom");
}

// A third device listens where every room search is heard.
TEST_P(TwoPlayers, AGuestInTheRoomSearchesNoMoreInTheLobbyNorInTheLevel) {
    constexpr int kListener = 2;
    // The listener is only a socket on the network and never opens the game. It must be listening
    // before the guest begins to search.
    const std::unique_ptr<DatagramSocket> ear =
        drive.Network().MakeDatagrams(kListener)->Open(kDiscoveryPort);
    // Only the address is compared below, so the port given here does not matter.
    const Endpoint guest = MemoryNetwork::EndpointOf(kGuest, 0);
    // Empties the socket as it counts, so each call tells how many searches by the guest came in
    // since the last one. Datagrams from other devices are taken out but add nothing.
    const auto searchesHeard = [&ear, &guest] {
        int heard = 0;
        while (const std::optional<Datagram> datagram = ear->Receive())
            heard += datagram->sender.address == guest.address;
        return heard;
    };

    const std::string room = Host();
    ChooseLevel(1);
    Join(kGuest, room);
    // Shows that the listener does hear searches. Without this the zeros below would prove
    // nothing.
    EXPECT_GT(searchesHeard(), 0) << "the guest found the room by searching";
    Step(10);
    EXPECT_EQ(searchesHeard(), 0) << "in the lobby";

    GuestIsReady();
    StartAndEnter("level_1", false);
    Step(10);
    EXPECT_EQ(searchesHeard(), 0) << "in the level";
}

// The parameter is the network's delay in seconds. The names are spelt out because a test name
// cannot hold the point in 0.1.
INSTANTIATE_TEST_SUITE_P(Delays, TwoPlayers, testing::Values(0.0, 0.1),
                         [](const auto& info) { return info.param == 0 ? "Instant" : "HundredMs"; });

}  // namespace
}  // namespace frostrow
