#pragma once

#include <span>

#include "scenes/menu/menu.h"

// The pieces of the scene "Menu".
namespace frostrow {

void AddHomePage(Menu& menu);
void AddLeaderboardPage(Menu& menu);
void AddMazePage(Menu& menu);
void AddRatePage(Menu& menu);
void AddLevelMapPage(Menu& menu);
void AddAchievementsPage(Menu& menu);
void AddWheelPage(Menu& menu);
void AddSkinPage(Menu& menu);
void AddSkinCarousel(Menu& menu);
void AddShopPage(Menu& menu);
void AddGalleryPage(Menu& menu);
// The pictures of what the gallery shows, one for each encounter; an encounter not met yet is its shadow.
std::span<const char* const> GalleryFigures();
void AddSettingsPage(Menu& menu);
void AddLanguagePage(Menu& menu);
void AddDailyRewardPage(Menu& menu);
void AddOnlineGiftPage(Menu& menu);
void AddLuckyBoxPage(Menu& menu);
void AddGiftCodePage(Menu& menu);
// The room browser: "PvPPage" and "RoomPanel".
void AddRoomBrowserPages(Menu& menu);
// The counters and all that flies to them. It lies in front of the pages, and so comes after them.
void AddWalletLayer(Menu& menu);

}  // namespace frostrow
