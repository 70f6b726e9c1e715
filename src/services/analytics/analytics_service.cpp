/*
 * Wraps a name, and for level events the level, into an event for the analytics port, without
 * queueing or checking anything.
 */
#include "services/analytics/analytics_service.h"

#include "engine/ports/analytics.h"
#include "engine/scene/runtime.h"

namespace frostrow {

void AnalyticsService::LogEvent(std::string name) { Use<Analytics>().LogEvent({std::move(name)}); }

void AnalyticsService::LogLevelEvent(std::string name, std::string level) {
    Use<Analytics>().LogEvent({std::move(name), {{"Level_name", std::move(level)}}});
}

}  // namespace frostrow
