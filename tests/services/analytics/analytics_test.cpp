/*
 * Checks what the game reports, by two paths that end in ports.analytics. Functions of
 * OrvoAnalytic are called directly, while events of the TrackingManager are dropped until enough
 * frames have run for the fetch to end; tests that run those frames expect a login event ahead of
 * their own. The last test adds its own receiver to LimitedAnalytics and reads what the custom
 * rules pass on to it.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "services/analytics/orvo_analytic.h"
#include "services/analytics/tracking_manager.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using Velkor::AdsType;

class Reports : public EquippedTest {
protected:
    Velkor::TrackingManager& tracking = Velkor::TrackingManager::Instance();
};

TEST_F(Reports, AnEventCarriesItsOwnParametersThenTheDetailsThenTheGamesState) {
    GameData::Diamond.Set(120);
    OrvoAnalytic::i_offerBoxRewardVideo(OfferID::ClaimSpinX2, OfferResult::Accepted,
                                        OrvoAnalytic::ProgressDetails());

    // The balance of 120 is expected twice, as a text in gd_coin and as a number in
    // gs_softCurrencyGold.
    const AnalyticsParameters expected{
        {"offerID", "ClaimSpinX2"}, {"offerResult", "Accepted"}, {"offerType", "RewardVideo"},
        {"gd_level", "1"},          {"gd_coin", "120"},          {"gs_softCurrencyGold", 120},
        {"gs_reachMaxLevel", 0},    {"gs_sessionCount", 1},      {"gs_lastSessionTime", 0.0},
        {"gs_version", 0},          {"gs_onlineTimestamp", 0.0}};
    EXPECT_EQ(ports.analytics.events.at(0).name, "i_offerBox");
    EXPECT_EQ(ports.analytics.events.at(0).parameters, expected);
}

TEST_F(Reports, AFirstWinTellsOfTheLossesAtThatLevel) {
    for (const int passedMax : {7, 7, 9}) OrvoAnalytic::g_gamePlayed_Lose(GameType::Campain, 7, passedMax);
    // The win with passedMax 8, its own level, is no first win. The next, with 7, is one and
    // reports 2, for the two losses with passedMax 7; the loss with 9 is not in it. The same win
    // again reports 0, as the total is used up.
    for (const int passedMax : {8, 7, 7}) OrvoAnalytic::g_gamePlayed_Win(GameType::Campain, 8, passedMax);

    const auto lose = testing::EndsWith("progressionValue=7 result=Lose isFirstWin=0 totalLoseOnFistWin=-1");
    EXPECT_THAT(ports.analytics.Take(),
                ElementsAre(lose, lose, lose, testing::EndsWith("isFirstWin=0 totalLoseOnFistWin=0"),
                            testing::EndsWith("result=Win isFirstWin=1 totalLoseOnFistWin=2"),
                            testing::EndsWith("isFirstWin=1 totalLoseOnFistWin=0")));
}

TEST_F(Reports, TrackedEventsAreDroppedUntilTheFetchIsOver) {
    RunFrames();
    tracking.StartLevel(1);
    RunFrames(2);
    // The level in the map replaces the argument, so 3 is reported and not 2.
    tracking.StartLevel(2, {{"level", 3}, {"mode", "solo"}});
    EXPECT_THAT(ports.analytics.Take(), ElementsAre("login", "PLAY level=3 mode=solo"));
}

TEST_F(Reports, AnEventIsTrackedWithAMapAListOfTextsOrOneParameter) {
    RunFrames(3);
    tracking.TrackEvent("MENU");
    // A list is read as name and value in turn, and the odd name at its end gets an empty value.
    tracking.TrackEvent("MENU", std::vector<std::string>{"name", "shop", "time"});
    tracking.TrackEvent("MENU", std::array<std::string, 2>{"name", "skins"});
    tracking.TrackEvent("MENU", "time", 12);
    EXPECT_THAT(ports.analytics.Take(),
                ElementsAre("login", "MENU", "MENU name=shop time=", "MENU name=skins", "MENU time=12"));
}

TEST_F(Reports, AClickRepeatsTheParametersOfARewardedImpression) {
    RunFrames(3);
    tracking.TrackAdsView(AdsType::InterstitialRewardedVideo, "shop", 4);
    // The click names a plain interstitial, yet the rewarded impression before it decides the
    // event and its parameters.
    tracking.TrackAdsClick(AdsType::Interstitial);
    tracking.TrackAdsView(AdsType::Interstitial, "", 0);
    tracking.TrackAdsClick(AdsType::Interstitial);
    tracking.TrackAdsDownloadFail(AdsType::InterstitialRewardedVideo, "");
    tracking.TrackAdsDownloadFail(AdsType::RewardedVideo, "");

    EXPECT_THAT(ports.analytics.Take(),
                ElementsAre("login", "ADS_REWARD_INTERSTITIAL_IMPRESSION location=shop level=4",
                            "ADS_REWARD_INTERSTITIAL_CLICK location=shop level=4",
                            "ADS_INTERSTITIAL_IMPRESSION location= level=0", "ADS_INTERSTITIAL_CLICK",
                            "ADS_REWARD_LOADFAIL error=unknown"));
}

TEST_F(Reports, RulesTurnEventsIntoAttributionEvents) {
    struct Attribution final : Velkor::IAnalytic {
        std::string heard;
        void Init() override {}
        // Names are joined, so a rule that fired twice for one level would give hithit and count
        // as no match.
        void TrackEvent(const AnalyticsEvent& event) override { heard += event.name; }
    };
    auto& attribution =
        static_cast<Attribution&>(*tracking.LimitedAnalytics.emplace_back(std::make_unique<Attribution>()));

    // The levels from 0 to 5 that each rule matches.
    const std::array<const char*, 3> cases[] = {
        {"=", "1;x;3", "13"}, {">", "4;2", "345"}, {"<", "1;2", "01"},  {">=", "4", "45"},
        {"<=", "1", "01"},    {"><", "4;1", "23"}, {"<>", "4;1", "05"}, {"", "", "012345"},
        {">", "1;x", ""},     {"><", "1;2;3", ""}, {"!", "1", ""}};
    // Equality skips the unreadable x, but a bound that cannot be read matches nothing. Of several
    // bounds the widest range counts: greater than 4;2 starts at 3, less than 1;2 ends at 1. The
    // two-sided rules take their bounds in either order and exclude both, so 4;1 gives 2 and 3
    // inside, 0 and 5 outside.
    for (const auto& [method, values, expected] : cases) {
        // The 7 is no rule, and the one behind it must work all the same.
        tracking.UpdateCustomRuleData(fmt::format(R"([7, {{"eventName": "PLAY", "paramName": "level",
            "comparisonMethod": "{}", "paramValue": "{}", "appsflyerEventName": "hit"}}])",
                                                  method, values));
        std::string matched;
        for (int level = 0; level <= 5; ++level) {
            tracking.StartLevel(level);
            if (std::exchange(attribution.heard, "") == "hit") matched += std::to_string(level);
        }
        EXPECT_EQ(matched, expected) << method << ' ' << values;
    }
}

}  // namespace
}  // namespace frostrow
