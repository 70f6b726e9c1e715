#pragma once

#include <string>

// Plain analytics events. Each goes to the service at once.
namespace frostrow::AnalyticsService {

void LogEvent(std::string name);
// With the one parameter "Level_name".
void LogLevelEvent(std::string name, std::string level);

inline void LogLevelStart(std::string level) { LogLevelEvent("Level_Start", std::move(level)); }
inline void LogLevelCompleted(std::string level) { LogLevelEvent("Level_Completed", std::move(level)); }
inline void LogLevelRevive(std::string level) { LogLevelEvent("Level_Revive", std::move(level)); }

}  // namespace frostrow::AnalyticsService
