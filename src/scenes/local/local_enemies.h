#pragma once

#include "core/rules/level_data.h"
#include "engine/scene/object.h"

namespace frostrow {

// A local level's enemies, which go after `player`, and its fire tiles.
void BuildLocalEnemies(const LevelData& level, Object& player);

}  // namespace frostrow
