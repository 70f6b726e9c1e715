#pragma once

#include <optional>

#include "engine/ports/ad_mediation.h"
#include "services/ads/base_ads_adapter.h"

namespace frostrow::Velkor {

// The adapter over the mediation port. Whatever the service says or fails to say, each full-screen ad is
// answered once and the game's sound, which is off while one is displayed, comes back.
class AppLovinAdapter final : public BaseAdsAdapter {
public:
    void Init(BaseAdapterConfig newConfig) override;
    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    bool ShowFullscreenAd(AdsType type, Callback callback, const std::string& unitId) override;
    bool FullscreenAdShowing() const override { return showing.has_value(); }

    // Each runs after the callback of the ad on screen, with the same outcome, if that ad is of its kind.
    void AddRewardCallback(Callback more) { AddCallback(AdsType::RewardedVideo, std::move(more)); }
    void AddInterstitialCallback(Callback more) { AddCallback(AdsType::Interstitial, std::move(more)); }

    void SetMute(bool muted);
    static void SetCustomUserId(const std::string& id);

private:
    // One full-screen ad, from its request to its answer.
    struct Showing {
        enum class Stage { Requested, Displayed, Closed };

        AdStatusHandler* unit = nullptr;
        Callback callback;
        Stage stage = Stage::Requested;
        bool rewarded = false;
    };

    std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, const std::string& id) override;
    void DownloadAd(const AdStatusHandler& unit) override;

    void AddCallback(AdsType type, Callback more);
    void Handle(const AdEvent& event);
    void HandleLoad(const AdEvent& event);
    void HandleShowing(const AdEvent& event);
    void OnDisplayed();
    void OnHidden();
    void Finish(bool outcome);

    // Each stage has one of these three to see that it ends.
    void Watch(Sequence sequence);
    Sequence AwaitDisplay();
    Sequence AwaitClosing();
    Sequence AwaitReward();

    bool isMuted = false;
    bool bannerWanted = false;
    std::optional<Showing> showing;
    SequenceHandle watch;
};

}  // namespace frostrow::Velkor
