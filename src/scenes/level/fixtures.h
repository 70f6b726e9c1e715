#pragma once

#include <string>

#include "engine/scene/object.h"
#include "play/rules/level_data.h"

namespace frostrow {

// What a level of either engine has besides its board and its actors: the path graph with its rescans, the
// pool of ice blocks, the changers and the fire spots.
void BuildFixtures(const LevelData& level);

// The keys and items. Those that are offered for a video are left out unless `withRewarded`.
void BuildPickups(const LevelData& level, bool withRewarded);

// Makes the object something to pick up: that rig, idling, and a trigger.
void AddPickupBody(Object& pickup, const std::string& rig);

// A picture that lies on the floor of one cell.
Object& AddFloorTile(const std::string& picture, Vec2 cell);
// Makes an object such a picture.
void DressAsFloorTile(Object& tile, const std::string& picture);

}  // namespace frostrow
