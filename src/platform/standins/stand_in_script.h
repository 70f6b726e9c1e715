#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ports/analytics.h"

namespace frostrow {

// What a tool may decide in place of the player and the publisher. The game itself changes none of it.
struct StandInScript {
    enum class Ads { Interactive, CloseAfterReward, CloseEarly, FailToShow, NeverLoad };

    Ads ads = Ads::Interactive;
    // Unless it is empty, the login takes this profile without asking.
    std::string profile;
    // Remote values by key, which go before those of the data folder and the address.
    std::map<std::string, std::string> remote;
    std::function<void(const AnalyticsEvent&)> onAnalytics;
};

}  // namespace frostrow
