/*
 * Reads the active scene on every call, so the answers change as soon as another scene becomes
 * active.
 */
#include "play/level/level_scene.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "services/analytics/analytics_service.h"

namespace frostrow::LevelScene {
namespace {

constexpr int kTutorialBuildIndex = 3;
constexpr std::string_view kPrefix = "level_";

}  // namespace

// Build position 8 is level 5.
int Number() { return Scenes::Active().buildIndex - kTutorialBuildIndex; }

std::string NumberText() {
    const std::string& name = Scenes::Active().name;
    // Cuts six characters without comparing them: "level_12" gives "12". The `min` keeps substr
    // from throwing on a shorter name, which gives an empty text.
    return name.substr(std::min(kPrefix.size(), name.size()));
}

void LogStart() { AnalyticsService::LogEvent(fmt::format("Start_level_{}", Number())); }

void LogCompleted() { AnalyticsService::LogEvent(fmt::format("Completed_level_{}", Number())); }

}  // namespace frostrow::LevelScene
