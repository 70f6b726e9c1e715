#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ad_status_handler.h"
#include "services/ads/base_adapter_config.h"

namespace frostrow::Velkor {

// What every ad service needs: the lists of units, and the loop that keeps them loaded one at a time.
// Wherever a unit id is taken, the empty one stands for the type's default units.
class BaseAdsAdapter : public Component {
public:
    using Callback = std::function<void(bool)>;

    // The adapter is initialised once the service has answered.
    virtual void Init(BaseAdapterConfig newConfig) = 0;
    bool IsInited() const { return inited; }
    void StartAdsThread();

    // Holds for the banners that are created from now on.
    void SetBannerPosition(BannerPosition position) { bannerPosition = position; }
    // A banner that is not loaded yet follows the last of these two when it is.
    virtual void ShowAdsBanner() = 0;
    virtual void HideAdsBanner() = 0;

    // False when no unit is ready. After true the callback is called exactly once: with true for an
    // interstitial that was closed, or for a rewarded video whose reward the service confirmed.
    virtual bool ShowFullscreenAd(AdsType type, Callback callback, const std::string& unitId) = 0;
    // From the request until its callback.
    virtual bool FullscreenAdShowing() const = 0;
    bool IsAdAvailable(AdsType type, const std::string& unitId) { return ReadyUnit(type, unitId) != nullptr; }

protected:
    virtual std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, const std::string& id) = 0;
    virtual void DownloadAd(const AdStatusHandler& unit) = 0;

    // Builds the lists for the types that the ad manager allows, and counts as initialised.
    void UpdateDownloadList();
    // Takes the result of a load, also one that comes late or unasked.
    void OnLoadResult(AdsType type, const std::string& unitId, bool success, const std::string& message);
    // A unit that can be shown now, or null.
    AdStatusHandler* ReadyUnit(AdsType type, const std::string& unitId);
    // Null without any.
    AdStatusHandler* FirstDefaultUnit(AdsType type);

    BaseAdapterConfig config;
    BannerPosition bannerPosition = BannerPosition::Bottom;

private:
    enum class AdsLoadState { Idle, Downloading, Loaded, Error };
    using UnitList = std::vector<AdStatusHandler*>;

    void AddUnit(AdsType type, const std::string& id, UnitList& priorityList, bool isDefault);
    Sequence DownloadLoop();
    AdStatusHandler* PickDownload();
    Sequence Download(AdStatusHandler* unit);
    void AdDownloadCallback(AdsType type, bool success, const std::string& message);

    bool inited = false;
    std::map<std::string, std::unique_ptr<AdStatusHandler>> units;
    UnitList highPriority;
    UnitList lowPriority;
    std::map<AdsType, UnitList> defaults;

    SequenceHandle loop;
    AdsLoadState loadState = AdsLoadState::Idle;
    AdStatusHandler* currentDownload = nullptr;
    // It sits out the next pick, so that one failing unit cannot starve the others.
    AdStatusHandler* lastPick = nullptr;
    std::size_t lowPriorityOffset = 0;
    std::size_t errorsInARow = 0;
};

}  // namespace frostrow::Velkor
