#pragma once

#include <optional>
#include <string>

#include "core/data/api_infor.h"
#include "core/singleton.h"
#include "services/ads/base_ads_adapter.h"

namespace frostrow::Velkor {

// The game's one way to its ads. To the adapter it adds the remote record's switches, the pacing of
// interstitials, the choice of a unit by placement, and the reports of impressions.
class AdsManager final : public FrameworkSingleton<AdsManager> {
public:
    using Callback = BaseAdsAdapter::Callback;

    // Without one there are no ads.
    std::optional<BaseAdapterConfig> config;
    bool AutoStartAdThread = true;
    BannerPosition defaultBannerPosition = BannerPosition::Bottom;
    // An interstitial may stand in when no rewarded video is ready.
    bool useInterstitialForRewardAd = false;

    Signal<bool /*shown*/> EventOnBannerAdsChanged;
    Signal<> EventOnFullScreenAdsShown;

    // Only the first call counts.
    void Init(const ApiInfor& record);
    bool IsAdEnabled(AdsType type) const;

    void ShowBanner();
    void HideBanner();
    void SetBannerPosition(BannerPosition position);

    // Calls back exactly once: with true when the ad is closed, with false when it is refused or fails.
    // Tells whether an ad is being shown.
    bool ShowInterstitial(Callback callback, const std::string& placement = "");
    bool IsInterstitialAvailabie(const std::string& placement = "");
    // Whether the interval since the last full-screen ad, or since the launch, has passed in game time.
    bool CanShowFull() const;

    // After false it never calls back. After true it does so once, with true if the reward was earned.
    bool ShowRewardVideo(Callback callback, const std::string& placement = "", bool rewardAdOnly = false);
    bool IsRewardAvailable(const std::string& placement = "", bool rewardAdOnly = false);

    bool IsFullscreenAdShowing() const { return adapter && adapter->FullscreenAdShowing(); }
    // The manager sets no limit of its own on a download: the configuration's time-out holds.
    static float GetAdsDownloadTimeout() { return -1; }
    // Whether the game may be interrupted by an ad now. It always may.
    static bool IsSafeState() { return true; }

    // The record's test switch, with which the adapter logs its steps through Debug.
    static bool Debugging();
    template <class... Args>
    static void Debug(fmt::format_string<const Args&...> format, const Args&... arguments) {
        if (Debugging()) Log::Debug(format, arguments...);
    }

private:
    Sequence StartLoadingWhenReady();
    std::string UnitOf(AdsType type, const std::string& placement);

    std::optional<ApiInfor> apiInfor;
    Ref<BaseAdsAdapter> adapter;
    double lastTimeShowInterstitial = 0;
};

}  // namespace frostrow::Velkor
