#pragma once

#include "scenes/menu/menu.h"

// The pieces of the scene "Menu", each in the file of its name.
namespace frostrow {

void AddHomePage(Menu& menu);
void AddLeaderboardPage(Menu& menu);
void AddMazePage(Menu& menu);
void AddRatePage(Menu& menu);
void AddLevelMapPage(Menu& menu);
void AddAchievementsPage(Menu& menu);
void AddWheelPage(Menu& menu);
// The counters and all that flies to them. It lies in front of the pages, and so comes after them.
void AddWalletLayer(Menu& menu);

}  // namespace frostrow
