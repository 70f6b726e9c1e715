#pragma once

#include "netplay/level/level_manager_of_level.h"
#include "scenes/level/networked_hud.h"

namespace frostrow {

// How a campaign level can end: the pages "Revive", "False", "Victory" and "Rate".
void AddResultPages(NetworkedHud& hud, WLanKorvel::LevelManagerOfLevel& level);

}  // namespace frostrow
