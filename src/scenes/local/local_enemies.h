#pragma once

#include "engine/scene/object.h"
#include "play/rules/level_data.h"

namespace frostrow {

// A local level's enemies, which go after `player`, and its fire tiles.
void BuildLocalEnemies(const LevelData& level, Object& player);

}  // namespace frostrow
