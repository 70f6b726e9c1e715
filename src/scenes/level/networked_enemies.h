#pragma once

#include "play/rules/level_data.h"

namespace frostrow {

// The templates of the enemies that a server spawns.
void AddEnemyResources();

// A networked level's enemies and fire tiles: walkers and burrowers by their spawners, the rest in place.
void BuildNetworkedEnemies(const LevelData& level);

}  // namespace frostrow
