/*
 * Plays out the life of an ad on this machine. Load notes a unit, Poll makes noted units ready,
 * and Show uses one up and puts a card on the screen. Events reach the listener through the
 * answers queue, so they arrive from Poll and not inside the call that caused them, while the
 * script's mode decides where this course breaks off.
 */
#include "platform/standins/local_ads.h"

#include "engine/ports/stand_in_screens.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

using Kind = AdEvent::Kind;
using Mode = StandInScript::Ads;

constexpr int kNothingToShow = 1;

}  // namespace

void LocalAds::SetListener(std::function<void(const AdEvent&)> newListener) {
    listener = std::move(newListener);
}

void LocalAds::Initialise(const std::string& /*sdkKey*/, std::function<void()> done) {
    answers.Later(std::move(done));
}

void LocalAds::Load(AdFormat format, const std::string& unit) { loading[unit] = format; }

bool LocalAds::IsReady(AdFormat /*format*/, const std::string& unit) const {
    return script.ads != Mode::NeverLoad && loaded.contains(unit);
}

void LocalAds::Show(AdFormat format, const std::string& unit) {
    const bool canShow = IsReady(format, unit) && script.ads != Mode::FailToShow;
    // A load is good for one showing, even a failed one. Readiness has to be asked first, since
    // this makes it false.
    loaded.erase(unit);
    if (canShow) {
        answers.Later([this, format, unit] { Display({.format = format, .unit = unit}); });
    } else {
        Report({.format = format, .unit = unit, .errorCode = kNothingToShow}, Kind::FailedToDisplay);
    }
}

void LocalAds::CreateBanner(const std::string& unit, BannerAnchor anchor) {
    bannerAnchor = anchor;
    Load(AdFormat::Banner, unit);
}

void LocalAds::SetBannerVisible(const std::string& /*unit*/, bool visible) {
    Use<StandInScreens>().SetAdStrip(visible, bannerAnchor);
}

void LocalAds::Poll() {
    if (script.ads != Mode::NeverLoad) {
        // The exchange empties the member before the walk, so each request is reported once.
        for (const auto& [unit, format] : std::exchange(loading, {})) {
            loaded.insert(unit);
            Report({.format = format, .unit = unit}, Kind::Loaded);
        }
    }
    answers.Deliver();
}

void LocalAds::Display(AdEvent ad) {
    const auto finished = [this, ad] {
        if (ad.format == AdFormat::Rewarded) Report(ad, Kind::ReceivedReward);
        if (script.ads != Mode::Interactive) Close(ad);
    };
    Use<StandInScreens>().ShowAdCard({ad.format, finished, [this, ad] { Close(ad); }});
    Report(ad, Kind::Displayed);
    // This closes the card without going through `finished`, so it reports no reward.
    if (script.ads == Mode::CloseEarly) answers.Later([this, ad] { Close(ad); });
}

void LocalAds::Close(const AdEvent& ad) {
    Report(ad, Kind::Hidden);
    Use<StandInScreens>().HideAdCard();
}

void LocalAds::Report(AdEvent ad, Kind kind) {
    ad.kind = kind;
    answers.Later([this, ad] {
        if (listener) listener(ad);
    });
}

}  // namespace frostrow
