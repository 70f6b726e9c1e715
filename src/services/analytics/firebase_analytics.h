#pragma once

#include "engine/ports/analytics.h"
#include "engine/scene/ref.h"

namespace frostrow::Velkor {

// One of the back ends that the tracking manager fans its events out to.
class IAnalytic : public Trackable {
public:
    virtual ~IAnalytic() = default;

    virtual void Init() = 0;
    virtual void TrackEvent(const AnalyticsEvent& event) = 0;
    virtual void ApplicationOnPause(bool /*paused*/) {}

    bool InitSuccess = false;
};

// Passes events to the analytics port once the remote configuration is fetched, and drops them until then.
class FirebaseAnalytics final : public IAnalytic {
public:
    void Init() override;
    void TrackEvent(const AnalyticsEvent& event) override;
};

}  // namespace frostrow::Velkor
