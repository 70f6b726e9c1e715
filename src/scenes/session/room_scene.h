#pragma once

#include "engine/scene/object.h"

namespace frostrow {

// The scene "Room": the lobby where two players meet before each game.
void BuildRoomScene();

// A player's card in the lobby.
void FurnishSlotRoom(Object& card);

}  // namespace frostrow
