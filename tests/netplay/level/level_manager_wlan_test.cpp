/*
 * Plays versus maps between a host and a guest and checks that both devices agree on scores, ice,
 * names, the result and the way out. The host's device is the server: it owns the clock and the
 * score, and tests that change either do so there through On. A game ends when the last fruit is
 * eaten, when the time is up or when a player leaves. The first two open the Victory page, from
 * which either player can take both back to the room, and the last sends both to the menu.
 */
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/scene/scenes.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/hud/versus_panels.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_manager_korvel.h"
#include "netplay/session/network_room_player_korvel.h"
#include "play/level/after_level.h"
#include "scenes/session/session_manager.h"
#include "services/facade/sdk.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using enum DirectionIce;
using testing::Contains;
using testing::ElementsAre;
using WLanKorvel::NetworkManagerKorvel;
using WLanKorvel::NetworkRoomPlayerKorvel;
using WLanKorvel::PlayerScore;
using WLanKorvel::RevivePanelWLan;
using WLanKorvel::UIControllerWLan;
using WLanKorvel::VictoryPanelWLan;
using WLanKorvel::WLanPlayManager;

// The host starts on the 1 and the guest on the 2.
constexpr std::string_view kOrchard = "#oo1...2o#";
constexpr std::string_view kRoom = "#1...2#";

class Versus : public NetworkedLevelTest, public testing::WithParamInterface<double> {
protected:
    // The parameter is the network delay in seconds, so every test of this class runs once without
    // delay and once with 0.1 s.
    Versus() : NetworkedLevelTest(GetParam()) {}

    // Stops the host's countdown there, which fixes the fruits' bonus.
    void HoldTime(float seconds) {
        On(lan.host, [seconds] {
            // This flag stops the clock but does not open the result page, which still waits for
            // the last fruit. A test can therefore hold the time first and let the players eat
            // afterwards.
            Map().isVictory = true;
            Map().timeGame = seconds;
        });
    }

    // Both scores as the current device shows them: host first.
    static std::pair<int, int> Scores() {
        // Players are told apart by their index and not by the order in which they are found,
        // which may differ between devices. A player who is not found leaves a 0.
        std::pair<int, int> scores;
        for (const PlayerScore* player : FindAll<PlayerScore>()) {
            (player->index == 0 ? scores.first : scores.second) = player->score;
        }
        return scores;
    }

    // Puts the whole result into one line: title, both scores, the two lights and whether the room
    // button is shown. The panel has to exist already, so wait for the Victory page first. A win
    // by the host with 60 to 30 reads "VICTORY 0060 0030 true false true".
    static std::string ResultText() {
        const VictoryPanelWLan& result = *VictoryPanelWLan::Existing();
        return fmt::format("{} {} {} {} {} {}", result.titleVictory->Text(), result.scorePlayer1->Text(),
                           result.scorePlayer2->Text(), result.light1->IsActive(), result.light2->IsActive(),
                           result.btnGoRoom->Owner().IsActive());
    }
    // The host wins a versus map at once, under these names from the room; an empty one, and no skin, leave
    // the room's own.
    void WinWithNames(const std::string& host, const std::string& guest, std::optional<int> guestSkin = {}) {
        // Names and skins belong to the room players, so the two have to meet there before
        // anything can be set, and it has to be set before the map starts. The host writes both
        // slots, being the server.
        lan.MeetInRoom();
        On(lan.host, [&] {
            NetworkRoomPlayerKorvel::InSlot(0)->namePlayer = host;
            if (!guest.empty()) NetworkRoomPlayerKorvel::InSlot(1)->namePlayer = guest;
            if (guestSkin) NetworkRoomPlayerKorvel::InSlot(1)->indexSkin = *guestSkin;
        });
        PlayVersus("#o1...2#", {FruitKind::Cherry});
        HoldTime(100);
        UseHost();
        // One step eats the only fruit and ends the game.
        Walk(dir_Left);
    }

    // The names that both devices show on the score bar and then on the result panel, host first.
    void ExpectNames(
        const std::pair<std::string, std::string>& bar, const std::pair<std::string, std::string>& result,
        const std::function<void()>& alsoOnTheResult = [] {}) {
        // The bar and the result panel cut names at different lengths, which is why they are given
        // apart. The extra check runs on both devices, after the page has opened.
        for (TestRuntime* device : {&lan.host, &lan.guest}) {
            On(*device, [&] {
                const WLanPlayManager& shown = WLanPlayManager::Instance();
                EXPECT_EQ(shown.namePlayer1->Text(), bar.first);
                EXPECT_EQ(shown.namePlayer2->Text(), bar.second);
                WaitForPage("Victory");
                const VictoryPanelWLan& panel = *VictoryPanelWLan::Existing();
                EXPECT_EQ(panel.namePlayer1->Text(), result.first);
                EXPECT_EQ(panel.namePlay2->Text(), result.second);
                alsoOnTheResult();
            });
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Delay, Versus, testing::Values(0.0, 0.1));

TEST_P(Versus, IsPlayedToItsResultWithTheSameScoresOnBothDevicesAndLeadsBackToTheRoom) {
    // With 100 s left, a cherry gives 15 + 15.
    struct Case {
        std::string_view drawing;
        int hostSteps, guestSteps;
        std::pair<int, int> scores;
        const char* onHost;
        const char* onGuest;
    };
    // The steps of both players add up to the number of fruits in the drawing, so the last bite
    // ends the game. In the first case the host eats two cherries for 60 and the guest one for 30.
    for (const auto& [drawing, hostSteps, guestSteps, scores, onHost, onGuest] :
         {Case{kOrchard,
               2,
               1,
               {60, 30},
               "VICTORY 0060 0030 true false true",
               "DEFEAT 0060 0030 true false true"},
          Case{"#o1...2oo#",
               1,
               2,
               {30, 60},
               "DEFEAT 0030 0060 false true true",
               "VICTORY 0030 0060 false true true"},
          Case{"#o1...2o#",
               1,
               1,
               {30, 30},
               "DRAW 0030 0030 true true true",
               "DRAW 0030 0030 true true true"}}) {
        PlayVersus(drawing, {FruitKind::Cherry});
        HoldTime(100);
        UseGuest();
        Walk(dir_Right, guestSteps);
        UseHost();
        Walk(dir_Left, hostSteps);
        for (TestRuntime* device : {&lan.host, &lan.guest}) {
            On(*device, [&] {
                WaitForPage("Victory");
                EXPECT_EQ(Scores(), scores);
                // On switches the current runtime, which tells here whose title to expect. Scores
                // and lights read the same on both devices; in a decided game only the title
                // differs.
                EXPECT_EQ(ResultText(), &Runtime::Current() == &lan.host ? onHost : onGuest) << drawing;
                EXPECT_EQ(WLanPlayManager::Instance().scorePlayer1->Text(),
                          fmt::format("{:04}", scores.first));
                EXPECT_EQ(WLanPlayManager::Instance().scorePlayer2->Text(),
                          fmt::format("{:04}", scores.second));
                // Once the result is shown the characters can no longer touch anything.
                EXPECT_FALSE(Me().collider->IsEnabled());
            });
        }

        // Either player takes both back, with the map still chosen.
        UseGuest();
        Tap("LevelManagerWLan.GoRoom");
        WaitForScene(kRoomScene);
        UseHost();
        WaitForScene(kRoomScene);
        EXPECT_EQ(NetworkManagerKorvel::Instance().nameMap, "Map1");
    }
}

TEST_P(Versus, TheServerCountsDownAndEndsTheGameWhenTheTimeIsUp) {
    PlayVersus(kRoom);
    On(lan.host, [] { Map().timeGame = 2.5f; });
    // The guest's own steps change nothing.
    UseGuest();
    // Clock and score belong to the server, so these calls on the guest must have no effect. The 0
    // to 0 at the end would show the 100 points if they did.
    Map().TimeCowdown();
    Map().addScore(100, 1);
    UseHost();
    // The clock has to stop at exactly 0 and not run below it, or this condition would not be met.
    RunUntil([] { return Map().timeGame == 0; });
    UseGuest();
    RunUntil([] { return Map().timeGame == 0; });
    EXPECT_EQ(UIControllerWLan::Instance().time->Text(), "00 : 00");
    EXPECT_EQ(UIControllerWLan::Instance().timeRevive->Text(), "00 : 00");
    // A death once the time is up opens no revive page.
    Strike();
    WaitForPage("Victory");
    // Gives a revive page time to push the result aside, which it must not do.
    Run(3);
    EXPECT_EQ(UIManager::Instance().GetCurrentPage(), "Victory");
    EXPECT_EQ(ResultText(), "DRAW 0000 0000 true true true");
    EXPECT_EQ(Scores(), std::pair(0, 0));
}

TEST_P(Versus, TheDeadAreRevivedForNothingAfterFiveSecondsAndTheIceStaysAlike) {
    PlayVersus(kRoom);
    On(lan.guest, [this] {
        // With no coins the guest cannot have paid, so its return to life must be free.
        GameData::Diamond.Set(0);
        Strike();
    });
    // The host's row runs through the dead guest to the wall, and then the host dies as well.
    UseHost();
    UseIce(dir_Right);
    EXPECT_THAT(IceCells(), Contains(Vec2{5.5f, 1.5f}));
    Strike();
    WaitForPage("Revive");
    std::vector<std::string> countdown;
    // The page is read once a second until it closes by itself, so the list holds one entry for
    // each second of waiting.
    while (UIManager::Instance().GetCurrentPage() == "Revive") {
        countdown.push_back(Find<RevivePanelWLan>()->timeLineText->Text());
        Run(1);
    }
    EXPECT_THAT(countdown, ElementsAre("5", "4", "3", "2", "1"));

    Run(0.5f);
    // The row reached from x 2.5 to 5.5. Reviving the guest clears the cell it stands in, 5.5, and
    // the other three pieces stay on both devices.
    const std::vector<Vec2> rest{{2.5f, 1.5f}, {3.5f, 1.5f}, {4.5f, 1.5f}};
    for (TestRuntime* device : {&lan.host, &lan.guest}) {
        On(*device, [&] {
            EXPECT_EQ(UIManager::Instance().GetCurrentPage(), "GamePlay");
            EXPECT_EQ(IceCells(), rest);
            EXPECT_FALSE(Me().isDie);
            EXPECT_FALSE(Partner().isDie);
        });
    }
}

TEST_P(Versus, TheGuestSeesWhereTheHostIsWhatItDoesAndWhatItBreaks) {
    PlayVersus(kRoom);
    UseHost();
    UseIce(dir_Right);
    // The corridor is one cell high, so this step leads nowhere and merely turns the player. The
    // next UseIce turns back and breaks the row, without which the walk to the right would be
    // blocked.
    Walk(dir_Down);
    UseIce(dir_Right);
    Walk(dir_Right);
    const Vec2 there = Me().Position();
    const std::string pose = Me().skelectionAnimation->Current();
    // Longer than the delay of 0.1 s, so the last step has reached the guest. The positions must
    // then be equal, not just close.
    Run(0.5f);
    UseGuest();
    EXPECT_EQ(Partner().Position(), there);
    EXPECT_EQ(Partner().skelectionAnimation->Current(), pose);
    EXPECT_EQ(IceCells(), On(lan.host, IceCells));
}

// Only the guest sees an interstitial on the way out.
TEST_P(Versus, APlayerWhoLeavesEndsTheGameForBoth) {
    struct Case {
        TestRuntime* leaver;
        const char* page;
        const char* button;
    };
    for (TestRuntime* device : {&lan.host, &lan.guest}) {
        // Interstitials are switched on with an interval of 0, so that no waiting time can hide
        // one. Both devices need the record because each of them leaves in turn.
        On(*device,
           [this] { Ports().ServeRecord(R"({"IsUseInterstitial": true, "InterstitialInterval": 0})"); });
    }
    for (const auto& [leaver, page, button] : {Case{&lan.guest, "Pause", "UIControllerWLan.GoHomeClick"},
                                               {&lan.host, "Pause", "UIControllerWLan.GoHomeClick"},
                                               {&lan.guest, "Victory", "LevelManagerWLan.GoHome"},
                                               {&lan.host, "Victory", "LevelManagerWLan.GoHome"}}) {
        SCOPED_TRACE(fmt::format("{} from {}", leaver == &lan.host ? "host" : "guest", page));
        PlayVersus(kRoom);
        const bool atTheEnd = std::string_view(page) == "Victory";
        // Lets the clock run out after half a second, which brings the Victory page to both.
        if (atTheEnd) On(lan.host, [] { Map().timeGame = 0.5f; });
        On(*leaver, [this, page, button, atTheEnd] {
            ASSERT_TRUE(SDK::ApiInfor().IsUseInterstitial);
            if (!atTheEnd) Tap("UIControllerWLan.PauseClick");
            WaitForPage(page);
            // Forgets advertisements shown earlier, so the count below covers the way out alone.
            Ports().ads.shown.clear();
            Tap(button);
        });
        for (TestRuntime* device : {&lan.host, &lan.guest}) {
            On(*device, [this] { WaitForScene("Menu"); });
        }
        On(*leaver, [this, leaver] {
            EXPECT_TRUE(Static<AfterLevel>().isFirstPlay);
            RunUntil([] { return UserLocalData::CheckShowStarMenu(); });
            const auto interstitial = [](const AdEvent& ad) { return ad.format == AdFormat::Interstitial; };
            EXPECT_EQ(std::ranges::count_if(Ports().ads.shown, interstitial), leaver == &lan.guest ? 1 : 0);
        });
        // The server has to be down whoever left, since the next case begins a new game.
        On(lan.host, [] { EXPECT_FALSE(NetworkManager::ServerActive()); });
    }
}

TEST_P(Versus, NamesAndSkinsComeFromTheRoomAndLongNamesAreCut) {
    // No name is given for the guest, so the room's own, Player2, has to appear. Skin 99 stands
    // for a number with no figure to show, and the first figure takes its place.
    WinWithNames("Fifteen letters", "", 99);
    ExpectNames({"Fifteen le...", "Player2"}, {"Fifteen lett...", "Player2"}, [] {
        const VictoryPanelWLan& result = *VictoryPanelWLan::Existing();
        EXPECT_TRUE(result.listSkinPlayer2[0]->Owner().IsActive());
        // The host ate the only fruit, so its figure cheers and the guest's cries on both devices.
        EXPECT_EQ(result.listSkinPlayer1[0]->Current(), "win");
        EXPECT_EQ(result.listSkinPlayer2[0]->Current(), "cry");
    });
}

TEST_P(Versus, NamesWithAccentsAreCountedAndCutByLetters) {
    // Greek letters take two or more bytes in UTF-8. The first name has 9 letters but more than 14
    // bytes, so counting bytes would cut it, and cutting by bytes could split a letter of the
    // second.
    WinWithNames("Ἀλεξάνδρα", "Ζωή Παπαδοπούλου");
    ExpectNames({"Ἀλεξάνδρα", "Ζωή Παπαδο..."}, {"Ἀλεξάνδρα", "Ζωή Παπαδοπο..."});
}

TEST(MapCaption, HasABlankAfterTheThirdLetter) {
    EXPECT_EQ(WLanKorvel::MapCaption("Map1"), "Map 1");
    // The blank is added even when nothing follows the third letter.
    EXPECT_EQ(WLanKorvel::MapCaption("Map"), "Map ");
}

// With a limit of 14, a longer name keeps its first 10 letters and gets three dots. A blank counts
// as a letter, so when the tenth is one it stays in front of the dots, as in the last pair.
TEST(ScoreBar, ShowsNamesOfFourteenLettersWhole) {
    for (const auto& [name, shown] : {std::pair{"Fourteen lette", "Fourteen lette"},
                                      {"Fifteen letters", "Fifteen le..."},
                                      {"", ""},
                                      {"Ólöf Þórðardóttir", "Ólöf Þórða..."},
                                      {"Ἀλεξάνδρα Ἰωάννα", "Ἀλεξάνδρα ..."}}) {
        EXPECT_EQ(WLanPlayManager::ShortName(name, 14), shown);
    }
}

}  // namespace
}  // namespace frostrow
