/*
 * Decides whether an ad may be shown and hands the work to the adapter. Init stores the record and
 * creates the adapter, and loading starts once the adapter reports that it is ready. The show
 * methods pick a unit by placement, keep the time of the last full-screen request and report
 * impressions after the adapter has accepted.
 */
#include "services/ads/ads_manager.h"

#include "core/utility.h"
#include "engine/scene/time.h"
#include "services/ads/app_lovin_adapter.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/tracking_manager.h"

namespace frostrow::Velkor {
namespace {

void TrackView(AdsType type) {
    const ValueDictionaryTracking& place = ValueDictionaryTracking::Instance();
    const bool video = type == AdsType::RewardedVideo;
    TrackingManager::Instance().TrackAdsView(
        type, video ? place.dictionaryValueReward : place.dictionaryValueInter, place.levelValue);
}

}  // namespace

void AdsManager::Init(const ApiInfor& record) {
    if (apiInfor) return;
    apiInfor = record;
    // Without a configuration the adapter stays empty, so banner calls do nothing and full-screen
    // ads are refused.
    if (!config) return Log::Error("AdsManager does not have correct Ads Config");

    adapter = Owner().AddChild("AdsAdapter").Add<AppLovinAdapter>();
    adapter->Init(*config);
    adapter->SetBannerPosition(defaultBannerPosition);
    if (AutoStartAdThread) StartSequence(StartLoadingWhenReady());
}

// False for each type before Init, and afterwards for types that have no switch, such as
// OfferWall.
bool AdsManager::IsAdEnabled(AdsType type) const {
    if (!apiInfor) return false;
    switch (type) {
        case AdsType::Banner: return apiInfor->IsUseBanner;
        case AdsType::Interstitial: return apiInfor->IsUseInterstitial;
        case AdsType::RewardedVideo: return apiInfor->IsUseReward;
        default: return false;
    }
}

void AdsManager::ShowBanner() {
    if (adapter) adapter->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    if (adapter) adapter->HideAdsBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (adapter) adapter->SetBannerPosition(position);
}

bool AdsManager::ShowInterstitial(Callback callback, const std::string& placement) {
    constexpr AdsType kType = AdsType::Interstitial;
    const bool due = Utility::HasInternet() && CanShowFull();
    // A request that is due restarts the interval, even if no ad is ready for it.
    if (due) lastTimeShowInterstitial = Time::Now();
    // The callback is passed as a copy, because it is still needed here after a refusal. A
    // refusing adapter does not call it, so the call below is the only one.
    if (!due || !adapter || !adapter->ShowFullscreenAd(kType, callback, UnitOf(kType, placement))) {
        if (callback) callback(false);
        return false;
    }
    AnalyticsService::LogEvent("Inter_Impression");
    TrackView(kType);
    return true;
}

bool AdsManager::IsInterstitialAvailabie(const std::string& placement) {
    constexpr AdsType kType = AdsType::Interstitial;
    return adapter && Utility::HasInternet() && adapter->IsAdAvailable(kType, UnitOf(kType, placement));
}

// With an interval of 30 and the last request at 100, this turns true at 130. The tolerance keeps
// rounding from delaying it by a frame.
bool AdsManager::CanShowFull() const {
    return apiInfor &&
           Time::Now() - lastTimeShowInterstitial + Time::kTolerance >= apiInfor->InterstitialInterval;
}

bool AdsManager::ShowRewardVideo(Callback callback, const std::string& placement, bool rewardAdOnly) {
    constexpr AdsType kType = AdsType::RewardedVideo;
    if (!adapter || adapter->FullscreenAdShowing()) return false;
    // Restarts the interval even if no video is ready, so an interstitial does not follow a reward
    // request closely.
    lastTimeShowInterstitial = Time::Now();

    if (adapter->ShowFullscreenAd(kType, callback, UnitOf(kType, placement))) {
        AnalyticsService::LogEvent("Reward_Impression");
        TrackView(kType);
        return true;
    }
    if (rewardAdOnly || !useInterstitialForRewardAd) return false;
    // An interstitial reports true when it closes, so one that stands in counts as an earned
    // reward. The callback can be moved now, since this is the last attempt.
    if (!adapter->ShowFullscreenAd(AdsType::Interstitial, std::move(callback), "")) return false;
    TrackView(AdsType::InterstitialRewardedVideo);
    return true;
}

bool AdsManager::IsRewardAvailable(const std::string& placement, bool rewardAdOnly) {
    constexpr AdsType kType = AdsType::RewardedVideo;
    if (!adapter || !Utility::HasInternet()) return false;
    return adapter->IsAdAvailable(kType, UnitOf(kType, placement)) ||
           (!rewardAdOnly && useInterstitialForRewardAd && IsInterstitialAvailabie());
}

bool AdsManager::Debugging() { return Instance().apiInfor && Instance().apiInfor->IsTest; }

// Checks once a frame, because StartAdsThread must wait until the adapter has been initialised.
Sequence AdsManager::StartLoadingWhenReady() {
    while (!adapter->IsInited()) co_await NextFrame();
    adapter->StartAdsThread();
}

// Reads config without a check. Callers test the adapter first, and Init creates it only when
// there is a configuration.
std::string AdsManager::UnitOf(AdsType type, const std::string& placement) {
    return placement.empty() ? "" : config->units[type].UnitOf(placement);
}

}  // namespace frostrow::Velkor
