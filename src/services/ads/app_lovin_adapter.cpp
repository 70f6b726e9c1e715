/*
 * Connects the ad mediation service to the game's ad handling. Events enter through Handle: load
 * results update the units, clicks are tracked, and the rest drive the one full-screen ad kept in
 * `showing`. That ad goes from Requested to Displayed, and to Closed if its reward is still
 * awaited, until Finish ends it and calls back. A single watch sequence guards the current stage
 * with a time limit, so an ad whose events stop coming is ended too.
 */
#include "services/ads/app_lovin_adapter.h"

#include "engine/ports/speaker.h"
#include "engine/scene/time.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/tracking_manager.h"

namespace frostrow::Velkor {
namespace {

using Kind = AdEvent::Kind;

// Both must pass before an ad that never appears is given up: a device busy with it draws few frames.
constexpr float kDisplayTimeoutSeconds = 7;
constexpr std::uint64_t kDisplayTimeoutFrames = 90;
// Marks the failure that AwaitDisplay makes up itself, for which the service gives no code.
constexpr int kDisplayTimeoutCode = -1;
// No ad is this long, so the service has lost track of it.
constexpr float kLongestAdSeconds = 120;
// A service may confirm the reward just after the ad has closed.
constexpr double kRewardWaitSeconds = 1;

// The table is indexed by the number of the format, so its order must follow AdFormat. A format
// beyond the table makes at() throw.
AdsType TypeOf(AdFormat format) {
    constexpr std::array kTypes{AdsType::Banner, AdsType::Interstitial, AdsType::RewardedVideo};
    return kTypes.at(static_cast<std::size_t>(format));
}

// Anything but RewardedVideo becomes an interstitial, even a banner, so callers must sort out
// banners first.
AdFormat FullscreenFormatOf(AdsType type) {
    return type == AdsType::RewardedVideo ? AdFormat::Rewarded : AdFormat::Interstitial;
}

// Bottom and Center both end up at the bottom centre through the default.
BannerAnchor AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return BannerAnchor::TopCentre;
        case BannerPosition::TopLeft: return BannerAnchor::TopLeft;
        case BannerPosition::TopRight: return BannerAnchor::TopRight;
        case BannerPosition::BottomLeft: return BannerAnchor::BottomLeft;
        case BannerPosition::BottomRight: return BannerAnchor::BottomRight;
        default: return BannerAnchor::BottomCentre;
    }
}

// Logs the event under a name such as "HandleOnRewardedAdHiddenEvent".
void Trace(const AdEvent& event) {
    constexpr std::array kFormats{"BannerAd", "Interstitial", "RewardedAd"};
    constexpr std::array kKinds{"Loaded",  "LoadFailed",     "Displayed", "FailedToDisplay",
                                "Clicked", "ReceivedReward", "Hidden"};
    const bool interstitial = event.format == AdFormat::Interstitial;
    std::string details;
    if (event.kind == Kind::LoadFailed || event.kind == Kind::FailedToDisplay) {
        details = fmt::format(" {} code{} {}", event.unit, interstitial ? ":" : "", event.errorCode);
    } else if (event.format == AdFormat::Rewarded) {
        details = ' ' + event.unit;
    }
    // Interstitials get an extra "Ad" only when they fail to display:
    // "HandleOnInterstitialAdFailedToDisplayEvent", but "HandleOnInterstitialLoadedEvent". The
    // name tables are indexed by enum value and must keep the enums' order.
    AdsManager::Debug("HandleOn{}{}{}Event{}", kFormats.at(static_cast<std::size_t>(event.format)),
                      interstitial && event.kind == Kind::FailedToDisplay ? "Ad" : "",
                      kKinds.at(static_cast<std::size_t>(event.kind)), details);
}

class MaxAdStatusHandler final : public AdStatusHandler {
public:
    using AdStatusHandler::AdStatusHandler;

private:
    // Only its load events tell of a banner.
    bool AskService() const override {
        // Returning the present mark means that the polling in IsAvailable never changes a
        // banner's state.
        if (type == AdsType::Banner) return IsMarkedAvailable();
        return Use<AdMediation>().IsReady(FullscreenFormatOf(type), id);
    }
};

}  // namespace

void AppLovinAdapter::Init(BaseAdapterConfig newConfig) {
    config = std::move(newConfig);
    // Set before Initialise, so that events raised while the service starts already reach Handle.
    Use<AdMediation>().SetListener(Bind([this](const AdEvent& event) { Handle(event); }));
    const auto initialised = [this] {
        if (AdsManager::Debugging()) Use<AdMediation>().OpenDebugger();
        // Sends the remembered setting again, now that the service is ready; it may have been
        // chosen earlier.
        SetMute(isMuted);
        UpdateDownloadList();
    };
    Use<AdMediation>().Initialise(config.ApplovingSDKKey, Bind(initialised));
}

void AppLovinAdapter::SetMute(bool muted) {
    isMuted = muted;
    Use<AdMediation>().SetMuted(muted);
}

void AppLovinAdapter::SetCustomUserId(const std::string& id) { Use<AdMediation>().SetUserId(id); }

void AppLovinAdapter::ShowAdsBanner() {
    // Noted before the early return. If the banner is not loaded yet, HandleLoad comes back here
    // when it is.
    bannerWanted = true;
    const AdStatusHandler* unit = FirstDefaultUnit(AdsType::Banner);
    if (!unit || !unit->IsMarkedAvailable()) return;
    Use<AdMediation>().SetBannerVisible(unit->id, true);
    AdsManager::Instance().EventOnBannerAdsChanged.Emit(true);
    AdsManager::Debug("ShowAdsBanner{}", unit->id);
}

// Also for a unit whose refresh has failed, since its last ad may still be up.
void AppLovinAdapter::HideAdsBanner() {
    bannerWanted = false;
    AdsManager::Instance().EventOnBannerAdsChanged.Emit(false);
    const AdStatusHandler* unit = FirstDefaultUnit(AdsType::Banner);
    if (!unit) return;
    Use<AdMediation>().SetBannerVisible(unit->id, false);
    AdsManager::Debug("HideAdsBanner{}", unit->id);
}

// Starts a full-screen ad if none is showing and a unit of this type is ready. After false the
// callback has not been called and nothing has changed for an ad already on screen.
bool AppLovinAdapter::ShowFullscreenAd(AdsType type, Callback callback, const std::string& unitId) {
    AdStatusHandler* unit = showing ? nullptr : ReadyUnit(type, unitId);
    if (!unit || unit->type != type) return false;
    // The state and the watch are set before Show, because an event raised during that call would
    // otherwise find nothing showing and be dropped.
    showing = Showing{unit, std::move(callback)};
    Watch(AwaitDisplay());
    Use<AdMediation>().Show(FullscreenFormatOf(type), unit->id);
    if (type == AdsType::Interstitial) AdsManager::Debug("ShowAdsInterstitial {}", unit->id);
    return true;
}

// Adds a second callback to the ad now showing, if its type matches. The earlier one runs first,
// and both get the same outcome.
void AppLovinAdapter::AddCallback(AdsType type, Callback more) {
    if (!showing || showing->unit->type != type || !more) return;
    showing->callback = [first = std::move(showing->callback), more = std::move(more)](bool outcome) {
        if (first) first(outcome);
        more(outcome);
    };
}

std::unique_ptr<AdStatusHandler> AppLovinAdapter::CreateAdHandler(AdsType type, const std::string& id) {
    return std::make_unique<MaxAdStatusHandler>(type, id);
}

void AppLovinAdapter::DownloadAd(const AdStatusHandler& unit) {
    if (unit.type == AdsType::Banner) {
        Use<AdMediation>().CreateBanner(unit.id, AnchorOf(bannerPosition));
    } else {
        Use<AdMediation>().Load(FullscreenFormatOf(unit.type), unit.id);
    }
}

// Sorts events by kind. Loads and clicks count for any unit, while the others must match the id of
// the unit being shown.
void AppLovinAdapter::Handle(const AdEvent& event) {
    Trace(event);
    if (event.kind == Kind::Loaded || event.kind == Kind::LoadFailed) {
        HandleLoad(event);
    } else if (event.kind == Kind::Clicked) {
        TrackingManager::Instance().TrackAdsClick(TypeOf(event.format));
    } else if (showing && showing->unit->id == event.unit) {
        // Any other is about an ad that has been answered for already.
        HandleShowing(event);
    }
}

void AppLovinAdapter::HandleLoad(const AdEvent& event) {
    const bool loaded = event.kind == Kind::Loaded;
    const std::string message =
        event.format == AdFormat::Rewarded ? event.unit : std::to_string(event.errorCode);
    OnLoadResult(TypeOf(event.format), event.unit, loaded, message);
    if (event.format != AdFormat::Banner || !loaded) return;
    // Applies the latest wish to the banner that has just loaded, which completes a ShowAdsBanner
    // made too early.
    if (bannerWanted) {
        ShowAdsBanner();
    } else {
        HideAdsBanner();
    }
}

void AppLovinAdapter::HandleShowing(const AdEvent& event) {
    // Stands before the check for Closed, since AwaitReward relies on a reward noted after the ad
    // has closed.
    if (event.kind == Kind::ReceivedReward && event.format == AdFormat::Rewarded) showing->rewarded = true;
    if (showing->stage == Showing::Stage::Closed) return;

    // Only the first display counts; a repeated one would clear a reward already noted and restart
    // the time limit.
    if (event.kind == Kind::Displayed && showing->stage == Showing::Stage::Requested) {
        OnDisplayed();
    } else if (event.kind == Kind::Hidden) {
        OnHidden();
    } else if (event.kind == Kind::FailedToDisplay) {
        Finish(false);
    }
}

void AppLovinAdapter::OnDisplayed() {
    Use<Speaker>().SetListenerVolume(0);
    showing->stage = Showing::Stage::Displayed;
    // A confirmation from before the display belongs to an earlier ad.
    showing->rewarded = false;
    // Replaces the wait for the display, which would otherwise report a failure while the ad is on
    // screen.
    Watch(AwaitClosing());
    const bool interstitial = showing->unit->type == AdsType::Interstitial;
    AdsManager::Instance().EventOnFullScreenAdsShown.Emit();
    AnalyticsService::LogEvent(interstitial ? "Ad_Impression_Inter" : "Ad_Impression_Reward");
}

// Ends an interstitial, or a video whose reward is confirmed, with true. Otherwise the sound
// returns at once, but `showing` stays set while the reward is awaited, so no other full-screen ad
// can start in that time.
void AppLovinAdapter::OnHidden() {
    if (showing->unit->type == AdsType::Interstitial || showing->rewarded) return Finish(true);
    Use<Speaker>().SetListenerVolume(1);
    showing->unit->OnAdAvailabilityUpdate(false);
    showing->stage = Showing::Stage::Closed;
    Watch(AwaitReward());
}

// Needs an ad in `showing`. The state is emptied and the watch stopped before the callback runs,
// because the callback may start another ad; stopping later would end the new ad's watch. The unit
// is marked as missing, since its ad has been used or has failed.
void AppLovinAdapter::Finish(bool outcome) {
    const Showing finished = *std::exchange(showing, std::nullopt);
    watch.Stop();
    Use<Speaker>().SetListenerVolume(1);
    finished.unit->OnAdAvailabilityUpdate(false);
    if (finished.callback) finished.callback(outcome);
}

// Keeps a single sequence running, so a limit from an earlier stage cannot fire in a later one.
void AppLovinAdapter::Watch(Sequence sequence) {
    watch.Stop();
    watch = StartSequence(std::move(sequence));
}

Sequence AppLovinAdapter::AwaitDisplay() {
    // At 60 frames a second the 7 seconds decide, as they hold 420 frames. At 5 a second they hold
    // only 35, so the wait goes on to the 91st frame, about 18 seconds.
    const std::uint64_t lastFrame = Time::Frame() + kDisplayTimeoutFrames;
    co_await UnscaledSeconds(kDisplayTimeoutSeconds);
    while (Time::Frame() <= lastFrame) co_await NextFrame();
    // Sent through Handle so that it is traced and ends the ad with false, like a failure reported
    // by the service.
    Handle({Kind::FailedToDisplay, FullscreenFormatOf(showing->unit->type), showing->unit->id,
            kDisplayTimeoutCode});
}

Sequence AppLovinAdapter::AwaitClosing() {
    co_await UnscaledSeconds(kLongestAdSeconds);
    // A video whose reward has been noted still gives true. An interstitial gives false here, as
    // rewards are noted only for rewarded ads.
    Finish(showing->rewarded);
}

Sequence AppLovinAdapter::AwaitReward() {
    // Unscaled time keeps the wait at one second even if the game's time is slowed or stopped. A
    // confirmation ends it early.
    const double deadline = Time::UnscaledNow() + kRewardWaitSeconds;
    while (!showing->rewarded && Time::UnscaledNow() < deadline) co_await NextFrame();
    Finish(showing->rewarded);
}

}  // namespace frostrow::Velkor
