#pragma once

#include "core/rules/level_data.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/level/level_manager_base.h"
#include "scenes/kit/pages.h"

namespace frostrow {

struct NetworkedHud {
    WLanKorvel::UIControllerWLan& controller;
    // Fills the screen behind every page. The bar of waves is in the middle of its top edge, and the pause
    // button at the right end.
    Object& displays;
    // The caption on the bar of waves, empty at first.
    Label& title;
    Kit::Pages pages;
};

// What every networked level shows: the bar of waves, the countdown bars, the control pad with its editor,
// and the pause button with its page.
NetworkedHud BuildNetworkedHud(const LevelData& level, WLanKorvel::LevelManagerBase& manager);

}  // namespace frostrow
