#include "services/analytics/tracking_manager.h"

#include "engine/ports/settings.h"

namespace frostrow::Velkor {
namespace {

AnalyticsParameters Merged(AnalyticsParameters parameters, const AnalyticsParameters& extra) {
    for (const AnalyticsParameter& parameter : extra) {
        const auto same = std::ranges::find(parameters, parameter.name, &AnalyticsParameter::name);
        if (same == parameters.end()) {
            parameters.push_back(parameter);
        } else {
            *same = parameter;
        }
    }
    return parameters;
}

// The name of the type's event of that kind, such as "ADS_REWARD_CLICK".
std::string AdEventName(AdsType type, std::string_view kind) {
    constexpr std::array kWords{"BANNER", "INTERSTITIAL", "REWARD", "REWARD_INTERSTITIAL", "OFFERWALL"};
    return fmt::format("ADS_{}_{}", kWords.at(static_cast<std::size_t>(type)), kind);
}

bool HasUnits(AdsType type) { return type != AdsType::InterstitialRewardedVideo && type != AdsType::NUM; }

}  // namespace

const std::string& TrackingManager::AppflyerKey() {
    return Use<Settings>().Text("attribution.developer_key");
}

const std::string& TrackingManager::AppflyerAppId() { return Use<Settings>().Text("attribution.app_id"); }

void TrackingManager::Start() {
    AppsflyerID.clear();
    backEnds.emplace_back(std::make_unique<FirebaseAnalytics>())->Init();
}

void TrackingManager::OnAppPause(bool paused) {
    for (const auto& backEnd : backEnds) backEnd->ApplicationOnPause(paused);
}

void TrackingManager::TrackEvent(std::string name, AnalyticsParameters parameters, Extra extra) {
    AnalyticsEvent event{std::move(name), Merged(std::move(parameters), extra)};
    if (const auto rules = rulesByEvent.find(event.name); rules != rulesByEvent.end()) {
        for (const CustomRuleEvent& rule : rules->second) {
            if (rule.Matches(event.parameters)) TrackLimitedEvent(rule.appsflyerEventName);
        }
    }
    if (!AppsflyerID.empty()) event.parameters = Merged(event.parameters, {{"appsflyer_id", AppsflyerID}});
    for (const auto& backEnd : backEnds) backEnd->TrackEvent(event);
}

AnalyticsParameters TrackingManager::Paired(std::span<const std::string> keysAndValues) {
    AnalyticsParameters parameters;
    for (std::size_t at = 0; at < keysAndValues.size(); at += 2) {
        const bool paired = at + 1 < keysAndValues.size();
        parameters.push_back({keysAndValues[at], paired ? keysAndValues[at + 1] : std::string()});
    }
    return parameters;
}

void TrackingManager::TrackEvent(std::string name, std::string key, AnalyticsParameter::Value value) {
    TrackEvent(std::move(name), {{std::move(key), std::move(value)}});
}

void TrackingManager::TrackLimitedEvent(std::string name, AnalyticsParameters parameters) {
    const AnalyticsEvent event{std::move(name), std::move(parameters)};
    for (const auto& backEnd : LimitedAnalytics) backEnd->TrackEvent(event);
}

void TrackingManager::UpdateCustomRuleData(std::string_view json) {
    rulesByEvent.clear();
    for (CustomRuleEvent& rule : ParseCustomRules(json)) {
        if (rule.Build()) rulesByEvent[rule.eventName].push_back(rule);
    }
}

void TrackingManager::TrackAdsReady(AdsType type, const std::string& location, int level, Extra extra) {
    if (HasUnits(type))
        TrackEvent(AdEventName(type, "REQUEST"), {{"location", location}, {"level", level}}, extra);
}

void TrackingManager::TrackAdsView(AdsType type, const std::string& location, int level, Extra extra) {
    const AnalyticsParameters parameters = Merged({{"location", location}, {"level", level}}, extra);
    Log::Info("ADS_REQUEST : num : {} location : {} level : {}", NameOf(type), location, level);
    const bool rewarded = type == AdsType::RewardedVideo || type == AdsType::InterstitialRewardedVideo;
    rewardedParameters = rewarded ? parameters : AnalyticsParameters();
    if (type == AdsType::NUM) return;

    TrackEvent(AdEventName(type, "IMPRESSION"), parameters);
    if (rewarded) TrackLimitedEvent("af_ad_view_rewarded");
    if (type == AdsType::Interstitial) TrackLimitedEvent("af_ad_view_interstitial");
}

void TrackingManager::TrackAdsClick(AdsType type) {
    Log::Info("ADS CLICK    {}", NameOf(type));
    if (type == AdsType::Banner) {
        TrackEvent(AdEventName(type, "CLICK"));
    } else if (type == AdsType::RewardedVideo || type == AdsType::Interstitial) {
        const bool stoodIn = type == AdsType::Interstitial && !rewardedParameters.empty();
        TrackEvent(AdEventName(stoodIn ? AdsType::InterstitialRewardedVideo : type, "CLICK"),
                   rewardedParameters);
    }
    TrackLimitedEvent("af_ad_click", {{"af_adrev_ad_type", std::string(NameOf(type))}});
}

void TrackingManager::TrackAdsDownloadFail(AdsType type, const std::string& message) {
    if (HasUnits(type))
        TrackEvent(AdEventName(type, "LOADFAIL"), {{"error", message.empty() ? "unknown" : message}});
}

void TrackingManager::FirebaseAdsRewardDisplay(const std::string& location, int level, Extra extra) {
    TrackEvent("ADS_REWARD_DISPLAY", {{"location", location}, {"level", level}}, extra);
}

void TrackingManager::StartLevel(int level, Extra extra) { TrackEvent("PLAY", {{"level", level}}, extra); }

void TrackingManager::LevelComplete(int level, Extra extra) {
    TrackEvent("level_completed", {{"level", level}}, extra);
}

void TrackingManager::TrackMenuActiveTime(const std::string& name, float time, Extra extra) {
    TrackEvent("MENU", {{"name", name}, {"time", time}}, extra);
}

void TrackingManager::FirebaseTutorialBegin(Extra extra) { TrackEvent("tutorial_begin", extra); }

void TrackingManager::FirebaseTutorialComplete(Extra extra) { TrackEvent("tutorial_complete", extra); }

void TrackingManager::FirebaseLevelUp(const std::string& character, int level, Extra extra) {
    TrackEvent("level_up", {{"character", character}, {"level", level}}, extra);
}

void TrackingManager::FirebasePostEndLevel(const LevelEnd& end, Extra extra) {
    TrackEvent("END",
               {{"result", end.result},
                {"num_life", end.lives},
                {"level", end.level},
                {"reward_gold", end.rewardGold},
                {"play_time", end.playTime},
                {"complete_percent", end.completePercent},
                {"reward_ads_num", end.rewardAds}},
               extra);
}

void TrackingManager::FirebasePostEarnGold(int amount, const std::string& reason, int level, Extra extra) {
    TrackEvent("EARN_GOLD", {{"num", amount}, {"reason", reason}, {"level", level}}, extra);
}

void TrackingManager::FirebasePostSpendGold(int amount, const std::string& reason, int level, Extra extra) {
    TrackEvent("SPEND_GOLD", {{"num", amount}, {"reason", reason}, {"level", level}}, extra);
}

void TrackingManager::FirebasePostBuySkin(int skin, Extra extra) {
    TrackEvent("BUY_SKIN", {{"skin_id", skin}}, extra);
}

void TrackingManager::FirebasePostUseSkin(int newSkin, int oldSkin, Extra extra) {
    TrackEvent("USE_SKIN", {{"new_skin_id", newSkin}, {"old_skin_id", oldSkin}}, extra);
}

void TrackingManager::FirebasePostTrySkin(int skin, Extra extra) {
    TrackEvent("TRY_SKIN", {{"skin_id", skin}}, extra);
}

void TrackingManager::FirebasePostButtonClick(const std::string& button, const std::string& popup,
                                              Extra extra) {
    TrackEvent("BUTTON_CLICK", {{"button_name", button}, {"popup_name", popup}}, extra);
}

void TrackingManager::FirebasePostScore(const std::string& character, int level, int score, Extra extra) {
    TrackEvent("post_score", {{"character", character}, {"level", level}, {"score", score}}, extra);
}

void TrackingManager::FirebaseEarnVirtualCurrency(const std::string& currency, int value,
                                                  const std::string& reason, Extra extra) {
    TrackEvent("earn_virtual_currency",
               {{"virtual_currency_name", currency}, {"value", value}, {"reason", reason}}, extra);
}

void TrackingManager::FirebaseSpendVirtualCurrency(const std::string& currency, int value,
                                                   const std::string& item, Extra extra) {
    TrackEvent("spend_virtual_currency",
               {{"virtual_currency_name", currency}, {"value", value}, {"item_name", item}}, extra);
}

void TrackingManager::FirebaseSelectContent(const std::string& contentType, const std::string& item,
                                            Extra extra) {
    TrackEvent("select_content", {{"content_type", contentType}, {"item_id", item}}, extra);
}

void ValueDictionaryTracking::DictionaryValueReward(const std::string& popup, const std::string& name,
                                                    int level) {
    dictionaryValueReward = popup + '_' + name;
    TrackingManager::Instance().TrackAdsReady(AdsType::RewardedVideo, dictionaryValueReward, level);
}

void ValueDictionaryTracking::DictionaryValueInter(const std::string& popup, const std::string& name,
                                                   int level) {
    dictionaryValueInter = popup + '_' + name;
    levelValue = level;
    TrackingManager::Instance().TrackAdsReady(AdsType::Interstitial, dictionaryValueInter, level);
}

void ValueDictionaryTracking::AdsRewardDisplay(const std::string& popup, const std::string& name, int level) {
    dictionaryValueReward = popup + '_' + name;
    TrackingManager::Instance().FirebaseAdsRewardDisplay(dictionaryValueReward, level);
}

}  // namespace frostrow::Velkor
