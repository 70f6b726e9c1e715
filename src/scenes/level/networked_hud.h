#pragma once

#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/hud/versus_panels.h"
#include "netplay/level/level_manager_base.h"
#include "play/rules/level_data.h"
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

// The count to a free revive on a revive page, around `centre` of its panel: the words above, and the
// seconds in a ring. It also takes the page's coin button and the price on it.
WLanKorvel::RevivePanelWLan& AddReviveCountdown(const Kit::Popup& popup, Vec2 centre, Button& coinButton);

// What every networked level shows: the bar of waves, the countdown bars, the control pad with its editor,
// and the pause button with its page.
NetworkedHud BuildNetworkedHud(const LevelData& level, WLanKorvel::LevelManagerBase& manager);

}  // namespace frostrow
