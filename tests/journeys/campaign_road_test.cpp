/*
 * Plays the campaign through its own buttons and keys, from the home screen into a level and back,
 * and checks that progress, coins and stars are right and survive a relaunch. Levels 1 and 2 are
 * replaced by one short row, so that holding Right wins them. The parameterized part wins once,
 * goes on in a different way each time, and checks that the win is paid exactly once.
 */
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "engine/ports/device.h"
#include "netplay/hud/controll_ui_setting_wlan.h"
#include "support/drawn_level.h"
#include "support/journey.h"

namespace frostrow {
namespace {

// Three bananas of 8 points each.
constexpr int kCoinsOfAWin = 120;
constexpr int kStarsOfAWin = 3;

class CampaignRoad : public Journey {
protected:
    void SetUp() override { DrawLevels(); }

    static void DrawLevels() {
        for (const int level : {1, 2}) {
            Use<Assets>().Override("levels/" + LevelSceneName(level) + ".toml", DrawnLevel("#1***ooo#"));
        }
    }

    // Draws the levels again after the restart and before one can be opened. Game data is not set
    // again, so what a test reads afterwards is what the game itself kept.
    void Relaunch() {
        Restart();
        DrawLevels();
        WaitForScene("Menu");
    }

    // Without the tutorial and its hints, and with today's gift taken.
    static void BeARegular() {
        for (const auto& flag : {GameData::IsTutorial, GameData::IsTutorialMenu, GameData::FirstPlayLevel}) {
            flag.Set(true);
        }
        GameData::FirstDay.Set(DayOfYear(Use<Device>().Now()));
    }

    // Holds Right until a further level is unlocked. It therefore works just for the newest level:
    // winning an older one unlocks nothing, and the wait would not be met. The key is let go at
    // the end so that the player does not run on in the next level.
    void Win(std::string_view scene) {
        const int unlocked = GameData::LevelUnlock();
        WaitForScene(scene);
        Step(2);
        drive.Send(KeyEvent{KeyCode::Right, true});
        WaitUntil("the win", [unlocked] { return GameData::LevelUnlock() > unlocked; });
        drive.Send(KeyEvent{KeyCode::Right, false});
    }

    // Looks the button up anew at each call, since the panel of a reloaded level or a relaunched
    // game is another object.
    static const Object& IceButton() {
        return *WLanKorvel::ControllUISettingWLan::Instance().buttonController[2];
    }
};

TEST_F(CampaignRoad, ANewPlayerWinsALevelMovesTheControlsAndFindsEverythingKept) {
    Tap("Login.PlayAsGuest");
    Tap("Tutorial.Skip");
    Tap("PlayLevelNow.LevelClick");
    Win("level_1");

    WaitForScene("Menu");
    // Stars are there at once and coins are not: the coins are paid while the home screen plays
    // the stars away, so the two waits below follow that order.
    EXPECT_EQ(UserLocalData::CheckNumberStar(), kStarsOfAWin);
    EXPECT_EQ(GameData::Diamond(), 0);
    WaitUntil("the stars to land", [] { return UserLocalData::CheckNumberStar() == 0; });
    WaitUntil("the coins to count up", [] { return GameData::Diamond() == kCoinsOfAWin; });
    if (State().page == "DailyReward") Press(KeyCode::Escape);

    Tap("PlayLevelNow.LevelClick");
    WaitForScene("level_2");
    Tap("UIControllerWLan.PauseClick");
    EXPECT_EQ(State().timeScale, 0);
    Tap("UIControllerWLan.SettingClick");
    Step(0.5);
    // Worked out before the drag, because the button's own position changes with it.
    const Vec2 moved = Screen::PixelOf(IceButton()) + Vec2{0, -300};
    drive.Send(PointerEvent{PointerEvent::Phase::Down, Screen::PixelOf(IceButton())});
    drive.Send(PointerEvent{PointerEvent::Phase::Move, moved});
    drive.Send(PointerEvent{PointerEvent::Phase::Up, moved});
    Tap("SettingControlUIWLan.Save");

    // Takes the player off its start, so that the check after the restart means something.
    Press(KeyCode::Right);
    Tap("UIControllerWLan.PauseClick");
    Tap("UIControllerWLan.RestartLevel");
    Step(1.5);
    // The 1 is the second cell of the drawn row, so the player's start has its middle at x = 1.5.
    for (const ScreenState::Actor& actor : State().actors)
        EXPECT_TRUE(!actor.mine || actor.position.x == 1.5f);
    Tap("UIControllerWLan.PauseClick");
    Tap("UIControllerWLan.GoHomeClick");
    WaitForScene("Menu");

    Relaunch();
    EXPECT_EQ(GameData::LevelUnlock(), 2);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "111");
    EXPECT_EQ(GameData::Diamond(), kCoinsOfAWin);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), kStarsOfAWin);
    // Opens the level in the relaunched game, where the button must stand within a pixel of where
    // it was dropped.
    drive.Play("level_2");
    Step(0.1);
    EXPECT_LT(Distance(Screen::PixelOf(IceButton()), moved), 1);
}

TEST_F(CampaignRoad, ASoloLevelOpensNoSocket) {
    BeARegular();
    Tap("PlayLevelNow.LevelClick");
    Win("level_1");
    EXPECT_EQ(drive.Network().OpenSockets(), 0U);
    EXPECT_EQ(drive.Network().Sent().packets, 0U);
}

TEST_F(CampaignRoad, TheHomeScreenNamesTheLevelThatWasWonAlsoWhenItWasAnOlderOne) {
    BeARegular();
    GameData::Rated.Set(true);
    // With level 5 unlocked, the newest level won would be 4; the screen must name level 1 all the
    // same.
    GameData::LevelUnlock.Set(5);
    Tap("UIMenuController.PlayLevelClick");
    Tap("SelectLevel.ButtonClick:1");
    Tap("SelectPanel.PlayClick");
    WaitForScene("level_1");
    Step(2);
    // Sent by hand because Win waits for an unlock, which an older level does not bring.
    drive.Send(KeyEvent{KeyCode::Right, true});
    WaitForScene("Menu");
    drive.Send(KeyEvent{KeyCode::Right, false});
    WaitForText("Reward");
    EXPECT_TRUE(Shows("LEVEL 1"));
    EXPECT_FALSE(Shows("LEVEL 4"));
    EXPECT_EQ(GameData::LevelUnlock(), 5);
}

enum class Onward { Waiting, Play, LevelMap, PausePage, Chest, QuitInTheLevel, QuitAtHome };

class AWinIsPaidOnce : public CampaignRoad, public testing::WithParamInterface<Onward> {
protected:
    // Starts right after the win, before its pay has been counted up. The ways differ in when the
    // home screen is left or the game is quit: QuitInTheLevel relaunches without waiting for the
    // menu, QuitAtHome as soon as the menu is there.
    void GoOn(Onward way) {
        switch (way) {
            case Onward::Waiting: return WaitForScene("Menu");
            case Onward::PausePage: return LeaveLevel();
            case Onward::QuitInTheLevel: return Relaunch();
            case Onward::QuitAtHome: WaitForScene("Menu"); return Relaunch();
            case Onward::Chest:
                Tap("BestRewardUI.NoThankClick");
                Step(1);
                return Tap("UIControllerWLan.OnContinueClick");
            case Onward::Play: Tap("PlayLevelNow.LevelClick"); return LeaveLevel();
            case Onward::LevelMap:
                Tap("UIMenuController.PlayLevelClick");
                Tap("SelectLevel.ButtonClick:2");
                Tap("SelectPanel.PlayClick");
                return LeaveLevel();
        }
    }

    // Serves the level just won as well as another one started from the home screen; both have the
    // same pause page.
    void LeaveLevel() {
        Tap("UIControllerWLan.PauseClick");
        Tap("UIControllerWLan.GoHomeClick");
        WaitForScene("Menu");
    }
};

TEST_P(AWinIsPaidOnce, WhicheverWayThePlayerGoesOn) {
    BeARegular();
    // The chest page is reached with three keys in hand.
    if (GetParam() == Onward::Chest) GameData::Key.Set(3);
    Tap("PlayLevelNow.LevelClick");
    Win("level_1");
    GoOn(GetParam());

    // The first round looks after the chosen way, the second after a relaunch. Twelve seconds
    // leave time for the counting, and a second payment would show as 240 coins or 6 stars.
    for (int visit = 0; visit < 2; ++visit) {
        Step(12);
        EXPECT_EQ(GameData::Diamond(), kCoinsOfAWin);
        EXPECT_EQ(UserLocalData::NumberStarToSpin(), kStarsOfAWin);
        EXPECT_EQ(UserLocalData::CheckNumberStar(), 0);
        Relaunch();
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AWinIsPaidOnce,
                         testing::Values(Onward::Waiting, Onward::Play, Onward::LevelMap, Onward::PausePage,
                                         Onward::Chest, Onward::QuitInTheLevel, Onward::QuitAtHome));

}  // namespace
}  // namespace frostrow
