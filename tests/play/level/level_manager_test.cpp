/*
 * Wins levels in a bare scene and checks what a victory saves and which page it opens, then tries
 * the widgets that show the stars. Enter loads a build position and hands back the level that runs
 * there; Win takes that level, declares the victory, lets a second pass and returns the page that
 * is then open. Saved data outlives a win, so a test that wins more than once either sets it again
 * or builds on what the win before left.
 */
#include "play/level/level_manager.h"

#include "core/data/game_data.h"
#include "play/level/controll_ui_setting.h"
#include "play/level/level_widgets.h"
#include "scenes/kit/pages.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

// A bare local level at every build position, with the pages that a victory can open.
class LevelManagerTest : public EquippedTest {
protected:
    LevelManagerTest() {
        // A level's number is its build position less three: position 4 is level_1 and position 85
        // is level_82.
        for (int index = 0; index <= 85; ++index) Scenes::Add(fmt::format("level_{}", index - 3), Build);
    }

    LevelManager& Enter(int buildIndex) {
        Scenes::Load(buildIndex);
        RunFrames();
        return LevelManager::Instance();
    }

    std::string Win(LevelManager& level) {
        level.Victory();
        Run(1);
        return UIManager::Instance().GetCurrentPage();
    }

private:
    static void Build() {
        Object& canvas = Kit::AddCanvas("Level");
        canvas.Add<LevelManager>();
        auto& controls = canvas.Add<ControllUISetting>();
        controls.button = controls.joystic = canvas.AddChild("Pad");
        Kit::Pages pages(canvas);
        for (const char* name : {"Rate", "BestReward", "Victory"}) pages.Add(name);
    }
};

TEST_F(LevelManagerTest, AVictoryKeepsTheScoreTheStarsAndTheCoins) {
    LevelManager& level = Enter(4);
    level.addScore(59);
    Win(level);
    EXPECT_EQ(level.getOldScore(), 59);
    EXPECT_EQ(level.cointColect, 5);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "101");

    // A win at this time brings the middle star too, so 101 becomes 111. The total stays at 59,
    // since winning the same level again must not add its score twice.
    level.timeGame = 1;
    Win(level);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "111");
    EXPECT_EQ(GameData::TotalScore(), 59);
}

TEST_F(LevelManagerTest, ATutorialVictoryEarnsNoStars) {
    // Starts at 2, so that the 0 below shows that the win cleared it.
    UserLocalData::CheckNumberStar.Set(2);
    LevelManager& level = Enter(3);
    ControllUISetting::Instance().isTutorial = true;
    EXPECT_EQ(Win(level), "Victory");
    EXPECT_EQ(GameData::GetStarLevel("level_0").Count(), 0);
    EXPECT_EQ(UserLocalData::CheckNumberStar(), 0);
}

TEST_F(LevelManagerTest, AVictoryUnlocksTheNextLevelAndOpensItsPage) {
    struct Case {
        int buildIndex, keys;
        bool rated;
        int unlocked;
        const char* page;
    };
    // With 5 unlocked, position 5 is level 2, whose next level is open already, so nothing
    // changes. Position 9 is level 6 and unlocks 7, while position 85 is level 82 and unlocks no
    // more than 80. Three keys open the reward page, but at position 20 an unrated game asks for
    // the rating first.
    for (const Case& c :
         {Case{5, 2, false, 5, "Victory"}, Case{9, 3, false, 7, "BestReward"}, Case{20, 3, false, 18, "Rate"},
          Case{20, 0, true, 18, "Victory"}, Case{85, 0, false, 80, "Victory"}}) {
        GameData::LevelUnlock.Set(5);
        GameData::Key.Set(c.keys);
        GameData::Rated.Set(c.rated);
        EXPECT_EQ(Win(Enter(c.buildIndex)), c.page) << c.buildIndex;
        EXPECT_EQ(GameData::LevelUnlock(), c.unlocked) << c.buildIndex;
    }
}

TEST_F(LevelManagerTest, TheVictoryPanelFillsTheMissingStarsForAVideo) {
    Win(Enter(4));
    Object& page = Kit::AddCanvas("Result");
    // The page stays inactive until the panel's fields are set, so that the panel does not start
    // up without its widgets.
    page.SetActive(false);
    auto& panel = page.Add<VictoryPanel>();
    panel.nameLevel = panel.score = panel.numberCoin = page.Add<Label>();
    panel.fullStart = panel.continueBtn = page.Add<Button>();
    panel.showStars = page.Add<ShowStars>();
    panel.showStars->stars.fill(page.AddChild("Star").Add<Image>());
    page.SetActive(true);
    Run(kUntilAdsAreReady);

    panel.GetFullStar();
    Run(0.1f);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "111");
    EXPECT_EQ(UserLocalData::CheckNumberStar(), 3);
    EXPECT_FALSE(panel.fullStart->IsInteractable());
}

TEST_F(LevelManagerTest, TheStarRowFadesFromItsLastStar) {
    auto& row = Object::Create("Stars").Add<StarLevel>();
    for (Ref<Image>& star : row.stars) star = row.Owner().AddChild("Star").Add<Image>();
    // Two calls move two stars along from the end: the second one leaves stars[1] at half alpha
    // and must not touch stars[0].
    row.FadeStar();
    row.FadeStar();
    Run(1.1f);
    EXPECT_EQ(row.stars[0]->Owner().alpha, 1);
    EXPECT_EQ(row.stars[1]->Owner().alpha, 0.5f);
}

}  // namespace
}  // namespace frostrow
