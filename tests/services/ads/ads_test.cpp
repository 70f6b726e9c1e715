/*
 * Drives ad requests through the SDK and the ads manager against a scripted ad service, and checks
 * the answers, the sound and the analytics. A script in ports.ads says what the service reports on
 * a load or a show, and Note() collects the outcomes in order. Settings such as the units or the
 * network are put in place before Start, since loading begins there.
 */
#include <gmock/gmock.h>

#include "core/events/achievements.h"
#include "engine/scene/time.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_lovin_adapter.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Units = Velkor::BaseAdapterConfig::Units;
using Velkor::AdsType;
using enum AdEvent::Kind;

class Ads : public EquippedTest {
protected:
    void Start(std::string record = R"({"IsUseInterstitial": true, "InterstitialInterval": 0})") {
        ports.ServeRecord(std::move(record));
        Run(kUntilAdsAreReady);
    }

    SDK::AdCallback Note() {
        return [this](bool outcome) { answers.push_back(outcome); };
    }

    SDK& sdk = SDK::Instance();
    Velkor::AdsManager& manager = Velkor::AdsManager::Instance();
    std::vector<bool> answers;
};

// Every order of up to four events, also with repeats and with none at all, for both kinds of ad.
TEST_F(Ads, WhateverTheServiceSaysARequestIsAnsweredOnceAndTheSoundComesBack) {
    Start();
    std::vector<std::vector<AdEvent::Kind>> scripts(1);
    // Each script shorter than four events is extended by each of the four kinds. Scripts come in
    // order of length, so the loop ends at the first one with four, leaving 1 + 4 + 16 + 64 + 256
    // = 341.
    for (std::size_t i = 0; scripts[i].size() < 4; ++i) {
        for (const AdEvent::Kind kind : {Displayed, FailedToDisplay, ReceivedReward, Hidden}) {
            scripts.push_back(scripts[i]);
            scripts.back().push_back(kind);
        }
    }
    const auto skipAhead = [this](double seconds) {
        // The clocks jump and just six frames run, because playing 202 s in full for 682 requests
        // would take far too long.
        runtime.clock.now += seconds;
        runtime.clock.unscaledNow += seconds;
        runtime.clock.frame += 100;
        RunFrames(6);
    };

    for (const auto& script : scripts) {
        for (const bool rewarded : {true, false}) {
            SCOPED_TRACE(testing::PrintToString(script));
            ports.ads.onShow = script;
            ports.ads.shown.clear();
            rewarded ? sdk.ShowReward(Note()) : sdk.ShowInter(Note());
            ASSERT_EQ(ports.ads.shown.size(), 1u);
            // The first pass handles what is reported at once, the 200 s outlast an ad that never
            // reports its end, and the last 2 s outlast the second allowed for a late reward.
            for (const double seconds : {0, 200, 2}) skipAhead(seconds);

            ASSERT_EQ(answers.size(), 1u);
            const bool confirmed = std::ranges::count(script, rewarded ? ReceivedReward : Hidden) > 0;
            // This holds one way: success needs a confirming event, but a confirmed script may
            // still be refused, as when the event follows a failure.
            EXPECT_TRUE(confirmed || !answers.front());
            EXPECT_EQ(ports.speaker.listenerVolume, 1);
            EXPECT_FALSE(sdk.loadingObj->IsActive());
            answers.clear();
        }
    }
}

TEST_F(Ads, AnAddedCallbackFollowsOnlyAnAdOfItsKind) {
    Start();
    auto& adapter = *Find<Velkor::AppLovinAdapter>();
    ports.ads.onShow = {FailedToDisplay};
    sdk.ShowReward(Note());
    // This callback would add a true, which the expected list lacks. The one after it shares the
    // failed request's answer, and the last comes when no ad is under way and gets none.
    adapter.AddInterstitialCallback([this](bool) { answers.push_back(true); });
    adapter.AddRewardCallback(Note());
    RunFrames();
    adapter.AddRewardCallback(Note());
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(Ads, ARewardCountsUpToASecondAfterTheAdClosed) {
    Start();
    ports.ads.onShow = {Displayed};
    for (const float lateness : {0.9f, 1.1f}) {
        sdk.ShowReward(Note());
        Run(30);
        EXPECT_EQ(ports.speaker.listenerVolume, 0);
        ports.ads.Say(ports.ads.shown.back(), Hidden);
        Run(lateness);
        // The sound returns before the late reward is settled.
        EXPECT_EQ(ports.speaker.listenerVolume, 1);
        ports.ads.Say(ports.ads.shown.back(), ReceivedReward);
        RunFrames();
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Ads, AnAdThatNeverAppearsIsGivenUpAfterSevenSecondsEvenWhilePaused) {
    Start();
    ports.ads.silent = true;
    Time::SetScale(0);
    sdk.ShowReward(Note());
    Run(6.9f);
    EXPECT_THAT(answers, IsEmpty());
    // The wait now totals 7.1 s with the game's time scale at 0, so it must run on unscaled time.
    // When the service speaks again, no second answer may follow.
    Run(0.2f);
    ports.ads.silent = false;
    Run(2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(ports.speaker.listenerVolume, 1);
}

TEST_F(Ads, ALaterRequestIsRefusedAndTheEarlierKeepsItsOutcome) {
    Start();
    sdk.ShowReward(Note());
    sdk.ShowReward(Note());
    sdk.ShowInter(Note());
    EXPECT_TRUE(sdk.loadingObj->IsActive());
    RunFrames();
    // The two later requests are refused at once, and so come before the answer to the first.
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Ads, InterstitialsKeepTheirDistanceFromTheLaunchAndFromAnyFullScreenAd) {
    Start(R"({"IsUseInterstitial": true, "InterstitialInterval": 10})");
    // With 10 s between ads, the first request is too near the launch and the second is shown. The
    // third comes 5 s after it and is refused without restarting the wait, so the fourth, at 10 s,
    // is shown.
    for (const float wait : {0, 9, 5, 5}) {
        Run(wait);
        sdk.ShowInter(Note());
    }
    Run(9);
    sdk.ShowReward([](bool) {});
    Run(9);
    // The last interstitial is 18 s back, but the rewarded ad just 9 s, and that counts as well.
    sdk.ShowInter(Note());
    sdk.ShowInter();
    EXPECT_THAT(answers, ElementsAre(false, true, false, true, false));
}

TEST_F(Ads, FirstUnitsLoadFirstAndAPlacementPicksItsOwn) {
    // The second text pairs placements with units. For "shop" the later r3 replaces r1, while
    // "odd" has no unit and falls back to the first, r1.
    manager.config->units = {{AdsType::RewardedVideo, Units::Parse("r1;r2", "shop;r1;shop;r3;odd")},
                             {AdsType::Interstitial, Units::Parse("i1;i2", "")},
                             {AdsType::Banner, Units::Parse("b1", "")}};
    Start();
    EXPECT_THAT(ports.ads.loads, ElementsAre("r1", "i1", "r3", "r2", "i2"));

    for (const char* placement : {"shop", "odd"}) {
        manager.ShowRewardVideo({}, placement);
        RunFrames();
    }
    EXPECT_THAT(ports.ads.shown,
                ElementsAre(testing::Field(&AdEvent::unit, "r3"), testing::Field(&AdEvent::unit, "r1")));
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
    manager.config->units = {{AdsType::RewardedVideo, Units::Parse("only", "")}};
    ports.ads.onLoad = {LoadFailed};
    // The pauses are 3, 5, 7 and 9 s and then stay at 9. The unanswered load at 33 s times out at
    // 63, so the next follows at 72.
    std::vector<long> seconds;
    while (seconds.size() < 7) {
        RunFrames();
        if (std::exchange(ports.ads.loads, {}).empty()) continue;
        seconds.push_back(std::lround(Time::Now()));
        if (seconds.size() == 5) ports.ads.onLoad = {};
    }
    // The sixth load gets no answer, and takes the 30 s of its time-out.
    EXPECT_THAT(seconds, ElementsAre(0, 3, 8, 15, 24, 33, 72));
    EXPECT_THAT(ports.analytics.Take(), testing::IsSupersetOf({"ADS_REWARD_LOADFAIL error=only",
                                                               "ADS_REWARD_LOADFAIL error=timeout"}));
}

TEST_F(Ads, NothingLoadsWithoutANetwork) {
    ports.device.reachability = Reachability::None;
    Start();
    EXPECT_THAT(ports.ads.loads, IsEmpty());
    ports.device.reachability = Reachability::CarrierData;
    Run(3.5f);
    EXPECT_TRUE(sdk.IsRewardLoaded());
}

TEST_F(Ads, AnInterstitialMayStandInForAVideo) {
    manager.useInterstitialForRewardAd = true;
    Start(R"({"IsUseInterstitial": true, "IsUseReward": false})");
    EXPECT_FALSE(manager.IsRewardAvailable("", true));
    ports.ads.onShow = {Displayed, Hidden};
    sdk.ShowReward(Note());
    RunFrames();
    // No reward event is sent: closing the interstitial is enough to earn the reward.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Ads, ABannerThatIsWantedBeforeItLoadsShowsWhenItDoes) {
    ports.ads.silent = true;
    Start(R"({"IsUseBanner": true})");
    sdk.ShowBanner();
    // The request is remembered while the load is unanswered, so no second call is needed later.
    EXPECT_FALSE(ports.ads.bannerVisible);
    ports.ads.silent = false;
    Run(0.2f);
    EXPECT_TRUE(ports.ads.bannerVisible);
    sdk.HideBanner();
    EXPECT_FALSE(ports.ads.bannerVisible);
}

TEST_F(Ads, AnOfferReportsItselfAndGrantsOnlyWhatWasEarned) {
    Start();
    ports.analytics.Take();
    std::string acts;
    Static<Achievements::Feed>().progress.Connect(sdk, [&acts](int id, int) { acts += std::to_string(id); });
    const auto offer = [&] {
        RewardedOffer{OfferID::TrySkin}.Run(
            sdk, [&acts] { acts += " grant"; }, [&acts] { acts += " refuse"; });
        RunFrames();
    };

    offer();
    EXPECT_THAT(ports.analytics.Take(),
                ElementsAre(StartsWith("i_offerBox offerID=TrySkin offerResult=Accepted"),
                            "Reward_Impression", "ADS_REWARD_IMPRESSION location= level=0",
                            "Ad_Impression_Reward", "i_videoAds offerID=TrySkin result=Completed"));
    ports.ads.onShow = {FailedToDisplay};
    offer();
    EXPECT_THAT(ports.analytics.Take(), testing::Contains("i_videoAds offerID=TrySkin result=Cancel"));
    // The achievement is reported before the grant, and the failed ad adds no second report.
    EXPECT_EQ(acts, "27 grant refuse");
}

}  // namespace
}  // namespace frostrow
