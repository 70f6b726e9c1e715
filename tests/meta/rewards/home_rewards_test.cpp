/*
 * Covers the rewards offered on the home screen: the daily claim, the timed gifts, the lucky box
 * and the gift codes. The tests follow one pattern: they try a reward too early, or with a video
 * that fails or is closed, and expect no change, then earn it and claim it again to show that it
 * pays once. Balances start at 0 coins, 5 shields and 5 speed items, which the expected sums build
 * on. Restarts show which state is kept in the store.
 */
#include "core/data/game_data.h"
#include "core/ui/toast_mgr.h"
#include "engine/ports/store.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "meta/rewards/daily_reward.h"
#include "meta/rewards/gift_code_scripts.h"
#include "meta/rewards/lucky_box.h"
#include "meta/rewards/online_reward_panel.h"
#include "support/home_journey.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

class HomeRewards : public HomeJourney {
protected:
    // Counter 27 goes up for videos watched to the end, so closed and failed ones can be told
    // apart from it.
    static int AdsWatched() { return Use<Store>().GetInt("achievement_progress27"); }
};

TEST_F(HomeRewards, TheDailyClaimIsDoubledOnlyForAWholeVideoAndPaysOnce) {
    // OpenHome then lands on the daily page without a tap, which the assertion after it relies on.
    GameData::CurrentLevel.Set(4);
    OpenHome();
    ASSERT_EQ(State().page, "DailyReward");
    for (const Ads ads : {Ads::CloseEarly, Ads::FailToShow}) {
        SetAds(ads);
        TapForVideo("DailyReward.ClaimX2");
        EXPECT_EQ(State().page, "DailyReward");
        EXPECT_EQ(GameData::Day(), 0);
    }
    SetAds(Ads::CloseAfterReward);
    TapForVideo("DailyReward.ClaimX2");
    // These calls bypass the buttons while the page may still be closing. Had either paid again,
    // the coins would exceed 4000 or the day would pass 1.
    Find<DailyReward>()->Claim();
    Find<DailyReward>()->ClaimX2();
    Step(kUntilSettled);
    EXPECT_EQ(State().page, "SelectMode");
    EXPECT_EQ(GameData::Diamond(), 2 * 2000);
    EXPECT_EQ(GameData::Day(), 1);
    EXPECT_EQ(AdsWatched(), 1);

    // Opened by hand on the same day, it offers nothing.
    Tap("UIMenuController.DailyRewardClick");
    EXPECT_FALSE(Offers("DailyReward.Claim") || Offers("DailyReward.ClaimX2"));
}

TEST_F(HomeRewards, EachTimedGiftWaitsForItsCountdownAndAFailedVideoLeavesIt) {
    OpenHome();
    TimeDailyReward& timer = TimeDailyReward::Instance();
    Tap("TimeDailyText.TakeGift");
    // The countdown has not run out, so a direct call must pay nothing even with the panel open.
    Find<OnlineRewardPanel>()->TakeGift();
    EXPECT_EQ(GameData::Diamond(), 0);

    Step(TimeDailyReward::SecondsOf(0));
    ASSERT_TRUE(timer.CanTakeGift());
    SetAds(Ads::FailToShow);
    TapForVideo("OnlineRewardPanel.TakeGiftX2");
    // A video that fails to show must not use the gift up: it can still be taken, and the next
    // video pays it double.
    EXPECT_TRUE(timer.CanTakeGift());
    EXPECT_EQ(GameData::Diamond(), 0);
    SetAds(Ads::CloseAfterReward);
    TapForVideo("OnlineRewardPanel.TakeGiftX2");
    EXPECT_EQ(GameData::Diamond(), 2 * 100);
    EXPECT_EQ(timer.CurrentStep(), 1);

    // The time left survives a visit elsewhere.
    Step(60);
    LeaveHome();
    Scenes::Load("Menu");
    WaitForScene("Menu");
    // Sixty seconds of the second countdown were spent before leaving. It must resume from there
    // and not start over, with one second allowed for loading.
    EXPECT_NEAR(TimeDailyReward::Instance().TimeRemaining(), TimeDailyReward::SecondsOf(1) - 60, 1);

    // Waits the full length although about a minute less is left, so the countdown is sure to have
    // ended.
    Step(TimeDailyReward::SecondsOf(1));
    Tap("TimeDailyText.TakeGift");
    Tap("OnlineRewardPanel.TakeGift");
    EXPECT_EQ(GameData::Shield(), 5 + 1);
    EXPECT_EQ(GameData::Speed(), 5 + 1);

    Step(TimeDailyReward::SecondsOf(2));
    EXPECT_EQ(Use<Store>().GetInt("achievement_progress43"), 1500);
    Tap("TimeDailyText.TakeGift");
    Tap("OnlineRewardPanel.TakeGift");
    // The third gift is worth 3 coins, which makes 203 with the doubled first one. This repeated
    // call must add nothing, and after the third gift the button has no more to offer.
    Find<OnlineRewardPanel>()->TakeGift();
    Step(0.1);
    EXPECT_EQ(GameData::Diamond(), 2 * 100 + 3);
    EXPECT_FALSE(Offers("TimeDailyText.TakeGift"));
}

TEST_F(HomeRewards, TheLuckyBoxOpensForAWholeVideoAndPaysOnce) {
    OpenHome();
    Tap("UIManager.ShowPage:LuckyBox");
    SetAds(Ads::CloseEarly);
    TapForVideo("LuckyBoxManager.ClamClick");
    // The 10 is the starting stock of 5 shields and 5 speed items, so no prize was paid for the
    // video closed early.
    EXPECT_EQ(GameData::Diamond() + GameData::Shield() + GameData::Speed(), 10);
    EXPECT_TRUE(Offers("LuckyBoxManager.ClamClick"));

    SetAds(Ads::CloseAfterReward);
    TapForVideo("LuckyBoxManager.ClamClick");
    const int paid = GameData::Diamond() + GameData::Shield() + GameData::Speed() - 10;
    // The draw is not fixed here, so the test accepts each possible prize: 50 to 99 coins, or one
    // or two items.
    EXPECT_TRUE((paid >= 50 && paid <= 99) || paid == 1 || paid == 2) << paid;
    EXPECT_EQ(Use<Store>().GetInt("achievement_progress28"), 1);
    EXPECT_FALSE(Offers("LuckyBoxManager.ClamClick"));
}

TEST_F(HomeRewards, TheLuckyBoxBarFillsWithTenStars) {
    struct Case {
        int stars;
        float fill;
    };
    // The fill is the star count over ten, capped at 1: 9 stars give 0.9, and 12 give 1 just as 10
    // do.
    for (const Case c : {Case{12, 1}, {10, 1}, {9, 0.9f}, {0, 0}}) {
        SCOPED_TRACE(c.stars);
        UserLocalData::NumberStarToSpin.Set(c.stars);
        Restart();
        OpenHome();
        const LuckyBoxButton& bar = *Find<LuckyBoxButton>();
        EXPECT_FLOAT_EQ(bar.slider->fill, c.fill);
        EXPECT_EQ(bar.box2->IsActive(), c.fill == 1);
        // Exactly one of the two boxes is visible at a time, box2 for a full bar and box1
        // otherwise.
        EXPECT_NE(bar.box1->IsActive(), bar.box2->IsActive());
    }
}

using LuckyBoxPrize = RuntimeTest;

TEST_F(LuckyBoxPrize, FollowsTheDraw) {
    // The pairs are the ends of the bands: coins up to 34, speed from 35 to 69, shields from 70.
    for (const auto& [draw, kind] : {std::pair{0, RewardKind::Coins},
                                     {34, RewardKind::Coins},
                                     {35, RewardKind::Speed},
                                     {69, RewardKind::Speed},
                                     {70, RewardKind::Shield},
                                     {99, RewardKind::Shield}}) {
        EXPECT_EQ(LuckyBoxManager::PrizeFor(draw).kind, kind) << draw;
    }
}

class GiftCodes : public HomeRewards {
protected:
    GiftCodes() {
        // A good entry is a code, a kind and a number. BROKEN has no amount, ODD has a word in its
        // place, and the amount of FORTUNE is refused as well. SNOWDAY is listed twice to show
        // that the first entry counts, paying 1000 and not 50.
        drive.Selected().Services().script.remote["apiInfor_android"] =
            R"({"GiftCode": ["SNOWDAY Coin 1000", "BROKEN Shield", "SNOWDAY Diamond 50", "ZOOM Speed 2",
                             "ODD Shield many", "FORTUNE Coin 10000001"]})";
    }

    void OpenCodes() {
        OpenHome();
        Tap("UIMenuController.SettingClick");
        Tap("UIMenuController.GifcodeClick");
    }

    void Redeem(std::string_view code) {
        drive.Type(std::string(code));
        Tap("GiftCodeScripts.ConfirmClick");
    }
};

TEST_F(GiftCodes, EachCodePaysOnceWhateverItsCase) {
    OpenCodes();
    struct Case {
        const char* code;
        const char* toast;
        bool matches;
    };
    // The order matters: "SnowDay" is reported as used only because "snowday" was redeemed just
    // before it, which also shows that case is ignored.
    for (const Case& c : {Case{"snowday", "1000", true},
                          {"SnowDay", "You Have Used The Code", true},
                          {"zoom", "2", true},
                          {"broken", "Invalid Code", false},
                          {"odd", "Invalid Code", false},
                          {"fortune", "Invalid Code", false}}) {
        SCOPED_TRACE(c.code);
        Redeem(c.code);
        Step(0.1);
        EXPECT_TRUE(Shows(c.toast));
        InputField& field = *Find<GiftCodeScripts>()->inputField;
        // A code that is known empties the field, even when it was used before. A wrong one stays
        // there for the player to correct.
        EXPECT_EQ(field.Text().empty(), c.matches);
        // Removes what a wrong code left behind, so that the next code is typed into an empty
        // field.
        field.SetText("");
        Find<GiftCodeScripts>()->CloseGift();
    }
    EXPECT_EQ(GameData::Diamond(), 1000);
    EXPECT_EQ(GameData::Speed(), 5 + 2);
    EXPECT_EQ(GameData::Shield(), 5);
    // A refused code must leave no entry under its name in the store.
    EXPECT_FALSE(Use<Store>().Has("BROKEN") || Use<Store>().Has("ODD") || Use<Store>().Has("FORTUNE"));

    Restart();
    OpenCodes();
    // The store outlives the restart, so a code used in the last run stays used.
    Redeem("zoom");
    Step(0.1);
    EXPECT_TRUE(Shows("You Have Used The Code"));
    EXPECT_EQ(GameData::Speed(), 5 + 2);
}

TEST_F(GiftCodes, TheirToastsAreInThePlayersLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        const Localization::Terms& terms = Localization::TermsOf(language);
        OpenCodes();
        // The second time a code is used.
        for (const auto& [code, toast] : {std::pair{"nothing", "toast.Invalid Code"},
                                          {"zoom", ""},
                                          {"zoom", "toast.You Have Used The Code"}}) {
            // "zoom" pays in the first language only, since its use is remembered across the
            // restarts. Its first toast therefore differs between rounds and is left unchecked,
            // while the second is the same in each.
            Redeem(code);
            Step(0.1);
            if (*toast) {
                // Has to stop the test here, because at() on a missing term would throw.
                ASSERT_TRUE(terms.contains(toast)) << language;
                EXPECT_TRUE(Shows(terms.at(toast))) << language;
            }
            Find<GiftCodeScripts>()->inputField->SetText("");
            Find<GiftCodeScripts>()->CloseGift();
        }
        // The next round opens the page anew, after its language has been set.
        Restart();
    }
}

TEST_F(GiftCodes, TheToastOfAWrongCodeLeavesTheFieldAndTheButtonFree) {
    OpenCodes();
    Redeem("nothing");
    Step(0.5);
    ASSERT_TRUE(Shows("Invalid Code"));
    // Turns an object's centre and size into a rectangle on the screen, so that objects laid out
    // in different spaces can be compared.
    const auto onScreen = [](const Object& object) {
        return Screen::SpaceOf(object).Apply(Rect::Around(object.Position(), object.size));
    };
    const Rect toast = onScreen(*ToastMgr::Instance().panel);
    EXPECT_FALSE(toast.Overlaps(onScreen(Find<GiftCodeScripts>()->inputField->Owner())));
    for (const Button* button : FindAll<Button>()) {
        // Other buttons may lie under the toast; just the confirm button has to stay free.
        if (std::ranges::count(button->Names(), "GiftCodeScripts.ConfirmClick") == 0) continue;
        EXPECT_FALSE(toast.Overlaps(onScreen(button->Owner())));
    }
}

}  // namespace
}  // namespace frostrow
