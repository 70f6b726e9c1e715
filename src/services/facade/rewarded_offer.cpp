#include "services/facade/rewarded_offer.h"

#include "core/events/achievements.h"
#include "services/facade/sdk.h"

namespace frostrow {

void RewardedOffer::Announce() const {
    OrvoAnalytic::i_offerBoxRewardVideo(id, OfferResult::Accepted, details);
}

void RewardedOffer::Watch(const Trackable& owner, Action grant, Action refuse) const {
    const auto act = owner.Bind([](const Action& action) {
        if (action) action();
    });
    SDK::Instance().ShowReward([offer = *this, act, grant, refuse](bool earned) {
        if (earned) {
            OrvoAnalytic::i_videoAds(offer.id, WatchAdResult::Completed, offer.details);
            Achievements::AddProgress(Achievements::kAdWatched);
        } else if (offer.reportsCancel) {
            OrvoAnalytic::i_videoAds(offer.id, WatchAdResult::Cancel, offer.details);
        }
        act(earned ? grant : refuse);
    });
}

void RewardedOffer::Run(const Trackable& owner, Action grant, Action refuse) const {
    Announce();
    Watch(owner, std::move(grant), std::move(refuse));
}

void WatchVideo(const Trackable& owner, RewardedOffer::Action grant) {
    SDK::Instance().ShowReward([grant = owner.Bind(std::move(grant))](bool earned) {
        if (!earned) return;
        Achievements::AddProgress(Achievements::kAdWatched);
        grant();
    });
}

}  // namespace frostrow
