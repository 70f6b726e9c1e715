#pragma once

#include <optional>

#include "netplay/level/level_manager_base.h"
#include "play/rules/level_data.h"

namespace frostrow {

// The templates of all that a server spawns into a level: the player, fruits, stars, ice and enemies.
void AddNetworkedResources();

// The level of the scene that is being built. A file that cannot be loaded is logged, ends the session and
// sends the player home.
std::optional<LevelData> LoadLevelOrGoHome();

// The maze of a campaign level or a versus map, with its camera and the spawners of all that is in it.
void BuildNetworkedMaze(const LevelData& level, WLanKorvel::LevelManagerBase& manager);

}  // namespace frostrow
