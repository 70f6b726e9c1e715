#pragma once

#include <limits>
#include <string>

#include "services/ads/ads_type.h"

namespace frostrow::Velkor {

// Whether one ad unit is loaded, as far as the game knows. It counts game time.
class AdStatusHandler {
public:
    AdStatusHandler(AdsType type, std::string id) : type(type), id(std::move(id)) {}
    virtual ~AdStatusHandler() = default;

    // True when it has been loaded for at least `safeTime` seconds. Now and then it asks the service.
    bool IsAvailable(float safeTime);
    bool IsMarkedAvailable() const { return available; }
    void OnAdAvailabilityUpdate(bool result);

    const AdsType type;
    const std::string id;

private:
    virtual bool AskService() const = 0;

    bool available = false;
    double lastCheckTime = -1;
    double availableSince = std::numeric_limits<double>::max();
};

}  // namespace frostrow::Velkor
