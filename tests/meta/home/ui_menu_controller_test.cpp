/*
 * Covers the home screen after wins, losses and returns: which of the play, skip, multiply and
 * continue buttons it offers, what a win pays, and when the daily reward is due. Most tests open
 * home, arrive with a result, let the time for delayed buttons pass, and then compare offers and
 * balance. Videos are set to end early or in full before they are tapped, and CheckState is called
 * again to show that a result is handled once.
 */
#include "meta/home/ui_menu_controller.h"

#include "core/data/game_data.h"
#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

constexpr const char* kPlay = "PlayLevelNow.LevelClick";
constexpr const char* kSkip = "PlayLevelNow.SkipLevel";
constexpr const char* kMultiply = "UIMenuController.X2Reward";
constexpr const char* kContinue = "UIMenuController.SetNext";

using HomeScreen = HomeJourney;

TEST_F(HomeScreen, TheFirstWinsBringNoOffer) {
    OpenHome();
    ArriveAfterWin(3, 0, 600);
    Step(3.5);
    EXPECT_TRUE(Shows("LEVEL 2"));
    EXPECT_TRUE(Offers(kPlay));
    EXPECT_FALSE(Offers(kMultiply) || Offers(kContinue));
}

TEST_F(HomeScreen, AWinsRewardIsMultipliedOnceAndOnlyForAWholeVideo) {
    OpenHome();
    ArriveAfterWin(4, 1, 3060);
    // The win pays its 3060 anyway, so the offer shows only what the video adds: 2 * 3060 = 6120.
    EXPECT_TRUE(Shows("x3 Reward") && Shows("+6120"));
    EXPECT_FALSE(Offers(kPlay) || Offers(kContinue));
    // The continue button is held back at first and must have appeared by 3.1 seconds.
    Step(3.1);
    EXPECT_TRUE(Offers(kContinue));

    SetAds(Ads::CloseEarly);
    TapForVideo(kMultiply);
    // Closing the video early leaves the plain win, and the offer stays open for the next try.
    EXPECT_EQ(GameData::Diamond(), 3060);
    SetAds(Ads::CloseAfterReward);
    TapForVideo(kMultiply);
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 3 * 3060);
    EXPECT_TRUE(Use<Store>().GetFlag("state44"));

    // Checking the state again must not bring back an offer that was already used.
    UIMenuController::Instance().CheckState();
    EXPECT_TRUE(Offers(kPlay));
    EXPECT_FALSE(Offers(kMultiply) || Offers(kContinue));
}

TEST_F(HomeScreen, PassingTheOfferOverAfterTheLastLevelLeavesPlayToSaySoAndPaysTheWin) {
    OpenHome();
    ArriveAfterWin(81, 0, 7980);
    Step(3.1);
    ASSERT_TRUE(Offers(kMultiply) && Offers(kContinue));
    Tap(kContinue);
    WaitForText("MAX LEVEL");
    EXPECT_TRUE(Offers(kPlay));
    EXPECT_FALSE(Offers(kMultiply) || Offers(kContinue));
    // With no level left, tapping play must not disturb the payment, which settles at the plain
    // 7980.
    Tap(kPlay);
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 7980);
}

TEST_F(HomeScreen, AnOfferThatWasPassedOverDoesNotComeBack) {
    OpenHome();
    ArriveAfterWin(9, 0, 600);
    ASSERT_TRUE(Offers(kMultiply));
    // Reloading the scene without answering counts as passing the offer over. The win's 600 are in
    // the balance all the same.
    Scenes::Load("Menu");
    Step(0.1);
    EXPECT_FALSE(Offers(kMultiply));
    EXPECT_EQ(GameData::Diamond(), 600);
}

TEST_F(HomeScreen, ALossOffersToSkipAndIsReportedOnce) {
    OpenHome();
    ArriveAfterLoss(5);
    // The arrival has already handled the loss, so this second check must not report the game
    // again.
    UIMenuController::Instance().CheckState();
    Step(3.1);
    EXPECT_TRUE(Offers(kSkip) && Offers(kContinue) && Shows("LEVEL 5"));
    EXPECT_FALSE(Offers(kPlay));
    EXPECT_EQ(std::ranges::count(TakeHeard().analytics, "g_gamePlayed", &AnalyticsEvent::name), 1);
}

TEST_F(HomeScreen, TheDailyRewardIsDueOnAnyOtherDay) {
    // The last claim is a bare day of the year here, counted from 1 and without its year.
    struct Case {
        int claims;
        int lastClaim;
        int level;
        bool due;
    };
    SetDate("2027-01-01T08:00:00");
    // The clock stands at day 1. Without a claim, level 3 is too early and level 4 is enough, even
    // if the stored day is 1. After a claim the day decides: 1 is today and not due, 365 is
    // another day and due, even at level 0. Seven claims end the series.
    for (const Case& c : {Case{0, 0, 3, false}, Case{0, 1, 4, true}, Case{1, 1, 4, false},
                          Case{1, 365, 4, true}, Case{6, 365, 0, true}, Case{7, 365, 9, false}}) {
        GameData::Day.Set(c.claims);
        GameData::FirstDay.Set(c.lastClaim);
        GameData::CurrentLevel.Set(c.level);
        EXPECT_EQ(UIMenuController::IsDailyRewardDue(), c.due)
            << c.claims << " claims, last on " << c.lastClaim;
    }
}

TEST_F(HomeScreen, AClaimWithItsDateIsFollowedOnlyByOneOnALaterDate) {
    struct Case {
        const char* lastClaim;
        const char* now;
        bool due;
    };
    // With two claims made, neither the level needed for the first nor the limit of seven decides,
    // only the dates.
    GameData::Day.Set(2);
    // A later hour of the same date is not enough, but midnight is. A clock turned back pays
    // nothing, though its day number differs. The same day a year later is due, which the day
    // number alone would miss.
    for (const Case& c : {Case{"2026-03-11T09:00:00", "2026-03-11T23:59:00", false},
                          {"2026-03-11T09:00:00", "2026-03-12T00:00:00", true},
                          {"2026-03-11T09:00:00", "2026-03-09T10:00:00", false},
                          {"2026-03-11T09:00:00", "2025-06-01T10:00:00", false},
                          {"2026-03-11T09:00:00", "2027-03-11T09:00:00", true},
                          {"2026-12-31T23:00:00", "2027-01-01T00:30:00", true},
                          {"2026-12-31T23:00:00", "2026-12-30T12:00:00", false}}) {
        SetDate(c.lastClaim);
        // Takes the claim's date from the device clock, so the clock must be set to the claim
        // first and moved on afterwards.
        GameData::SetFirstDay(Use<Device>().Now());
        SetDate(c.now);
        EXPECT_EQ(UIMenuController::IsDailyRewardDue(), c.due) << c.lastClaim << " and now " << c.now;
    }

    // A day written without its date, as an older save or another device would, counts alone again.
    GameData::FirstDay.Set(DayOfYear(*ParseDate("2026-12-29T00:00:00")));
    // The clock still reads 30 December, day 364. The full date stored last, 31 December, would
    // refuse a claim, but the bare day 363 merely differs from today, so one is due.
    EXPECT_TRUE(UIMenuController::IsDailyRewardDue());
}

TEST_F(HomeScreen, ClosingTheDailyRewardUnclaimedBringsPlayBack) {
    // At level 4 with no claim yet the daily reward opens by itself, so the test waits for that
    // page and not for the plain home screen.
    GameData::CurrentLevel.Set(4);
    WaitForPage("DailyReward");
    Step(0.5);
    Press(KeyCode::Escape);
    Step(0.5);
    EXPECT_TRUE(Offers(kPlay));
}

TEST_F(HomeScreen, RedDotsFollowWhatThePlayerCanAfford) {
    GameData::Diamond.Set(30000);
    UserLocalData::NumberStarToSpin.Set(9);
    OpenHome();
    EXPECT_TRUE(UIMenuController::Instance().redDotSkin->IsActive());
    EXPECT_FALSE(UIMenuController::Instance().effectSpin->IsActive());

    // The balance is unchanged and the win pays 0, so the dot goes out because skin 5 is no longer
    // for sale.
    GameData::UnlockSkin(5);
    ArriveAfterWin(2, 1, 0);
    EXPECT_FALSE(UIMenuController::Instance().redDotSkin->IsActive());
    // Nine stars were too few for the spin. After this win its effect does light up, but not at
    // once: it is still off on arrival and on two seconds later.
    EXPECT_FALSE(UIMenuController::Instance().effectSpin->IsActive());
    Step(2);
    EXPECT_TRUE(UIMenuController::Instance().effectSpin->IsActive());
    EXPECT_TRUE(UIMenuController::Instance().spinHandTut->IsActive());
}

TEST_F(HomeScreen, AVideoGivesTwoItemsAndFeedsThreeAchievements) {
    OpenHome();
    TapForVideo("UIMenuController.GetShieldAds");
    Step(kUntilSettled);
    // The player starts with 5 shields, and the video adds 2.
    EXPECT_EQ(GameData::Shield(), 5 + 2);
    // Each counter rises by 1 for the video, not by 2 for the items.
    for (const char* key : {"achievement_progress0", "achievement_progress27", "achievement_progress41"}) {
        EXPECT_EQ(Use<Store>().GetInt(key), 1) << key;
    }
}

TEST_F(HomeScreen, OnlyFiveStarsCountAsRatingTheGame) {
    OpenHome();
    // Stars are numbered from 0, so 4 is the fifth. The lower rating goes first: it marks the game
    // as rated but must leave achievement 29 locked, which could not be seen once the fifth star
    // had unlocked it.
    for (const int star : {3, 4}) {
        Tap("UIMenuController.Rate");
        Tap("UIMenuController.StarClick:" + std::to_string(star));
        Tap("UIMenuController.RateMe");
        EXPECT_TRUE(GameData::Rated());
        EXPECT_EQ(Use<Store>().GetFlag("state29"), star == 4);
    }
}

}  // namespace
}  // namespace frostrow
