/*
 * Builds the menu as one canvas: each page function gets the same Menu and adds its objects,
 * components and handles to it. Later functions use what earlier ones left there, so the order of
 * the calls matters. The session manager is built before the canvas.
 */
#include "scenes/menu/menu_scene.h"

#include "scenes/menu/menu_parts.h"
#include "scenes/promotion.h"
#include "scenes/session/session_manager.h"

namespace frostrow {

void BuildMenuScene() {
    BuildSessionManager();

    Object& canvas = Kit::AddCanvas("Menu");
    Kit::Pages pages(canvas);
    Menu menu{canvas, pages, canvas.Add<UIMenuController>(), pages.AddDefault("SelectMode")};

    AddHomePage(menu);
    AddPromotionSlot(*menu.promotions[0], true);
    AddPromotionSlot(*menu.promotions[1], false);
    AddLeaderboardPage(menu);
    AddLevelMapPage(menu);
    AddAchievementsPage(menu);
    AddWheelPage(menu);
    AddMazePage(menu);
    AddRatePage(menu);
    // Comes before AddSkinPage, which looks this carousel up on the stage.
    AddSkinCarousel(menu);
    AddSkinPage(menu);
    AddShopPage(menu);
    AddGalleryPage(menu);
    AddSettingsPage(menu);
    AddLanguagePage(menu);
    AddDailyRewardPage(menu);
    AddOnlineGiftPage(menu);
    AddLuckyBoxPage(menu);
    AddGiftCodePage(menu);
    AddRoomBrowserPages(menu);
    AddWalletLayer(menu);
}

}  // namespace frostrow
