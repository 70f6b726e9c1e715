/*
 * Sets up analytics when FirebaseInstance calls back, and asks it again at each event instead of
 * reading InitSuccess.
 */
#include "services/analytics/firebase_analytics.h"

#include "core/utility.h"
#include "engine/scene/runtime.h"
#include "services/facade/firebase_instance.h"

namespace frostrow::Velkor {

void FirebaseAnalytics::Init() {
    FirebaseInstance::ChecAndTryInit(Bind([this] {
        Analytics& service = Use<Analytics>();
        // The id comes first, so that the login event is already sent under it.
        service.SetUserId(Utility::GetUDID());
        service.EnableCollection();
        service.LogEvent({"login"});
        InitSuccess = true;
    }));
}

void FirebaseAnalytics::TrackEvent(const AnalyticsEvent& event) {
    if (FirebaseInstance::HasInstance()) Use<Analytics>().LogEvent(event);
}

}  // namespace frostrow::Velkor
