/*
 * Keeps a cached answer to whether an ad is loaded, refreshed by polling the service and by direct
 * reports.
 */
#include "services/ads/ad_status_handler.h"

#include "engine/scene/time.h"

namespace frostrow::Velkor {
namespace {

constexpr double kRecheckWhileMissing = 1;
constexpr double kRecheckWhileLoaded = 5;

}  // namespace

bool AdStatusHandler::IsAvailable(float safeTime) {
    // Asks again after more than 1 second while the ad is missing, but only after more than 5
    // while it is loaded.
    if (lastCheckTime + (available ? kRecheckWhileLoaded : kRecheckWhileMissing) < Time::Now()) {
        lastCheckTime = Time::Now();
        // Only a changed answer is passed on; repeating the same one would restart availableSince
        // and the safe time with it.
        if (AskService() != available) OnAdAvailabilityUpdate(!available);
    }
    return available && Time::Now() >= availableSince + safeTime;
}

void AdStatusHandler::OnAdAvailabilityUpdate(bool result) {
    lastCheckTime = Time::Now();
    available = result;
    availableSince = result ? Time::Now() : std::numeric_limits<double>::max();
}

}  // namespace frostrow::Velkor
