#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "services/ads/ads_type.h"
#include "services/analytics/custom_rule_event.h"
#include "services/analytics/firebase_analytics.h"

namespace frostrow::Velkor {

// Turns facts, those of the ads above all, into events for every analytics back end.
class TrackingManager final : public FrameworkSingleton<TrackingManager> {
public:
    // Merged over an event's own parameters, in place of those of the same name.
    using Extra = const AnalyticsParameters&;

    // The back ends for attribution events. The game ships with none.
    std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
    // Goes with every event, once an attribution service has set it.
    std::string AppsflyerID;

    static const std::string& AppflyerKey();
    static const std::string& AppflyerAppId();
    bool IsInited() const { return !backEnds.empty(); }

    void TrackEvent(std::string name, AnalyticsParameters parameters = {}, Extra extra = {});
    // The parameters as texts, keys and values in turn. A key without a value goes with an empty text.
    template <std::ranges::contiguous_range Texts>
    requires std::same_as<std::ranges::range_value_t<Texts>, std::string>
    void TrackEvent(std::string name, const Texts& keysAndValues) {
        TrackEvent(std::move(name), Paired(keysAndValues));
    }
    void TrackEvent(std::string name, std::string key, AnalyticsParameter::Value value);
    void TrackLimitedEvent(std::string name, AnalyticsParameters parameters = {});
    // Replaces the rules by the usable ones of a JSON array.
    void UpdateCustomRuleData(std::string_view json);

    void TrackAdsReady(AdsType type, const std::string& location, int level, Extra extra = {});
    void TrackAdsView(AdsType type, const std::string& location, int level, Extra extra = {});
    void TrackAdsClick(AdsType type);
    void TrackAdsDownloadFail(AdsType type, const std::string& message);
    void FirebaseAdsRewardDisplay(const std::string& location, int level, Extra extra = {});

    struct LevelEnd {
        std::string result;
        int lives = 0;
        int level = 0;
        int rewardGold = 0;
        float playTime = 0;
        float completePercent = 0;
        int rewardAds = 0;
    };

    void StartLevel(int level, Extra extra = {});
    void LevelComplete(int level, Extra extra = {});
    void TrackMenuActiveTime(const std::string& name, float time, Extra extra = {});
    void FirebaseTutorialBegin(Extra extra = {});
    void FirebaseTutorialComplete(Extra extra = {});
    void FirebaseLevelUp(const std::string& character, int level, Extra extra = {});
    void FirebasePostEndLevel(const LevelEnd& end, Extra extra = {});
    void FirebasePostEarnGold(int amount, const std::string& reason, int level, Extra extra = {});
    void FirebasePostSpendGold(int amount, const std::string& reason, int level, Extra extra = {});
    void FirebasePostBuySkin(int skin, Extra extra = {});
    void FirebasePostUseSkin(int newSkin, int oldSkin, Extra extra = {});
    void FirebasePostTrySkin(int skin, Extra extra = {});
    void FirebasePostButtonClick(const std::string& button, const std::string& popup, Extra extra = {});
    void FirebasePostScore(const std::string& character, int level, int score, Extra extra = {});
    void FirebaseEarnVirtualCurrency(const std::string& currency, int value, const std::string& reason,
                                     Extra extra = {});
    void FirebaseSpendVirtualCurrency(const std::string& currency, int value, const std::string& item,
                                      Extra extra = {});
    void FirebaseSelectContent(const std::string& contentType, const std::string& item, Extra extra = {});

    void Start() override;
    void OnAppPause(bool paused) override;

private:
    static AnalyticsParameters Paired(std::span<const std::string> keysAndValues);

    std::vector<std::unique_ptr<IAnalytic>> backEnds;
    std::map<std::string, std::vector<CustomRuleEvent>> rulesByEvent;
    // Of the last impression, if that was a rewarded one. Its clicks repeat them.
    AnalyticsParameters rewardedParameters;
};

// Where in the game the ad manager's impressions are said to happen.
class ValueDictionaryTracking final : public SceneSingleton<ValueDictionaryTracking> {
public:
    std::string dictionaryValueReward;
    std::string dictionaryValueInter;
    int levelValue = 0;

    // Each names the location after the popup and the button, and reports it.
    void DictionaryValueReward(const std::string& popup, const std::string& name, int level);
    void DictionaryValueInter(const std::string& popup, const std::string& name, int level);
    void AdsRewardDisplay(const std::string& popup, const std::string& name, int level);
};

}  // namespace frostrow::Velkor
