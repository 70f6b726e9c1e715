/*
 * Checks the ways from the home screen into a level: the play button, the level map and the skip
 * offer. Each test puts the player at home after a win, after a loss or with a chosen unlock
 * count, taps through, and then checks the scene reached, the unlock counter and that coins from
 * the last level are paid once. The counter may read 81 although the highest level is 80, so both
 * the map and the buttons have to cope with one past the end.
 */
#include "core/data/game_data.h"
#include "engine/ui/button.h"
#include "meta/levelmap/select_panel.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

constexpr const char* kPlay = "PlayLevelNow.LevelClick";
constexpr const char* kSkip = "PlayLevelNow.SkipLevel";
constexpr const char* kOpenMap = "UIMenuController.PlayLevelClick";

class LevelLaunch : public HomeJourney {
protected:
    // Counts the star images that are running, so it is meaningful only while the select panel
    // exists.
    static int StarsShown() {
        return static_cast<int>(std::ranges::count_if(
            Find<SelectPanel>()->showStars->stars, [](const Ref<Image>& star) { return star->IsRunning(); }));
    }
};

TEST_F(LevelLaunch, PlayStartsTheHighestLevelAndPaysTheLastOneOnce) {
    OpenHome();
    ArriveAfterWin(2, 3, 660);
    WaitForText("+ 660");
    Tap(kPlay);
    // The tap cuts the count-up short, so the coins must be there at once. Reading 660 again
    // inside the level shows that the change of scene does not pay them twice.
    EXPECT_EQ(GameData::Diamond(), 660);
    WaitForScene("level_2");
    EXPECT_EQ(GameData::Diamond(), 660);
    EXPECT_TRUE(GameData::CheckPlayMode1Player());
}

TEST_F(LevelLaunch, TheMapStartsAnyUnlockedLevelAndPaysTheLastOne) {
    // The record "101" holds two stars out of three, hence the count of 2 when level 1 is
    // selected.
    GameData::SetStarLevel("level_1", StarRecord::Parse("101"));
    OpenHome();
    ArriveAfterWin(2, 0, 660);
    Tap(kOpenMap);
    EXPECT_FALSE(Offers("SelectLevel.ButtonClick:3"));
    Tap("SelectLevel.ButtonClick:1");
    EXPECT_EQ(StarsShown(), 2);
    Tap("SelectPanel.DeActive");
    Tap("SelectLevel.ButtonClick:2");
    EXPECT_EQ(StarsShown(), 0);
    TapForVideo("SelectPanel.AdClick:Speed");
    EXPECT_EQ(GameData::Speed(), 5 + 1);

    Tap("SelectPanel.PlayClick");
    WaitForScene("level_2");
    EXPECT_EQ(GameData::Diamond(), 660);
}

TEST_F(LevelLaunch, TheMapOpensAtTheHighestUnlockedLevel) {
    OpenHome();
    for (const int unlocked : {1, 47, 81}) {
        GameData::LevelUnlock.Set(unlocked);
        Tap(kOpenMap);
        // Buttons end at 80, so an unlock count of 81 has to bring button 80 into reach.
        const std::string name = "SelectLevel.ButtonClick:" + std::to_string(std::min(unlocked, 80));
        EXPECT_TRUE(std::ranges::any_of(FindAll<Button>(), [&name](const Button* button) {
            return std::ranges::count(button->Names(), name) > 0 && button->IsReachable();
        })) << unlocked;
        Press(KeyCode::Escape);
    }
}

TEST_F(LevelLaunch, SkipUnlocksTheNextLevelForAWholeVideo) {
    OpenHome();
    ArriveAfterLoss(79);
    // A video closed early must leave level 79 as the highest; only the second, rewarded one moves
    // on to 80.
    SetAds(Ads::CloseEarly);
    TapForVideo(kSkip);
    EXPECT_EQ(GameData::LevelUnlock(), 79);
    SetAds(Ads::CloseAfterReward);
    Tap(kSkip);
    WaitForScene("level_80");
    EXPECT_EQ(GameData::LevelUnlock(), 80);
}

TEST_F(LevelLaunch, NothingLiesBeyondTheLastLevel) {
    GameData::LevelUnlock.Set(81);
    OpenHome();
    Tap(kPlay);
    WaitForText("MAX LEVEL");
    Step(kUntilSettled);

    ArriveAfterLoss(80);
    Tap(kSkip);
    WaitForText("MAX LEVEL");
    Step(kUntilSettled + 1);
    // At level 80 the skip only shows the message: the scene stays and the counter does not grow.
    EXPECT_EQ(State().scene, "Menu");
    EXPECT_EQ(GameData::LevelUnlock(), 80);
}

}  // namespace
}  // namespace frostrow
