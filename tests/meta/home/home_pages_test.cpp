/*
 * Walks through the pages reachable from the home screen and checks where Escape leads from each.
 * One test runs a table of tap sequences, and the other covers the enemy card, which lies over the
 * gallery without being a page of its own.
 */
#include "core/ui/ui_manager.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

using HomePages = HomeJourney;

// Every page opens from the home screen, and Escape, as its close button, leads back the way it came.
TEST_F(HomePages, EachOpensFromHomeAndEscapeLeadsBack) {
    // The taps run in order from the home screen. The last one must open page, and a single Escape
    // from there must lead to back.
    struct Case {
        std::vector<const char*> taps;
        const char* page;
        const char* back;
    };
    // Tap and page names do not always match: LuckyBoxClick opens SpinPanel, while the LuckyBox
    // page is opened by name. Language and Gifcode are reached through Setting, so Escape returns
    // there and not to home.
    const std::vector<Case> cases{
        {{"UIMenuController.DailyRewardClick"}, "DailyReward", "SelectMode"},
        {{"TimeDailyText.TakeGift"}, "OnlineGift", "SelectMode"},
        {{"UIManager.ShowPage:LuckyBox"}, "LuckyBox", "SelectMode"},
        {{"UIMenuController.LuckyBoxClick"}, "SpinPanel", "SelectMode"},
        {{"UIMenuController.ShopClick"}, "ShopPage", "SelectMode"},
        {{"UIMenuController.ItemClick:0"}, "ShopPage", "SelectMode"},
        {{"UIMenuController.SkinClick"}, "SkinPage", "SelectMode"},
        {{"UIMenuController.ArchievementClick"}, "Achiverment", "SelectMode"},
        {{"UIMenuController.MainArchievementClick"}, "GalleryPage", "SelectMode"},
        {{"UIManager.ShowPage:MiniGame"}, "MiniGame", "SelectMode"},
        {{"UIMenuController.SettingClick"}, "Setting", "SelectMode"},
        {{"UIMenuController.SettingClick", "UIMenuController.LanguageClick"}, "Language", "Setting"},
        {{"UIMenuController.SettingClick", "UIMenuController.GifcodeClick"}, "Gifcode", "Setting"},
    };
    OpenHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        for (const char* tap : c.taps) Tap(tap);
        WaitForPage(c.page);
        Step(0.5);
        Press(KeyCode::Escape);
        Step(0.5);
        EXPECT_EQ(State().page, c.back);
        // Cases that end on Setting would otherwise leave the next one without the home screen's
        // buttons.
        UIManager::Instance().ShowDefaultPage();
        Step(0.5);
    }
}

TEST_F(HomePages, TheEnemyCardClosesBeforeItsGallery) {
    OpenHome();
    Tap("UIMenuController.MainArchievementClick");
    Tap("EnemyInfo.EnemyItemClick:3");
    EXPECT_TRUE(Shows("Hedgehog"));
    Press(KeyCode::Escape);
    // The first Escape takes away only the card, so the page name is unchanged, and the second
    // leaves the gallery.
    EXPECT_EQ(State().page, "GalleryPage");
    EXPECT_FALSE(Offers("PanelInfoEnemy.ExitClick"));
    Press(KeyCode::Escape);
    EXPECT_EQ(State().page, "SelectMode");
}

}  // namespace
}  // namespace frostrow
