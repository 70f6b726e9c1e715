#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// A reward for watching a video, with the reports that go with it:
//
//     RewardedOffer{OfferID::GetShieldAds, details}.Run(*this, [this] { GrantShield(); });
struct RewardedOffer {
    using Action = std::function<void()>;

    OfferID id;
    Details details;
    // Whether a video that earned nothing is reported as cancelled.
    bool reportsCancel = true;

    // Reports that the player took the offer up.
    void Announce() const;
    // Shows the video and reports how it ended. An earned reward counts as an ad watched and calls `grant`;
    // any other outcome calls `refuse`, if given. Neither is called once `owner` is gone.
    void Watch(const Trackable& owner, Action grant, Action refuse = {}) const;
    // Both of those.
    void Run(const Trackable& owner, Action grant, Action refuse = {}) const;
};

// The same for a video that is not reported: an earned reward counts as an ad watched, and calls `grant`
// unless `owner` is gone.
void WatchVideo(const Trackable& owner, RewardedOffer::Action grant);

}  // namespace frostrow
