#pragma once

#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/level/level_manager_base.h"
#include "scenes/kit/pages.h"

namespace frostrow {

// The page "Pause", in its layouts for one player and for two.
void AddPausePage(Kit::Pages& pages, WLanKorvel::UIControllerWLan& hud, WLanKorvel::LevelManagerBase& level);
// The page "Setting": the editor of the control pad.
void AddControlsPage(Kit::Pages& pages, WLanKorvel::UIControllerWLan& hud);

}  // namespace frostrow
