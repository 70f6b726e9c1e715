#pragma once

#include <functional>
#include <string>

#include "engine/ports/port.h"

namespace frostrow {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class BannerAnchor {
    TopLeft,
    TopCentre,
    TopRight,
    Centred,
    CentreLeft,
    CentreRight,
    BottomLeft,
    BottomCentre,
    BottomRight,
};

// What happened to an ad unit.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, FailedToDisplay, Clicked, ReceivedReward, Hidden };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    // Given with the two failures.
    int errorCode = 0;
};

// A service that loads and shows ads by unit id. It answers in later frames, in any order or never.
class AdMediation : public Port {
public:
    virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;
    virtual void Initialise(const std::string& sdkKey, std::function<void()> done) = 0;
    virtual void OpenDebugger() {}
    virtual void SetMuted(bool /*muted*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}

    // These three are for interstitial and rewarded units. A loaded ad is good for one showing.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    // Loads the banner, which starts hidden.
    virtual void CreateBanner(const std::string& unit, BannerAnchor anchor) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;
};

}  // namespace frostrow
