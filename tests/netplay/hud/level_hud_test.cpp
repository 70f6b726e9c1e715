/*
 * Works the level's HUD as a player does, by taps, drags and keys, and checks what follows in the
 * game and in the stored data. A test starts a corridor for one or two players, opens a page by a
 * tap, by Escape or by having the character struck, presses its buttons and waits for the page or
 * scene that results. Items, coins and unlocked levels live in GameData, where the tests set them
 * up and read back what was spent.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/ui/toast_mgr.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "netplay/hud/controll_ui_setting_wlan.h"
#include "netplay/hud/pause_panels.h"
#include "netplay/hud/result_panels.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/session/network_manager_korvel.h"
#include "play/level/after_level.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using namespace WLanKorvel;
using enum DirectionIce;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kCorridor = "#1...2#";

class LevelHud : public NetworkedLevelTest {
protected:
    static ControllUISettingWLan& Pad() { return ControllUISettingWLan::Instance(); }

    void OpenEditor() {
        Tap("UIControllerWLan.PauseClick");
        Tap("UIControllerWLan.SettingClick");
        Run(0.5f);
    }

    // Holds the pointer at the new place for half a second before letting go, which gives a
    // joystick time to steer. The shift is in screen pixels, counted from where the control is
    // drawn.
    void Drag(const Object& control, Vec2 pixels) {
        const Vec2 from = Screen::PixelOf(control);
        Input::Push(PointerEvent{PointerEvent::Phase::Down, from});
        Input::Push(PointerEvent{PointerEvent::Phase::Move, from + pixels});
        Run(0.5f);
        Input::Push(PointerEvent{PointerEvent::Phase::Up, from + pixels});
        Run(0.5f);
    }
};

TEST_F(LevelHud, TheIceButtonActsOnlyEverySecondAndAQuarter) {
    PlayAlone(kCorridor);
    Walk(dir_Right);
    Tap("ControllUISettingWLan.AClick");
    Run(1.1f);
    // At about 1.1 s this tap falls inside the 1.25 s and is dropped without starting the wait
    // anew. The next one, at about 1.3 s, therefore acts and breaks the row that the first one
    // laid.
    Tap("ControllUISettingWLan.AClick");
    Run(0.2f);
    EXPECT_EQ(Me().action, PlayerAction::idle);
    Tap("ControllUISettingWLan.AClick");
    EXPECT_EQ(Me().action, PlayerAction::destroy_Ice);
}

TEST_F(LevelHud, AnItemIsSpentOnlyWhenItTakesEffect) {
    GameData::Speed.Set(0);
    PlayAlone(kCorridor);
    Tap("ControllUISettingWLan.SpeedClick");
    EXPECT_FALSE(Level().playerhaveSpeed);

    // One of the 5 shields is spent by the first tap. The second finds the shield still up, and
    // the third comes after two strikes, when the player is dead, so neither may cost anything and
    // 4 remain.
    Tap("ControllUISettingWLan.SheildCLick");
    Tap("ControllUISettingWLan.SheildCLick");
    Strike();
    Strike();
    Tap("ControllUISettingWLan.SheildCLick");
    EXPECT_EQ(GameData::Shield(), 4);
    EXPECT_EQ(Pad().shieldTxt->Text(), "4");
}

TEST_F(LevelHud, TheItemKeysPressTheItemButtonsButNotThroughThePause) {
    PlayAlone(kCorridor);
    Run(2.1f);
    Press(KeyCode::Escape);
    Press(KeyCode::Q);
    Press(KeyCode::E);
    EXPECT_EQ(GameData::Shield(), 5);
    EXPECT_EQ(GameData::Speed(), 5);

    Press(KeyCode::Escape);
    Run(0.5f);
    Press(KeyCode::Q);
    Press(KeyCode::E);
    EXPECT_TRUE(Me().haveShield);
    EXPECT_TRUE(Level().playerhaveSpeed);
    EXPECT_EQ(Pad().shieldTxt->Text(), "4");
    EXPECT_EQ(Pad().speedTxt->Text(), "4");
}

TEST_F(LevelHud, EscapePausesASoloGameAndKeysWaitForItsEnd) {
    PlayAlone(kCorridor);
    Run(2.1f);
    Press(KeyCode::Escape);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Level().isPause);
    // A key pressed during the pause must not be kept for later: one second after the pause the
    // player still stands at x 1.5, the middle of cell 1.
    Press(KeyCode::Right);
    Run(0.5f);
    Press(KeyCode::Escape);
    Run(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Level().isPause);
    EXPECT_EQ(Me().Position().x, 1.5f);
}

TEST_F(LevelHud, NothingPausesAGameForTwoAndOnlyTheHostIsOfferedTheRoom) {
    PlayTogether(kCorridor);
    UseGuest();
    Tap("UIControllerWLan.PauseClick");
    // The partner plays on, so opening the page must leave the clock running.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Find<PauseUIWLan>()->btnReturnRoom->IsRunning());

    UseHost();
    Tap("UIControllerWLan.PauseClick");
    Tap("LevelManagerOfLevel.GoRoom");
    UseGuest();
    WaitForScene("Room");
    EXPECT_EQ(NetworkManagerKorvel::Instance().nameMap, "level_1");
}

TEST_F(LevelHud, TheEditorKeepsWhatIsSavedAndUndoesWhatIsNot) {
    PlayAlone(kCorridor);
    const Object& iceButton = *Pad().buttonController[2];
    const Vec2 first = iceButton.LocalPosition();
    OpenEditor();
    EXPECT_TRUE(Level().isPause);
    Drag(iceButton, {-40, -200});
    // Size 1 is saved here and size 0 is tried in the second round, so that undoing shows in the
    // scale too: 0.7 while editing and 1 again after closing.
    Find<SettingControlUIWLan>()->size->SetValue(1);
    Tap("SettingControlUIWLan.Save");
    const Vec2 saved = iceButton.LocalPosition();
    EXPECT_NE(saved, first);
    EXPECT_EQ(GameData::GetTranformButtonController(iceButton.name), saved);
    // Dragging the ice button must not count as pressing it, so the corridor has to be free of
    // ice.
    EXPECT_THAT(IceCells(), IsEmpty());

    OpenEditor();
    Drag(iceButton, {0, 90});
    Find<SettingControlUIWLan>()->size->SetValue(0);
    Run(0.1f);
    EXPECT_EQ(iceButton.Scale().x, 0.7f);
    Tap("UIControllerWLan.ClosePauseSetting");
    EXPECT_EQ(iceButton.LocalPosition(), saved);
    EXPECT_EQ(iceButton.Scale().x, 1);

    OpenEditor();
    // Default writes position and size to the stored data by itself; no tap on Save follows.
    Tap("SettingControlUIWLan.Default");
    EXPECT_EQ(GameData::GetTranformButtonController(iceButton.name), first);
    EXPECT_EQ(GameData::Size(), 0.5f);
}

TEST_F(LevelHud, TheJoystickSteersAsSoonAsItIsChosen) {
    PlayAlone(kCorridor);
    OpenEditor();
    Tap("SettingControlUIWLan.SellectControl:0");
    Tap("SettingControlUIWLan.Save");
    Drag(Find<Joystick>()->Owner(), {200, 0});
    // The walk starts at x 1.5, so a value above 2 means that the player has left the first cell.
    EXPECT_GT(Me().Position().x, 2);
}

TEST_F(LevelHud, SkippingUnlocksAndStartsTheNextLevelButNotBeyondTheLast) {
    levelNumber = 79;
    GameData::LevelUnlock.Set(79);
    PlayAlone(kCorridor);
    Tap("UIControllerWLan.PauseClick");
    Tap("UIControllerWLan.SkipLevel");
    WaitForScene("level_80");

    // Level 80 is the last. This tap brings a message but no unlock and no advertisement, so the
    // count below stays at the one shown for level 79.
    Tap("UIControllerWLan.PauseClick");
    Tap("UIControllerWLan.SkipLevel");
    Run(0.1f);
    EXPECT_EQ(ToastMgr::Instance().toastText->Text(), "Max Level");
    EXPECT_EQ(GameData::LevelUnlock(), 80);
    EXPECT_EQ(Ports().ads.shown.size(), 1U);
}

TEST_F(LevelHud, ARefusedCoinReviveReportsNoSpending) {
    // One coin short of the price of 3000.
    GameData::Diamond.Set(2999);
    PlayAlone(kCorridor);
    Strike();
    WaitForPage("Revive");
    EXPECT_FALSE(Find<RevivePanel>()->btnRevive->IsInteractable());
    // The button is locked, so the method is called directly: it has to refuse by itself and must
    // not report a purchase that did not happen.
    UIControllerWLan::Instance().ReviveCoin();
    EXPECT_THAT(Ports().analytics.Take(), Not(Contains(HasSubstr("Spend"))));
    EXPECT_EQ(Me().action, PlayerAction::die);

    GameData::Diamond.Set(3000);
    UIControllerWLan::Instance().ReviveCoin();
    EXPECT_THAT(Ports().analytics.Take(), Contains(HasSubstr("Spend")));
    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_EQ(Me().action, PlayerAction::idle);
}

// A record that prices the revive below zero would pay the player for each one.
TEST_F(LevelHud, ACoinReviveThatTheRecordPricesBelowZeroCostsTheShippedPrice) {
    Ports().ServeRecord(R"({"coinRevive": -500})");
    // At a price of -500 even an empty purse would do, so the refusal shows that the record's
    // price is not taken. The fall from 3000 to 0 further down shows which price is.
    GameData::Diamond.Set(0);
    PlayAlone(kCorridor);
    Strike();
    WaitForPage("Revive");
    EXPECT_FALSE(Pressable("UIControllerWLan.ReviveCoin"));
    UIControllerWLan::Instance().ReviveCoin();
    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_EQ(Me().action, PlayerAction::die);

    GameData::Diamond.Set(3000);
    UIControllerWLan::Instance().ReviveCoin();
    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_EQ(Me().action, PlayerAction::idle);
}

TEST_F(LevelHud, TheThirdDeathOffersASkipAndGivingUpLeavesALoss) {
    PlayAlone(kCorridor);
    for (const bool offersSkip : {false, false, true}) {
        // Each round first undoes the death of the round before. Deaths are counted across these
        // revivals, so the third strike brings the skip button.
        Level().Revive();
        Run(0.5f);
        Strike();
        WaitForPage("Revive");
        EXPECT_EQ(Find<RevivePanel>()->btnSkipLevel->IsActive(), offersSkip);
    }
    Tap("RevivePanel.btnClose");
    WaitForScene("Menu");
    EXPECT_FALSE(Static<AfterLevel>().isFirstPlay);
    EXPECT_FALSE(Static<AfterLevel>().winState);
}

// The parameter is the number of seconds between the two players giving up. At 0, with a delay of
// 0.1 s, the host closes its page before word of the guest's choice can have reached it.
class BothGiveUp : public LevelHud, public testing::WithParamInterface<float> {};

TEST_P(BothGiveUp, AndSeeTheDefeatWhoseGiftsPayOnce) {
    lan.network.SetDelay(0.1);
    PlayTogether(kCorridor);
    Strike();
    UseGuest();
    Strike();
    Run(4);
    Tap("RevivePanel.btnClose");
    Run(GetParam());
    UseHost();
    Tap("RevivePanel.btnClose");
    WaitForPage("False");

    UseGuest();
    Tap("UIControllerWLan.FreeShieldClick");
    Run(0.5f);
    // The gift raises the shields from 5 to 6, after which its button can no longer be pressed.
    EXPECT_EQ(Pad().shieldTxt->Text(), "6");
    EXPECT_EQ(Pressable("UIControllerWLan.FreeShieldClick"), nullptr);
    Tap("LevelManagerOfLevel.GoHome");
    // The guest's way home also takes the host out of the level.
    UseHost();
    WaitForScene("Menu");
}

INSTANTIATE_TEST_SUITE_P(SecondsApart, BothGiveUp, testing::Values(0.0f, 1.0f));

}  // namespace
}  // namespace frostrow
